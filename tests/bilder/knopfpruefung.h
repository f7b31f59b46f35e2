// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Does a picture put its buttons under the markers? Read in the picture as the program shows it: stretched
// to the square, each square pixel showing the picture pixel under its centre.

#include "bildgeometrie.h"
#include "ressourcen.h"

#include <string_view>
#include <vector>

namespace konzertina::test {

// The colour of the buttons' faces, from the light on the dome to the start of the shaded rim: pale, and
// no bluer than red. Darker than that are the wood, the leather, the red cloth, the inlaid line, the
// stitching and the grey backdrop.
bool istElfenbein(int rot, int gruen, int blau);

// Share of the stretched square's pixels within `radius` of `mitte` that show ivory.
double elfenbeinAnteil(const RohBild& bild, PunktF mitte, double radius);

// Around a marker's centre, this far out, a button must show.
inline constexpr double pruefRadius = 5.0;
// ... in at least this share of the pixels.
inline constexpr double mindestAnteil = 0.9;

// The instrument markers of `seite` with no button under their centre; a correct picture has none.
std::vector<std::string_view> markerNebenKnopf(const RohBild& bild, TSeite seite);

} // namespace konzertina::test
