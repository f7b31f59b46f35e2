// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The instrument: its four pictures on screen and the map of its twenty buttons, each shown once in the
// push picture and once in the pull picture of its end. Positions are in the main window's content frame.

#include "ton.h"

#include <array>
#include <string_view>

namespace konzertina {

struct Punkt {
    int x;
    int y;
    friend constexpr bool operator==(Punkt, Punkt) = default;
};

struct Groesse {
    int breite;
    int hoehe;
    friend constexpr bool operator==(Groesse, Groesse) = default;
};

// Every marker, lit or dark, is a 21 x 21 control.
inline constexpr int markerKante = 21;

// Lit, a marker draws a circle one unit narrower than itself in its top-left corner: a disc 20 across,
// centred on (10, 10), with a black outline one unit wide inside its rim. Everything that draws, fits or
// looks for the circle takes its numbers from here.
inline constexpr int kreisKante = markerKante - 1;
inline constexpr double kreisRadius = kreisKante / 2.0;
inline constexpr double kreisMitte = kreisRadius;
inline constexpr int kreisUmriss = 1;

// ---- Pictures ---------------------------------------------------------------------------------------

// In the order in which clearing redraws them.
enum class TBild : std::uint8_t { KonzLiDr, KonzReDr, KonzLiZu, KonzReZu };
inline constexpr int anzahlBilder = 4;
inline constexpr std::array<TBild, anzahlBilder> alleBilder{TBild::KonzLiDr, TBild::KonzReDr, TBild::KonzLiZu,
                                                            TBild::KonzReZu};

// Each picture is stretched to a square of this side on screen.
inline constexpr int bildKante = 250;

struct BildDaten {
    std::string_view name;
    TSeite seite;
    TBalgrichtung balg;
    Punkt pos; // top-left corner in the content frame
};

inline constexpr std::array<BildDaten, anzahlBilder> bildTabelle{{
    {"KonzLiDr", TSeite::Links, TBalgrichtung::Druck, {48, 16}},
    {"KonzReDr", TSeite::Rechts, TBalgrichtung::Druck, {304, 16}},
    {"KonzLiZu", TSeite::Links, TBalgrichtung::Zug, {48, 272}},
    {"KonzReZu", TSeite::Rechts, TBalgrichtung::Zug, {304, 272}},
}};

constexpr const BildDaten& daten(TBild b) {
    return bildTabelle[static_cast<std::size_t>(b)];
}

constexpr TBild bildVon(TSeite s, TBalgrichtung r) {
    if (s == TSeite::Links) {
        return r == TBalgrichtung::Druck ? TBild::KonzLiDr : TBild::KonzLiZu;
    }
    return r == TBalgrichtung::Druck ? TBild::KonzReDr : TBild::KonzReZu;
}

// Pixel size of the photograph of each end, before stretching.
constexpr Groesse quellGroesse(TSeite s) {
    return s == TSeite::Links ? Groesse{556, 511} : Groesse{552, 538};
}

// ---- The button map ---------------------------------------------------------------------------------

// One appearance of a button in a picture. The digit in the name only tells a note's markers apart.
struct InstrumentMarker {
    std::string_view name;
    TTon ton;
    std::string_view text; // label inside the lit circle, also the tooltip while dark
    Punkt pos;             // left and top of the 21 x 21 marker
};

// Column of buttons on one end, as seen in the picture.
enum class TKnopfspalte : std::uint8_t { Links, Rechts };

struct Knopf {
    TSeite seite;
    TKnopfspalte spalte;
    int reihe; // 1 at the top of the column to 5 at the bottom
    InstrumentMarker druck;
    InstrumentMarker zug;
};

inline constexpr int anzahlKnoepfe = 20;

inline constexpr std::array<Knopf, anzahlKnoepfe> knopfKarte{{
    // clang-format off
    {TSeite::Links,  TKnopfspalte::Links,  1, {"G2_Knopf", TTon::G, "'G",  {105,  80}}, {"A1_Knopf",   TTon::A,   "'A",   {104, 336}}},
    {TSeite::Links,  TKnopfspalte::Links,  2, {"E1_Knopf", TTon::E, "'E",  {102, 104}}, {"F1_Knopf",   TTon::F,   "'F",   {103, 360}}},
    {TSeite::Links,  TKnopfspalte::Links,  3, {"C2_Knopf", TTon::C, "'C",  {103, 129}}, {"D4_Knopf",   TTon::D,   "'D",   {102, 384}}},
    {TSeite::Links,  TKnopfspalte::Links,  4, {"G1_Knopf", TTon::G, "''G", {104, 154}}, {"H4_Knopf",   TTon::H,   "''H",  {104, 409}}},
    {TSeite::Links,  TKnopfspalte::Links,  5, {"C1_Knopf", TTon::C, "''C", {106, 177}}, {"G8_Knopf",   TTon::G,   "''G",  {106, 433}}},
    {TSeite::Links,  TKnopfspalte::Rechts, 1, {"D2_Knopf", TTon::D, "D",   {121,  92}}, {"E4_Knopf",   TTon::E,   "E",    {121, 348}}},
    {TSeite::Links,  TKnopfspalte::Rechts, 2, {"H1_Knopf", TTon::H, "'H",  {120, 115}}, {"C5_Knopf",   TTon::C,   "C",    {120, 371}}},
    {TSeite::Links,  TKnopfspalte::Rechts, 3, {"G5_Knopf", TTon::G, "'G",  {120, 140}}, {"A2_Knopf",   TTon::A,   "'A",   {120, 396}}},
    {TSeite::Links,  TKnopfspalte::Rechts, 4, {"D1_Knopf", TTon::D, "'D",  {122, 165}}, {"Fis1_Knopf", TTon::Fis, "'F#",  {122, 421}}},
    {TSeite::Links,  TKnopfspalte::Rechts, 5, {"G4_Knopf", TTon::G, "''G", {124, 190}}, {"D6_Knopf",   TTon::D,   "'D",   {124, 446}}},
    {TSeite::Rechts, TKnopfspalte::Links,  1, {"G6_Knopf", TTon::G, "G",   {458,  95}}, {"Fis2_Knopf", TTon::Fis, "F#",   {458, 352}}},
    {TSeite::Rechts, TKnopfspalte::Links,  2, {"H2_Knopf", TTon::H, "H",   {459, 119}}, {"A4_Knopf",   TTon::A,   "A",    {459, 375}}},
    {TSeite::Rechts, TKnopfspalte::Links,  3, {"D3_Knopf", TTon::D, "D'",  {459, 142}}, {"C6_Knopf",   TTon::C,   "C'",   {459, 398}}},
    {TSeite::Rechts, TKnopfspalte::Links,  4, {"G7_Knopf", TTon::G, "G'",  {457, 166}}, {"E5_Knopf",   TTon::E,   "E'",   {457, 422}}},
    {TSeite::Rechts, TKnopfspalte::Links,  5, {"H3_Knopf", TTon::H, "H'",  {457, 189}}, {"Fis3_Knopf", TTon::Fis, "F#'",  {456, 445}}},
    {TSeite::Rechts, TKnopfspalte::Rechts, 1, {"C3_Knopf", TTon::C, "C",   {475,  84}}, {"H5_Knopf",   TTon::H,   "'H",   {474, 340}}},
    {TSeite::Rechts, TKnopfspalte::Rechts, 2, {"E2_Knopf", TTon::E, "E",   {477, 108}}, {"D5_Knopf",   TTon::D,   "D",    {476, 363}}},
    {TSeite::Rechts, TKnopfspalte::Rechts, 3, {"G3_Knopf", TTon::G, "G",   {478, 130}}, {"F2_Knopf",   TTon::F,   "F",    {478, 386}}},
    {TSeite::Rechts, TKnopfspalte::Rechts, 4, {"C4_Knopf", TTon::C, "C'",  {477, 153}}, {"A3_Knopf",   TTon::A,   "A",    {477, 410}}},
    {TSeite::Rechts, TKnopfspalte::Rechts, 5, {"E3_Knopf", TTon::E, "E'",  {475, 176}}, {"H6_Knopf",   TTon::H,   "H",    {474, 432}}},
    // clang-format on
}};

// The button that one of its two appearances, named so, shows; none for any other name.
constexpr const Knopf* knopfMit(std::string_view name) {
    for (const Knopf& k : knopfKarte) {
        if (k.druck.name == name || k.zug.name == name) {
            return &k;
        }
    }
    return nullptr;
}

// The digit in a marker's name ("G8_Knopf" -> 8): the order of a note's markers.
constexpr int nummerImNamen(std::string_view name) {
    int n = 0;
    for (char c : name) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
        } else if (n > 0) {
            break;
        }
    }
    return n;
}

} // namespace konzertina
