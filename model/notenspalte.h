// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chromatic note column right of the pictures: 23 rows from the low C at the bottom up to the A sharp
// of the octave above, and the column markers standing in front of the rows of switchable notes.

#include "knopfkarte.h"
#include "ton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace konzertina {

inline constexpr int anzahlZeilen = 23;
inline constexpr int zeilenLinks = 592;
inline constexpr Groesse zeilenGroesse{50, 20};
inline constexpr int spaltenMarkerLinks = 565;

// Row 0 (low C) has its top at 465; the rows touch, each standing one row height above the one below.
inline constexpr int untersteZeileOben = 465;

constexpr int zeilenOben(int zeile) {
    return untersteZeileOben - zeilenGroesse.hoehe * zeile;
}

// The row whose top lies nearest to y, inside the column.
inline int zeileNahe(double y) {
    const auto zeile = static_cast<int>(std::lround((zeilenOben(0) - y) / zeilenGroesse.hoehe));
    return std::clamp(zeile, 0, anzahlZeilen - 1);
}

enum class Oktave : std::uint8_t { Tief, Hoch };

// The low octave holds rows 0 to 11: row k there is the root k semitones above C.
constexpr Oktave oktaveDerZeile(int zeile) {
    return zeile < anzahlGrundtoene ? Oktave::Tief : Oktave::Hoch;
}

struct Zeile {
    std::string_view control;       // object name of the button or panel
    std::optional<TTon> ton;        // the note a click switches; none for the blank panels of the sharps
    std::string_view spaltenMarker; // name of the column marker in front of the row; empty for blank panels
};

inline constexpr std::array<Zeile, anzahlZeilen> notenSpalte{{
    {"C1_Button", TTon::C, "C_KnopfN"},       // 0
    {"Cis_Panel", std::nullopt, ""},          // 1
    {"D1_Button1", TTon::D, "D_KnopfN"},      // 2
    {"Dis_Panel", std::nullopt, ""},          // 3
    {"E1_Button", TTon::E, "E_KnopfN"},       // 4
    {"F1_Button", TTon::F, "F_KnopfN"},       // 5
    {"Fis1_Button", TTon::Fis, "Fis_KnopfN"}, // 6
    {"G1_Button", TTon::G, "G_KnopfN"},       // 7
    {"Panel1", std::nullopt, ""},             // 8
    {"A_Button", TTon::A, "A_KnopfN"},        // 9
    {"Ais_Panel", std::nullopt, ""},          // 10
    {"H1_Button", TTon::H, "H_KnopfN"},       // 11
    {"C2Button", TTon::C, "C_KnopfH"},        // 12
    {"Panel3", std::nullopt, ""},             // 13
    {"Button3", TTon::D, "D_KnopfH"},         // 14
    {"Panel4", std::nullopt, ""},             // 15
    {"Button4", TTon::E, "E_KnopfH"},         // 16
    {"Button5", TTon::F, "F_KnopfH"},         // 17
    {"Button6", TTon::Fis, "Fis_KnopfH"},     // 18
    {"G2_Button", TTon::G, "G_KnopfH"},       // 19
    {"Panel5", std::nullopt, ""},             // 20
    {"Button8", TTon::A, "A_KnopfH"},         // 21
    {"Panel6", std::nullopt, ""},             // 22
}};

// The root a dropped root label sets: only the twelve rows of the low octave accept it.
constexpr std::optional<TGrundton> grundtonBeimAblegen(int zeile) {
    if (zeile < 0 || oktaveDerZeile(zeile) != Oktave::Tief) {
        return std::nullopt;
    }
    return grundtonAusHalbton(zeile);
}

// The nearest row with a note key above (`richtung` +1) or below (-1) a row, past the blank panels; none
// beyond the top and the bottom key, for a row outside the column or for any other direction.
constexpr std::optional<int> tasteDaneben(int zeile, int richtung) {
    if (zeile < 0 || zeile >= anzahlZeilen || (richtung != 1 && richtung != -1)) {
        return std::nullopt;
    }
    for (int r = zeile + richtung; r >= 0 && r < anzahlZeilen; r += richtung) {
        if (notenSpalte[static_cast<std::size_t>(r)].ton) {
            return r;
        }
    }
    return std::nullopt;
}

// The row of a note in an octave; H has a low row only.
constexpr std::optional<int> zeileVon(TTon ton, Oktave oktave) {
    for (int r = 0; r < anzahlZeilen; ++r) {
        if (notenSpalte[static_cast<std::size_t>(r)].ton == ton && oktaveDerZeile(r) == oktave) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace konzertina
