// SPDX-License-Identifier: GPL-3.0-or-later

#include "anordnung.h"

#include "notenspalte.h"

namespace konzertina {

QRect hauptfensterBelegt() {
    QRect belegt;
    for (TBild bild : alleBilder) {
        belegt |= bildRechteck(bild);
    }
    for (int i = 0; i < anzahlMarker; ++i) {
        belegt |= markerRechteck(marker(i));
    }
    for (int zeile = 0; zeile < anzahlZeilen; ++zeile) {
        belegt |= zeilenRechteck(zeile);
    }
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        belegt |= balkenRechteck(balkenOben(grundtonAusHalbton(k)));
    }
    belegt |= balkenRechteck(balkenStartOben);
    for (const Steuerplatz& p : hauptfensterPlaetze) {
        belegt |= p.rechteck;
    }
    return belegt;
}

QRect hilfefensterBelegt() {
    QRect belegt;
    for (const Steuerplatz& p : hilfefensterPlaetze) {
        belegt |= p.rechteck;
    }
    return belegt;
}

QRect bildRechteck(TBild bild) {
    return rechteck(daten(bild).pos, {bildKante, bildKante});
}

QRect markerRechteck(const Marker& m) {
    return rechteck(m.pos, {markerKante, markerKante});
}

QRect zeilenRechteck(int zeile) {
    return rechteck({zeilenLinks, zeilenOben(zeile)}, zeilenGroesse);
}

QRect balkenRechteck(int oben) {
    return rechteck({balkenLinks, oben}, balkenGroesse);
}

QRect labelRechteck(const BalkenLabel& label) {
    return {balkenLabelLinks, label.oben, balkenLabelBreite, label.hoehe};
}

} // namespace konzertina
