// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writes pictures as JPEG with libjpeg-turbo's TurboJPEG API.

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace konzertina::bilder {

struct JpegDatei {
    std::vector<std::uint8_t> daten; // empty on failure
    std::string fehler;
};

// Baseline unless `progressiv`: the program's pictures are baseline; progressive files are for tests.
JpegDatei jpegKodieren(const QImage& bild, int qualitaet, bool progressiv = false);

} // namespace konzertina::bilder
