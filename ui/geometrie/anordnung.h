// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where things stand in the windows' content frames at zoom 1: the tables of the windows' own controls and
// the rectangles of pictures, markers, rows and the chord bar. Plain functions on QRect, so that tests need
// no window.

#include "akkordbalken.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "ton.h"

#include <QRect>
#include <array>
#include <string_view>

namespace konzertina {

constexpr QRect rechteck(Punkt p, Groesse g) {
    return {p.x, p.y, g.breite, g.hoehe};
}

// A control that only a window's own layout places, beside the pictures, markers, column and bar.
struct Steuerplatz {
    std::string_view name;
    QRect rechteck;
};

// The main window's own controls.
inline constexpr std::array<Steuerplatz, 7> hauptfensterPlaetze{{
    {"DruckPanel", {245, 120, 114, 40}},
    {"ZugPanel", {245, 376, 114, 40}},
    {"Panel7", {649, 489, 140, 35}}, // the dark backing behind "Hilfe &?" and "&Beenden"
    {"Label1", {48, 522, 140, 16}},  // the greeting, with room above and below its capitals
    {"ResetButton", {592, 494, 50, 25}},
    // Side by side on the dark backing, five units from its sides.
    {"HilfeButton", {654, 494, 49, 25}},
    {"BitBtn1", {703, 494, 81, 25}},
}};

// The help window's controls: the guide's text box and "&zurück", level with the box's bottom edge.
inline constexpr std::array<Steuerplatz, 2> hilfefensterPlaetze{{
    {"Memo1", {24, 8, 593, 525}},
    {"BitBtn1", {664, 508, 75, 25}},
}};

template <std::size_t N>
constexpr QRect platzVon(const std::array<Steuerplatz, N>& plaetze, std::string_view name) {
    for (const Steuerplatz& p : plaetze) {
        if (p.name == name) {
            return p.rechteck;
        }
    }
    return {};
}

// Where each window's bounds lie when it is not maximised: its frame's top-left corner and the size of
// what it shows.
inline constexpr QRect hauptfensterNormal{232, 109, 541, 456};
inline constexpr QRect hilfefensterNormal{203, 152, 544, 375};

// The least size of a window's area, un-maximised: half its designed size, which still shows a picture or
// most of the guide's width, and scrolls the rest.
constexpr QSize kleinsteGroesse(const QRect& normal) {
    return {normal.width() / 2, normal.height() / 2};
}

// What the main window's layout occupies: the pictures, the column with its markers, the bar wherever it
// may stand, and the window's own controls.
QRect hauptfensterBelegt();
// What the help window's layout occupies.
QRect hilfefensterBelegt();

QRect bildRechteck(TBild bild);
QRect markerRechteck(const Marker& m);
QRect zeilenRechteck(int zeile);
QRect balkenRechteck(int oben);
// Relative to the bar.
QRect labelRechteck(const BalkenLabel& label);

} // namespace konzertina
