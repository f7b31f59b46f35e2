// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpegmarken.h"

#include <cstddef>

namespace konzertina::test {

namespace {

// Start-of-frame markers: C0 to CF less DHT (C4), JPG (C8) and DAC (CC), which share the range.
constexpr bool istBildkopf(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Progressive DCT, on its own or in a hierarchical or arithmetic-coded file.
constexpr bool istProgressiverBildkopf(std::uint8_t code) {
    return code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
}

// Markers that stand alone, without a length: TEM and the restart markers.
constexpr bool ohneLaenge(std::uint8_t code) {
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

} // namespace

// Walks the segments in front of the frame header. Every step moves forward, so the loop ends.
std::optional<bool> istProgressiv(std::span<const std::uint8_t> d) {
    if (d.size() < 2 || d[0] != 0xFF || d[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t pos = 2;
    while (pos < d.size()) {
        if (d[pos] != 0xFF) {
            return std::nullopt;
        }
        while (pos < d.size() && d[pos] == 0xFF) {
            ++pos; // fill bytes
        }
        if (pos >= d.size()) {
            return std::nullopt;
        }
        const std::uint8_t code = d[pos++];
        if (istBildkopf(code)) {
            return istProgressiverBildkopf(code);
        }
        // Image data or the end of the image before any frame header, or a marker that cannot stand here.
        if (code == 0xDA || code == 0xD9 || code == 0x00 || code == 0xD8) {
            return std::nullopt;
        }
        if (ohneLaenge(code)) {
            continue;
        }
        if (d.size() - pos < 2) {
            return std::nullopt;
        }
        const std::size_t laenge = (std::size_t{d[pos]} << 8) | d[pos + 1];
        if (laenge < 2) {
            return std::nullopt;
        }
        pos += laenge; // may pass the end, which ends the loop
    }
    return std::nullopt;
}

} // namespace konzertina::test
