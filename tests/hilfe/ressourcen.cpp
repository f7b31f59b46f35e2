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

BildErgebnis jpegDekodieren(std::span<const std::uint8_t> daten, Groesse erwartet,
                            std::optional<Groesse> mindestens) {
    RohBild bild;
    BildErgebnis e;
    static_cast<JpegErgebnis&>(e) = jpegDekodierenIn(daten, erwartet, mindestens, [&bild](Groesse dekodiert) {
        bild.groesse = dekodiert;
        const auto zeile = static_cast<std::size_t>(dekodiert.breite) * 3;
        bild.rgb.resize(zeile * static_cast<std::size_t>(dekodiert.hoehe));
        return Zielpuffer{bild.rgb.data(), zeile};
    });
    if (e.fehler.empty()) {
        e.bild = std::move(bild);
    }
    return e;
}

} // namespace konzertina::test
