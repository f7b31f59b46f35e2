// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures as the program gets them, decoded into memory of their own, and drawn ones in the same
// layout.

#include "eingebettet.h"
#include "jpegdekoder.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace konzertina::test {

// 3 bytes a pixel, rows top to bottom, no padding.
struct RohBild {
    Groesse groesse{0, 0};
    std::vector<std::uint8_t> rgb;
};

// The decoder's answer with the picture it decoded; no picture on failure.
struct BildErgebnis : JpegErgebnis {
    std::optional<RohBild> bild;
};

// jpegDekodierenIn() into a picture of its own.
BildErgebnis jpegDekodieren(std::span<const std::uint8_t> daten, Groesse erwartet,
                            std::optional<Groesse> mindestens = std::nullopt);

// The bytes of a compiled-in file; empty when the program holds none by that path.
inline std::vector<std::uint8_t> eingebetteteDaten(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray inhalt = datei.readAll();
    return {inhalt.begin(), inhalt.end()};
}

inline std::vector<std::uint8_t> endeBildDaten(TSeite seite) {
    return eingebetteteDaten(endeBildPfad(seite));
}

// ":/icon-32.png" (the 16-colour window icon, which the program shows from fensterSymbol()), and 48, 64,
// 128 and 256 for the desktop.
inline QString symbolPfad(int kante) {
    return QStringLiteral(":/icon-%1.png").arg(kante);
}

// A drawn picture in the decoder's layout, so the same checks read both.
RohBild alsRohBild(const QImage& bild);

} // namespace konzertina::test
