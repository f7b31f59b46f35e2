// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A redraw observer that writes down every request, so tests can compare the sequence.

#include "operationen.h"

#include <ostream>
#include <string>
#include <vector>

namespace konzertina {

struct Anfrage {
    enum class Art { Marker, Bild, Balken } art;
    int wert;
    friend bool operator==(const Anfrage&, const Anfrage&) = default;
};

inline Anfrage M(int index) {
    return {Anfrage::Art::Marker, index};
}
inline Anfrage M(std::string_view name) {
    return {Anfrage::Art::Marker, *markerIndex(name)};
}
inline Anfrage B(TBild b) {
    return {Anfrage::Art::Bild, static_cast<int>(b)};
}
inline Anfrage Balken(int oben) {
    return {Anfrage::Art::Balken, oben};
}

inline void PrintTo(const Anfrage& a, std::ostream* os) {
    switch (a.art) {
    case Anfrage::Art::Marker:
        *os << "Marker " << marker(a.wert).name;
        break;
    case Anfrage::Art::Bild:
        *os << "Bild " << daten(static_cast<TBild>(a.wert)).name;
        break;
    case Anfrage::Art::Balken:
        *os << "Balken " << a.wert;
        break;
    }
}

class Aufzeichnung final : public Neuzeichnen {
public:
    std::vector<Anfrage> anfragen;

    void markerNeuZeichnen(int index) override { anfragen.push_back(M(index)); }
    void bildNeuZeichnen(TBild bild) override { anfragen.push_back(B(bild)); }
    void balkenNeuZeichnen(int oben) override { anfragen.push_back(Balken(oben)); }
};

// The names of all lit markers, in KnopfListe order.
inline std::vector<std::string_view> leuchtend(const Zustand& z) {
    std::vector<std::string_view> namen;
    for (int i = 0; i < anzahlMarker; ++i) {
        if (z.istSichtbar(i)) {
            namen.push_back(marker(i).name);
        }
    }
    return namen;
}

} // namespace konzertina
