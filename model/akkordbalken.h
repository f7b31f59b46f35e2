// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chord bar: a panel beside the note column whose labels name the chord tones of the root it stands on.

#include "knopfkarte.h"
#include "notenspalte.h"
#include "ton.h"

#include <array>
#include <string_view>

namespace konzertina {

inline constexpr int balkenLinks = 648;
inline constexpr Groesse balkenGroesse{50, 240};
// At start the bar stands two pixels above the place of the root D sharp, off the grid of roots.
inline constexpr int balkenStartOben = 183;
inline constexpr std::string_view balkenHinweis = "Akkordbalken";

// The root label sits 218 below the bar's top, beside the root row; the bar covers the root row and the
// eleven rows above it. A marker with top y is beside the bar when top <= y < top + balkenSpanne.
inline constexpr int balkenSpanne = 239;

constexpr bool imBalken(int y, int balkenOben) {
    return balkenOben <= y && y < balkenOben + balkenSpanne;
}

// The root's row stands this far below the bar's top; the row i semitones above it, 20 * i higher.
inline constexpr int grundZeileImBalken = 220;

// The bar's top that puts the root label beside the root's row of the low octave.
constexpr int balkenOben(TGrundton g) {
    return zeilenOben(halbton(g)) - grundZeileImBalken;
}

enum class LabelHintergrund : std::uint8_t { Hell3D, Weiss };

struct BalkenLabel {
    std::string_view name;
    std::string_view text;
    int oben; // relative to the bar's top
    int hoehe;
    LabelHintergrund hintergrund;
};

inline constexpr int balkenLabelLinks = 2;
inline constexpr int balkenLabelBreite = 46;

inline constexpr std::array<BalkenLabel, 5> balkenLabels{{
    {"Label6", "Sept.(-)", 20, 19, LabelHintergrund::Hell3D},
    {"Label5", "Quinte", 80, 19, LabelHintergrund::Hell3D},
    {"Label4", "Dur-Terz", 140, 19, LabelHintergrund::Hell3D},
    {"Label3", "Moll-Terz", 160, 19, LabelHintergrund::Hell3D},
    {"GrundTonLabel", "Grundton", 218, 20, LabelHintergrund::Weiss},
}};

inline constexpr std::size_t grundTonLabelIndex = 4;

} // namespace konzertina
