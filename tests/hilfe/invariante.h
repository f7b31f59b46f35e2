// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What must hold after every operation, checked by the model's property test and by the soak of the real
// windows: the bar stands at its start or on a root, and every note is either all dark or lit on all of
// its instrument markers with exactly one column marker, beside the bar.

#include "akkordbalken.h"
#include "knopfliste.h"
#include "operationen.h"

#include <string>

namespace konzertina::test {

// Whether the bar's top puts it on one of the twelve roots.
constexpr bool istGrundtonPlatz(int oben) {
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        if (balkenOben(grundtonAusHalbton(k)) == oben) {
            return true;
        }
    }
    return false;
}

// What is wrong with the state, in a sentence; empty when nothing is.
inline std::string widerspruchIn(const Zustand& z) {
    if (z.balkenOben != balkenStartOben && !istGrundtonPlatz(z.balkenOben)) {
        return "the bar's top is " + std::to_string(z.balkenOben) + ", neither the start nor a root";
    }
    for (TTon ton : alleToene) {
        int instrument = 0;
        int instrumentAn = 0;
        int spalteAn = 0;
        bool spalteImBalken = true;
        for (int i = 0; i < anzahlMarker; ++i) {
            const Marker& m = marker(i);
            if (m.ton != ton) {
                continue;
            }
            if (m.art == MarkerArt::Instrument) {
                ++instrument;
                instrumentAn += z.istSichtbar(i);
            } else if (z.istSichtbar(i)) {
                ++spalteAn;
                spalteImBalken = imBalken(m.pos.y, z.balkenOben);
            }
        }
        const bool dunkel = instrumentAn == 0 && spalteAn == 0;
        const bool an = instrumentAn == instrument && spalteAn == 1 && spalteImBalken;
        if (!dunkel && !an) {
            return std::string(daten(ton).name) + ": " + std::to_string(instrumentAn) + " of " +
                   std::to_string(instrument) + " instrument markers lit, " + std::to_string(spalteAn) +
                   " column markers lit" + (spalteImBalken ? "" : ", outside the bar");
        }
    }
    return {};
}

} // namespace konzertina::test
