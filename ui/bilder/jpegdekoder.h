// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Decodes the instrument's pictures with libjpeg-turbo. Never exits or throws on bad input: every failure
// comes back as a readable message. TurboJPEG directly rather than Qt's JPEG reader: it decodes at a
// reduced scale straight into the image's rows, refuses damaged data that Qt would show half grey, and
// needs no image-format plugin at start-up.

#include "knopfkarte.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace konzertina {

struct JpegErgebnis {
    std::string fehler; // why it failed; empty on success
};

// Where decoded rows go: the start of the first row and the bytes from one row to the next, at least three
// times the width. A null `zeilen` refuses the picture.
struct Zielpuffer {
    std::uint8_t* zeilen = nullptr;
    std::size_t abstand = 0;
};
// Called once with the decoded size, before any row is written.
using PufferAnlegen = std::function<Zielpuffer(Groesse decodiert)>;

// Decodes `daten`, whose full size must be `erwartet`, into memory of the caller's, such as an image's own
// rows, with no copy. With `mindestens` set, decodes at the smallest of libjpeg-turbo's scaling factors
// that is still at least that large in both directions (cheaper when the picture is shown small), but
// never above full size; otherwise at full size. Damaged data (truncated, corrupt, not a JPEG) is a
// failure even where libjpeg would only warn.
JpegErgebnis jpegDekodierenIn(std::span<const std::uint8_t> daten, Groesse erwartet,
                              std::optional<Groesse> mindestens, const PufferAnlegen& anlegen);

} // namespace konzertina
