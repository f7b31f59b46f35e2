// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The photographs of the instrument's two ends, read from the program's embedded resources and decoded.

#include "ton.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace konzertina {

struct Bildquelle {
    QImage bild;    // null when the picture could not be had
    QString fehler; // why not, for standard error; empty on success
};

// Decodes the photograph of one end at full size or, with `mindestens`, at the decoder's smallest reduced
// scale that still covers that many pixels in both directions (never above full size). A picture shown at
// 250 x 250 pixels decodes at half size, for a fraction of the work and the memory.
Bildquelle bildLaden(TSeite seite, std::optional<QSize> mindestens = std::nullopt);

} // namespace konzertina
