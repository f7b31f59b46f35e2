// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Moving among the instrument's 40 markers with the arrow keys, as the buttons lie on screen: the four
// pictures stand in two rows, push above pull, the left end left; each picture shows its end's two columns
// of five buttons. Up and down go along a column and on from the bottom of a push picture into the pull
// picture below it; left and right go to the other column and on into the neighbouring picture.

#include "knopfkarte.h"
#include "knopfliste.h"

#include <optional>

namespace konzertina {

enum class TPfeil : std::uint8_t { Hoch, Runter, Links, Rechts };

namespace detail {

// A marker's place in the grid of all 40: four columns from the left end's left column across, ten rows
// from the push pictures' top buttons down to the pull pictures' bottom ones.
struct Gitterplatz {
    int spalte;
    int zeile;
};

inline constexpr int gitterSpalten = 4;
inline constexpr int gitterZeilen = 10;
inline constexpr int knoepfeJeSpalte = 5;

constexpr Gitterplatz gitterplatz(const Marker& m, const Knopf& k) {
    return {(m.seite == TSeite::Rechts ? 2 : 0) + (k.spalte == TKnopfspalte::Rechts ? 1 : 0),
            (m.balg == TBalgrichtung::Zug ? knoepfeJeSpalte : 0) + k.reihe - 1};
}

constexpr std::optional<int> markerAm(Gitterplatz p) {
    if (p.spalte < 0 || p.spalte >= gitterSpalten || p.zeile < 0 || p.zeile >= gitterZeilen) {
        return std::nullopt;
    }
    const TSeite seite = p.spalte < 2 ? TSeite::Links : TSeite::Rechts;
    const TKnopfspalte spalte = p.spalte % 2 == 0 ? TKnopfspalte::Links : TKnopfspalte::Rechts;
    const bool zug = p.zeile >= knoepfeJeSpalte;
    const int reihe = p.zeile % knoepfeJeSpalte + 1;
    for (const Knopf& k : knopfKarte) {
        if (k.seite == seite && k.spalte == spalte && k.reihe == reihe) {
            return markerIndex(zug ? k.zug.name : k.druck.name);
        }
    }
    return std::nullopt;
}

} // namespace detail

// Where an arrow leads from the instrument marker of this index; none at the edge of the pictures, and
// none from a column marker.
constexpr std::optional<int> markerDaneben(int index, TPfeil pfeil) {
    const Marker& m = marker(index);
    const Knopf* k = knopfMit(m.name);
    if (m.art != MarkerArt::Instrument || !k) {
        return std::nullopt;
    }
    detail::Gitterplatz p = detail::gitterplatz(m, *k);
    switch (pfeil) {
    case TPfeil::Hoch:
        --p.zeile;
        break;
    case TPfeil::Runter:
        ++p.zeile;
        break;
    case TPfeil::Links:
        --p.spalte;
        break;
    case TPfeil::Rechts:
        ++p.spalte;
        break;
    }
    return detail::markerAm(p);
}

// Where the keyboard enters the instrument the first time: the left end's push picture, top of its left
// column.
inline constexpr int ersterMarkerImInstrument = *detail::markerAm({0, 0});

} // namespace konzertina
