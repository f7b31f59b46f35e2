// SPDX-License-Identifier: GPL-3.0-or-later

#include "operationen.h"

namespace konzertina {

namespace {

// Stores the flag before reporting it, so a receiver that reads the state already finds the new
// value. The index is not checked and must lie in 0 to 54.
void setzen(Zustand& z, int index, bool sehen, Neuzeichnen& n) {
    z.sehen[static_cast<std::size_t>(index)] = sehen;
    n.markerNeuZeichnen(index, sehen);
}

} // namespace

bool tonAn(const Zustand& zustand, TTon ton) {
    // Starts at 15 to skip the column markers; the first instrument marker of the note answers for
    // the rest.
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        if (marker(i).ton == ton) {
            return zustand.istSichtbar(i);
        }
    }
    return false;
}

void Umschalten(Zustand& z, int index, Neuzeichnen& n) {
    setzen(z, index, !z.istSichtbar(index), n);
}

void TonUmschalten(Zustand& z, TTon ton, Neuzeichnen& n) {
    // H has no high column marker, so an empty index here leaves only the instrument markers to
    // flip.
    if (auto spalte = spaltenMarkerIndex(ton, oktaveFuerBalken(ton, z.balkenOben))) {
        Umschalten(z, *spalte, n);
    }
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        if (marker(i).ton == ton) {
            Umschalten(z, i, n);
        }
    }
}

void ResetButtonClick(Zustand& z, Neuzeichnen& n) {
    std::array<Markermenge, anzahlBilder> ausgeschaltet;
    // Lit markers are collected per picture first, because the fill below wipes the flags they are
    // read from.
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        const Marker& m = marker(i);
        if (z.istSichtbar(i)) {
            ausgeschaltet[static_cast<std::size_t>(bildVon(m.seite, m.balg))].set(
                static_cast<std::size_t>(i));
        }
    }
    z.sehen.fill(false);
    for (int i = 0; i < anzahlSpaltenMarker; ++i) {
        n.markerNeuZeichnen(i, false);
    }
    for (TBild b : alleBilder) {
        n.bildNeuZeichnen(b, ausgeschaltet[static_cast<std::size_t>(b)]);
    }
}

void GrundtonSetzen(Zustand& z, TGrundton grundton, Neuzeichnen& n) {
    const int oben = balkenOben(grundton);
    if (z.balkenOben == oben) {
        return;
    }
    z.balkenOben = oben;
    n.balkenNeuZeichnen(oben);
}

void BalkenAbgleich(Zustand& z, Neuzeichnen& n) {
    // If marker 0 (low C) is lit outside the bar, it goes dark and marker 1 lights; the loop then
    // checks 1 as well. Marker 14 has no partner and just goes dark.
    for (int j = 0; j < anzahlSpaltenMarker; ++j) {
        if (!z.istSichtbar(j) || imBalken(marker(j).pos.y, z.balkenOben)) {
            continue;
        }
        setzen(z, j, false, n);
        if (auto partner = oktavPartner(j)) {
            setzen(z, *partner, true, n);
        }
    }
}

void BalkenAbsetzen(Zustand& z, std::optional<TGrundton> grundton, Neuzeichnen& n) {
    if (grundton) {
        GrundtonSetzen(z, *grundton, n);
    }
    // Needed without a root too: earlier GrundtonSetzen calls may have left lit column markers
    // outside the bar.
    BalkenAbgleich(z, n);
}

bool GrundtonSchritt(Zustand& z, TSchritt schritt, Neuzeichnen& n) {
    const std::optional<TGrundton> ziel = grundtonDaneben(z.balkenOben, schritt);
    if (!ziel) {
        return false;
    }
    BalkenAbsetzen(z, ziel, n);
    return true;
}

} // namespace konzertina
