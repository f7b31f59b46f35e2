// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The notes a learner can switch on, the twelve chromatic roots of the chord bar, and the instrument's
// two ends and bellows directions. Plain values: no Qt, no state.

#include <array>
#include <cstdint>
#include <string_view>

namespace konzertina {

// A colour laid out 0x00BBGGRR: red in the low byte, blue in bits 16-23.
using TFarbe = std::uint32_t;

constexpr int rotVon(TFarbe f) {
    return static_cast<int>(f & 0xFFu);
}
constexpr int gruenVon(TFarbe f) {
    return static_cast<int>((f >> 8) & 0xFFu);
}
constexpr int blauVon(TFarbe f) {
    return static_cast<int>((f >> 16) & 0xFFu);
}
constexpr TFarbe ausRgb(int r, int g, int b) {
    return static_cast<TFarbe>(r) | (static_cast<TFarbe>(g) << 8) | (static_cast<TFarbe>(b) << 16);
}

// The switchable note classes. H is B natural; Fis is F sharp. C#, D#, G# and A# have no button on the
// instrument and cannot be switched on.
enum class TTon : std::uint8_t { C, D, E, F, Fis, G, A, H };
inline constexpr int anzahlToene = 8;
inline constexpr std::array<TTon, anzahlToene> alleToene{TTon::C,   TTon::D, TTon::E, TTon::F,
                                                         TTon::Fis, TTon::G, TTon::A, TTon::H};

constexpr int index(TTon t) {
    return static_cast<int>(t);
}

struct TonDaten {
    std::string_view name;         // as in component names: "C", "Fis", ...
    std::string_view beschriftung; // caption shown to the user: "C", "F#", ...
    TFarbe farbe;
};

// Caption and colour of every note, in TTon order.
inline constexpr std::array<TonDaten, anzahlToene> tonTabelle{{
    {"C", "C", ausRgb(0xFB, 0x1D, 0x04)},    // orange red
    {"D", "D", ausRgb(0xFF, 0x00, 0xFF)},    // fuchsia
    {"E", "E", ausRgb(0xFF, 0xFF, 0x00)},    // yellow
    {"F", "F", ausRgb(0x80, 0x80, 0x80)},    // gray
    {"Fis", "F#", ausRgb(0xC0, 0xC0, 0xC0)}, // silver
    {"G", "G", ausRgb(0x00, 0x00, 0xFF)},    // blue
    {"A", "A", ausRgb(0x00, 0xFF, 0x00)},    // lime
    {"H", "H", ausRgb(0x00, 0xFF, 0xFF)},    // aqua
}};

constexpr const TonDaten& daten(TTon t) {
    return tonTabelle[static_cast<std::size_t>(index(t))];
}

// The twelve chromatic roots; the value is the semitone number above C.
enum class TGrundton : std::uint8_t { C, Cis, D, Dis, E, F, Fis, G, Gis, A, Ais, H };
inline constexpr int anzahlGrundtoene = 12;

constexpr int halbton(TGrundton g) {
    return static_cast<int>(g);
}
constexpr TGrundton grundtonAusHalbton(int k) {
    return static_cast<TGrundton>(k);
}

enum class TSeite : std::uint8_t { Links, Rechts };
enum class TBalgrichtung : std::uint8_t { Druck, Zug };

} // namespace konzertina
