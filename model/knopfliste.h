// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// KnopfListe: every marker of the program, 15 column markers first and then the 40 instrument markers,
// grouped by note in the order of the digit in their names. Clearing and the bar's adjustment walk it by
// index; a marker's index here is its identity everywhere else.

#include "knopfkarte.h"
#include "notenspalte.h"
#include "ton.h"

#include <array>
#include <optional>
#include <string_view>

namespace konzertina {

inline constexpr int anzahlMarker = 55;
inline constexpr int anzahlSpaltenMarker = 15;

enum class MarkerArt : std::uint8_t { Spalte, Instrument };

struct Marker {
    std::string_view name;
    TTon ton;
    std::string_view tonText; // label drawn inside the lit circle
    Punkt pos;
    MarkerArt art;
    // Where an instrument marker lies; unused for column markers.
    TSeite seite = TSeite::Links;
    TBalgrichtung balg = TBalgrichtung::Druck;

    constexpr TFarbe farbe() const { return daten(ton).farbe; }
    // The quiz: a dark instrument marker offers its label; column markers never offer one.
    constexpr std::string_view hinweis() const { return art == MarkerArt::Instrument ? tonText : ""; }
};

namespace detail {

constexpr Marker spaltenMarker(int zeile) {
    const Zeile& z = notenSpalte[static_cast<std::size_t>(zeile)];
    return {z.spaltenMarker,
            *z.ton,
            daten(*z.ton).beschriftung,
            {spaltenMarkerLinks, zeilenOben(zeile)},
            MarkerArt::Spalte};
}

constexpr Marker instrumentMarker(const Knopf& k, TBalgrichtung balg) {
    const InstrumentMarker& m = balg == TBalgrichtung::Druck ? k.druck : k.zug;
    return {m.name, m.ton, m.text, m.pos, MarkerArt::Instrument, k.seite, balg};
}

constexpr std::array<Marker, anzahlMarker> baueKnopfListe() {
    std::array<Marker, anzahlMarker> liste{};
    std::size_t i = 0;
    for (TTon ton : alleToene) {
        for (Oktave o : {Oktave::Tief, Oktave::Hoch}) {
            if (auto zeile = zeileVon(ton, o)) {
                liste[i++] = spaltenMarker(*zeile);
            }
        }
    }
    for (TTon ton : alleToene) {
        for (int nummer = 1; nummer <= anzahlKnoepfe; ++nummer) {
            for (const Knopf& k : knopfKarte) {
                for (TBalgrichtung balg : {TBalgrichtung::Druck, TBalgrichtung::Zug}) {
                    const Marker m = instrumentMarker(k, balg);
                    if (m.ton == ton && nummerImNamen(m.name) == nummer) {
                        liste[i++] = m;
                    }
                }
            }
        }
    }
    return liste;
}

} // namespace detail

inline constexpr std::array<Marker, anzahlMarker> KnopfListe = detail::baueKnopfListe();

constexpr const Marker& marker(int index) {
    return KnopfListe[static_cast<std::size_t>(index)];
}

constexpr std::optional<int> markerIndex(std::string_view name) {
    for (int i = 0; i < anzahlMarker; ++i) {
        if (marker(i).name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Index of the note's column marker in an octave (2k low, 2k+1 high); H has a low one only.
constexpr std::optional<int> spaltenMarkerIndex(TTon ton, Oktave oktave) {
    if (oktave == Oktave::Hoch && ton == TTon::H) {
        return std::nullopt;
    }
    return 2 * index(ton) + (oktave == Oktave::Hoch ? 1 : 0);
}

// Column markers 2k and 2k+1 are the low and high marker of one note; H_KnopfN (14) stands alone.
constexpr std::optional<int> oktavPartner(int index) {
    if (index < 0 || index >= anzahlSpaltenMarker - 1) {
        return std::nullopt;
    }
    return index % 2 == 0 ? index + 1 : index - 1;
}

} // namespace konzertina
