// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the buttons lie in the pictures of the instrument's ends. A picture is shown stretched to a square
// of bildKante, so every point has two coordinates: in that square ("auf dem Bild", the marker's frame less
// the picture's corner) and in the picture's own pixels ("im Quellbild"). Plain values, so the picture
// generator and the tests share one mapping.

#include "knopfkarte.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace konzertina {

struct PunktF {
    double x;
    double y;
    friend constexpr bool operator==(PunktF, PunktF) = default;
};

// A button lies under the middle pixel of its marker's circle, the pixel right of and below the circle's
// centre, and is measured from that pixel's centre: half a pixel past the circle's own. The pictures were
// drawn so, and the checks that look at a marker's disc on the screen sample around the same point.
inline constexpr double markerMitteVersatz = kreisMitte + 0.5;
inline constexpr double markerRadius = kreisRadius;

// Centre of a marker's circle in the stretched square of `bild`.
constexpr PunktF markerMitteAufBild(Punkt markerPos, TBild bild) {
    const Punkt ecke = daten(bild).pos;
    return {markerPos.x - ecke.x + markerMitteVersatz, markerPos.y - ecke.y + markerMitteVersatz};
}

// The push and pull markers of a button differ by up to two pixels; the button lies under both, centred
// at their mean.
constexpr PunktF knopfMitteAufBild(const Knopf& k) {
    const PunktF druck = markerMitteAufBild(k.druck.pos, bildVon(k.seite, TBalgrichtung::Druck));
    const PunktF zug = markerMitteAufBild(k.zug.pos, bildVon(k.seite, TBalgrichtung::Zug));
    return {(druck.x + zug.x) / 2, (druck.y + zug.y) / 2};
}

inline constexpr int knoepfeJeSeite = anzahlKnoepfe / 2;

// The ten buttons of one end, in the order of the button map.
constexpr std::array<PunktF, knoepfeJeSeite> knopfMittenAufBild(TSeite seite) {
    std::array<PunktF, knoepfeJeSeite> mitten{};
    std::size_t i = 0;
    for (const Knopf& k : knopfKarte) {
        if (k.seite == seite) {
            mitten[i++] = knopfMitteAufBild(k);
        }
    }
    return mitten;
}

// The picture pixel that the stretched square shows at pixel `bildPixel` (nearest neighbour on the
// pixel's centre), along a side of `quellLaenge` pixels.
constexpr int quellPixel(int bildPixel, int quellLaenge) {
    return std::clamp((2 * bildPixel + 1) * quellLaenge / (2 * bildKante), 0, quellLaenge - 1);
}

} // namespace konzertina
