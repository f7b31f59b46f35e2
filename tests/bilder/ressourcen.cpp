// SPDX-License-Identifier: GPL-3.0-or-later

#include "ressourcen.h"

#include <cstring>

namespace konzertina::test {

RohBild alsRohBild(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    RohBild roh;
    roh.groesse = {rgb.width(), rgb.height()};
    const auto zeile = static_cast<std::size_t>(rgb.width()) * 3;
    roh.rgb.resize(zeile * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(roh.rgb.data() + zeile * static_cast<std::size_t>(y), rgb.constScanLine(y), zeile);
    }
    return roh;
}

} // namespace konzertina::test
