// SPDX-License-Identifier: GPL-3.0-or-later

#include "bildquelle.h"

#include "eingebettet.h"
#include "jpegdekoder.h"
#include "knopfkarte.h"

#include <QByteArray>
#include <QResource>
#include <span>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

} // namespace

// Read where the resource lies in the program and decoded straight into the image's rows: one allocation,
// no copy.
Bildquelle bildLaden(TSeite seite, std::optional<QSize> mindestens) {
    const QByteArray bytes = QResource(endeBildPfad(seite)).uncompressedData();
    if (bytes.isEmpty()) {
        return {{}, u"nicht im Programm enthalten"_s};
    }
    // daten only points into bytes, which must therefore stay alive until decoding is done.
    const std::span<const std::uint8_t> daten(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    std::optional<Groesse> abdecken;
    if (mindestens) {
        abdecken = Groesse{mindestens->width(), mindestens->height()};
    }
    QImage bild;
    const JpegErgebnis ergebnis =
        jpegDekodierenIn(daten, quellGroesse(seite), abdecken, [&bild](Groesse dekodiert) -> Zielpuffer {
            // The image can be created only now, when the decoder reports the size it will write;
            // bild is captured by reference so that it outlives the callback.
            bild = QImage(dekodiert.breite, dekodiert.hoehe, QImage::Format_RGB888);
            if (bild.isNull()) {
                return {};
            }
            // The row length goes along because QImage pads rows to four bytes: 5 RGB pixels take
            // 15 bytes but occupy 16.
            return {bild.bits(), static_cast<std::size_t>(bild.bytesPerLine())};
        });
    if (!ergebnis.fehler.empty()) {
        // Drops whatever was already decoded, so an error never comes with a half-filled picture.
        return {{}, QString::fromStdString(ergebnis.fehler)};
    }
    return {bild, {}};
}

} // namespace konzertina
