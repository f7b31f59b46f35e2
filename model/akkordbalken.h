// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chord bar: a panel beside the note column whose labels name the chord tones of the root it stands on.

#include "knopfkarte.h"
#include "notenspalte.h"
#include "ton.h"

#include <array>
#include <optional>
#include <string_view>

namespace konzertina {

inline constexpr int balkenLinks = 648;
inline constexpr Groesse balkenGroesse{50, 240};
inline constexpr std::string_view balkenHinweis = "Akkordbalken";

// The bar covers the root row and the eleven rows above it. A marker with top y is beside the bar when
// top <= y < top + balkenSpanne.
inline constexpr int balkenSpanne = anzahlGrundtoene * zeilenGroesse.hoehe;

constexpr bool imBalken(int y, int balkenOben) {
    return balkenOben <= y && y < balkenOben + balkenSpanne;
}

// The root's row stands this far below the bar's top; the row i semitones above it, 20 * i higher.
inline constexpr int grundZeileImBalken = 220;

// The bar's top that puts the root label beside the root's row of the low octave.
constexpr int balkenOben(TGrundton g) {
    return zeilenOben(halbton(g)) - grundZeileImBalken;
}

// At start the bar stands two pixels above the place of the root D sharp, off the grid of roots.
inline constexpr int balkenStartOben = balkenOben(TGrundton::Dis) - 2;

// One step of the bar along the column: a semitone up or down.
enum class TSchritt : std::int8_t { Tiefer = -1, Hoeher = 1 };

// The root one semitone above or below the one the bar stands on; none beyond H and below C. From the
// start, between the roots D sharp and E, the first step goes to the nearer root in its direction.
constexpr std::optional<TGrundton> grundtonDaneben(int oben, TSchritt schritt) {
    // The roots' tops fall as they rise: the next root up is the first whose top lies above this one.
    if (schritt == TSchritt::Hoeher) {
        for (int k = 0; k < anzahlGrundtoene; ++k) {
            if (balkenOben(grundtonAusHalbton(k)) < oben) {
                return grundtonAusHalbton(k);
            }
        }
    } else {
        for (int k = anzahlGrundtoene; k-- > 0;) {
            if (balkenOben(grundtonAusHalbton(k)) > oben) {
                return grundtonAusHalbton(k);
            }
        }
    }
    return std::nullopt;
}

// Of a note's two column markers, the one beside the bar at this top: the high one where its row is
// covered. H has a single column marker, in the low octave.
constexpr Oktave oktaveFuerBalken(TTon ton, int balkenOben) {
    const auto hoch = zeileVon(ton, Oktave::Hoch);
    return hoch && imBalken(zeilenOben(*hoch), balkenOben) ? Oktave::Hoch : Oktave::Tief;
}

enum class LabelHintergrund : std::uint8_t { Hell3D, Weiss };

struct BalkenLabel {
    std::string_view name;
    std::string_view text;
    int halbtoene; // the interval it names, in semitones above the root
    int hoehe;
    LabelHintergrund hintergrund;
    int ueberDerZeile = 0; // how far it reaches above the top of its interval's row
    // Relative to the bar's top: beside the row of its interval.
    int oben = grundZeileImBalken - zeilenGroesse.hoehe * halbtoene - ueberDerZeile;
};

inline constexpr int balkenLabelLinks = 2;
inline constexpr int balkenLabelBreite = 46;

inline constexpr std::array<BalkenLabel, 5> balkenLabels{{
    {"Label6", "Sept.(-)", 10, 19, LabelHintergrund::Hell3D},
    {"Label5", "Quinte", 7, 19, LabelHintergrund::Hell3D},
    {"Label4", "Dur-Terz", 4, 19, LabelHintergrund::Hell3D},
    {"Label3", "Moll-Terz", 3, 19, LabelHintergrund::Hell3D},
    // One pixel taller than the others and two above its row, down to two pixels above the bar's bottom.
    {"GrundTonLabel", "Grundton", 0, 20, LabelHintergrund::Weiss, 2},
}};

inline constexpr std::size_t grundTonLabelIndex = 4;

} // namespace konzertina
