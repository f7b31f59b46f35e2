// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures as the program gets them, and drawn ones in the same layout.

#include "eingebettet.h"
#include "jpegdekoder.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace konzertina::test {

inline std::vector<std::uint8_t> endeBildDaten(TSeite seite) {
    return eingebetteteDaten(endeBildPfad(seite));
}

// A drawn picture in the decoder's layout, so the same checks read both.
RohBild alsRohBild(const QImage& bild);

} // namespace konzertina::test
