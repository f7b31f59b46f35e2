// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the main window shows its four pictures when it fills a client area of a given size, and the scale
// at which TurboJPEG decodes a photograph so that it still covers what it is shown at: plain arithmetic, no
// Qt, so that the floor and the toolkit-free limit of the start-up benchmark both draw the pictures at the
// size and place the program draws them. The main window zooms its content frame by one factor to fit
// (ansichtFuer), and its scroll area centres the frame.

#include "knopfkarte.h"
#include "ton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace konzertina::bench {

struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    friend constexpr bool operator==(const Rechteck&, const Rechteck&) = default;
};

// What the main window's layout occupies in its content frame at zoom 1: the four pictures, the markers,
// the note column, the chord bar and the controls.
inline constexpr Rechteck hauptfensterBelegt{48, 16, 741, 522};

struct BildLage {
    // The content frame, zoomed, in the client area.
    Rechteck rahmen;
    // Each picture in the client area, in the order of bildTabelle.
    std::array<Rechteck, anzahlBilder> bilder;
    // Each end's scaled copy, indexed by TSeite (left, right): the larger of its push and its pull picture,
    // since both show that one copy.
    std::array<Groesse, 2> enden;
};

inline int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

// About a hundredth of the length, never under 4 pixels.
inline int randFuer(int laenge) {
    constexpr int wenigstens = 4;
    constexpr double anteil = 0.01;
    return std::max(wenigstens, gerundet(laenge * anteil));
}

// A rectangle at a zoom, each edge rounded on its own.
inline Rechteck skaliert(const Rechteck& r, double faktor) {
    const int links = gerundet(r.x * faktor);
    const int oben = gerundet(r.y * faktor);
    return {links, oben, gerundet((r.x + r.breite) * faktor) - links,
            gerundet((r.y + r.hoehe) * faktor) - oben};
}

inline BildLage bildLage(int breite, int hoehe) {
    const int randX = randFuer(breite);
    const int randY = randFuer(hoehe);
    const double passend = std::min(double(breite - 2 * randX) / hauptfensterBelegt.breite,
                                    double(hoehe - 2 * randY) / hauptfensterBelegt.hoehe);
    const double faktor = std::max(1.0, passend);
    const Rechteck belegt = skaliert(hauptfensterBelegt, faktor);
    int rahmenBreite = belegt.breite + 2 * randX;
    int rahmenHoehe = belegt.hoehe + 2 * randY;
    // Rounding may make the zoomed area a pixel larger than the factor promises: the margins give way.
    if (passend > 1.0) {
        rahmenBreite = std::min(rahmenBreite, breite);
        rahmenHoehe = std::min(rahmenHoehe, hoehe);
    }
    // The frame stands in the middle where it is smaller than the area, at the top left where it is not.
    const int mitteX = rahmenBreite < breite ? breite / 2 - rahmenBreite / 2 : 0;
    const int mitteY = rahmenHoehe < hoehe ? hoehe / 2 - rahmenHoehe / 2 : 0;
    const int versatzX = mitteX + randX - belegt.x;
    const int versatzY = mitteY + randY - belegt.y;

    BildLage lage{};
    lage.rahmen = {mitteX, mitteY, rahmenBreite, rahmenHoehe};
    for (std::size_t i = 0; i < bildTabelle.size(); ++i) {
        const BildDaten& bild = bildTabelle[i];
        Rechteck r = skaliert({bild.pos.x, bild.pos.y, bildKante, bildKante}, faktor);
        r.x += versatzX;
        r.y += versatzY;
        lage.bilder[i] = r;
        Groesse& ende = lage.enden[bild.seite == TSeite::Links ? 0 : 1];
        ende = {std::max(ende.breite, r.breite), std::max(ende.hoehe, r.hoehe)};
    }
    return lage;
}

// One of TurboJPEG's scaling factors (tjscalingfactor), and the length it decodes a length to (TJSCALED).
struct DctFaktor {
    int zaehler = 1;
    int nenner = 1;
    friend constexpr bool operator==(const DctFaktor&, const DctFaktor&) = default;
};

constexpr int dctSkaliert(int laenge, DctFaktor f) {
    return (laenge * f.zaehler + f.nenner - 1) / f.nenner;
}

// Of the factors, the one that decodes `quelle` to the fewest pixels that are still at least `mindestens`
// in both directions; where none reaches it, the one that decodes to the most. 1/1 where there are none.
inline DctFaktor deckenderFaktor(std::span<const DctFaktor> faktoren, Groesse quelle, Groesse mindestens) {
    auto flaeche = [&quelle](DctFaktor f) {
        return static_cast<long long>(dctSkaliert(quelle.breite, f)) * dctSkaliert(quelle.hoehe, f);
    };
    auto deckt = [&](DctFaktor f) {
        return dctSkaliert(quelle.breite, f) >= mindestens.breite &&
               dctSkaliert(quelle.hoehe, f) >= mindestens.hoehe;
    };
    DctFaktor bester{};
    bool gefunden = false;
    DctFaktor groesster{};
    bool irgendeiner = false;
    for (const DctFaktor f : faktoren) {
        if (deckt(f) && (!gefunden || flaeche(f) < flaeche(bester))) {
            bester = f;
            gefunden = true;
        }
        if (!irgendeiner || flaeche(f) > flaeche(groesster)) {
            groesster = f;
            irgendeiner = true;
        }
    }
    return gefunden ? bester : groesster;
}

} // namespace konzertina::bench
