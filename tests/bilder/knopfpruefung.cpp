// SPDX-License-Identifier: GPL-3.0-or-later

#include "knopfpruefung.h"

#include "knopfliste.h"

#include <cmath>

namespace konzertina::test {

// Finds markers with no button beneath them by measuring how much of a small disc around each
// centre is ivory. markerNebenKnopf places the marker on the stretched square, elfenbeinAnteil
// fetches the picture pixel behind each square pixel, and istElfenbein judges its colour.
bool istElfenbein(int rot, int gruen, int blau) {
    return rot >= 210 && gruen >= 195 && blau >= 150 && rot >= blau;
}

double elfenbeinAnteil(const RohBild& bild, PunktF mitte, double radius) {
    const int b = bild.groesse.breite;
    const int h = bild.groesse.hoehe;
    int alle = 0;
    int elfenbein = 0;
    // One pixel wider than the radius, since the centre is floored below: radius 5 scans -6 to 6.
    const int von = static_cast<int>(std::floor(-radius)) - 1;
    const int bis = static_cast<int>(std::ceil(radius)) + 1;
    for (int dy = von; dy <= bis; ++dy) {
        for (int dx = von; dx <= bis; ++dx) {
            const int sx = static_cast<int>(std::floor(mitte.x)) + dx;
            const int sy = static_cast<int>(std::floor(mitte.y)) + dy;
            const double ax = sx + 0.5 - mitte.x;
            const double ay = sy + 0.5 - mitte.y;
            // Pixels off the square are left out of the total too, so they don't lower the share.
            if (ax * ax + ay * ay > radius * radius || sx < 0 || sy < 0 || sx >= bildKante ||
                sy >= bildKante) {
                continue;
            }
            const std::size_t i = (static_cast<std::size_t>(quellPixel(sy, h)) * static_cast<std::size_t>(b) +
                                   static_cast<std::size_t>(quellPixel(sx, b))) *
                                  3;
            ++alle;
            if (istElfenbein(bild.rgb[i], bild.rgb[i + 1], bild.rgb[i + 2])) {
                ++elfenbein;
            }
        }
    }
    // A disc entirely off the square counts as showing no ivory.
    return alle == 0 ? 0.0 : static_cast<double>(elfenbein) / alle;
}

std::vector<std::string_view> markerNebenKnopf(const RohBild& bild, TSeite seite) {
    std::vector<std::string_view> daneben;
    for (const Marker& m : KnopfListe) {
        if (m.art != MarkerArt::Instrument || m.seite != seite) {
            continue;
        }
        const PunktF mitte = markerMitteAufBild(m.pos, bildVon(m.seite, m.balg));
        // Exactly the minimum passes: of 80 pixels, 72 ivory ones suffice and 71 do not.
        if (elfenbeinAnteil(bild, mitte, pruefRadius) < mindestAnteil) {
            daneben.push_back(m.name);
        }
    }
    return daneben;
}

} // namespace konzertina::test
