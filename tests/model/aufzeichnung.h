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
    bool sehen = false;        // a marker's new flag
    Markermenge ausgeschaltet; // what clearing switched off on a picture
    friend bool operator==(const Anfrage&, const Anfrage&) = default;
};

// A marker lit or darkened.
inline Anfrage An(int index) {
    return {Anfrage::Art::Marker, index, true, {}};
}
inline Anfrage An(std::string_view name) {
    return An(*markerIndex(name));
}
inline Anfrage Aus(int index) {
    return {Anfrage::Art::Marker, index, false, {}};
}
inline Anfrage Aus(std::string_view name) {
    return Aus(*markerIndex(name));
}
// A picture drawn again, with the markers that clearing switched off on it.
inline Anfrage B(TBild b, const Markermenge& ausgeschaltet = {}) {
    return {Anfrage::Art::Bild, static_cast<int>(b), false, ausgeschaltet};
}
inline Anfrage Balken(int oben) {
    return {Anfrage::Art::Balken, oben, false, {}};
}

inline void PrintTo(const Anfrage& a, std::ostream* os) {
    switch (a.art) {
    case Anfrage::Art::Marker:
        *os << "Marker " << marker(a.wert).name << (a.sehen ? " an" : " aus");
        break;
    case Anfrage::Art::Bild:
        *os << "Bild " << daten(static_cast<TBild>(a.wert)).name << ", ausgeschaltet:";
        for (int i = 0; i < anzahlMarker; ++i) {
            if (a.ausgeschaltet.test(static_cast<std::size_t>(i))) {
                *os << ' ' << marker(i).name;
            }
        }
        break;
    case Anfrage::Art::Balken:
        *os << "Balken " << a.wert;
        break;
    }
}

class Aufzeichnung final : public Neuzeichnen {
public:
    std::vector<Anfrage> anfragen;

    void markerNeuZeichnen(int index, bool sehen) override {
        anfragen.push_back(sehen ? An(index) : Aus(index));
    }
    void bildNeuZeichnen(TBild bild, const Markermenge& ausgeschaltet) override {
        anfragen.push_back(B(bild, ausgeschaltet));
    }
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
