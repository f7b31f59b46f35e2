#pragma once

// Decodes the instrument's pictures with libjpeg-turbo. Never exits or throws on bad input: every failure
// comes back as a readable message.

#include "knopfkarte.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace konzertina {

struct RohBild {
    Groesse groesse{0, 0};
    std::vector<std::uint8_t> rgb; // 3 bytes a pixel, rows top to bottom, no padding
};

struct JpegErgebnis {
    std::optional<RohBild> bild; // empty on failure
    std::string fehler;          // why it failed; empty on success
    bool progressiv = false;     // the file was progressive rather than baseline
};

// Decodes `daten`, whose full size must be `erwartet`. With `mindestens` set, decodes at the smallest of
// libjpeg-turbo's scaling factors that is still at least that large in both directions (cheaper when the
// picture is shown small), but never above full size; otherwise at full size. Damaged data (truncated,
// corrupt, not a JPEG) is a failure even where libjpeg would only warn.
JpegErgebnis jpegDekodieren(std::span<const std::uint8_t> daten, Groesse erwartet,
                            std::optional<Groesse> mindestens = std::nullopt);

} // namespace konzertina
