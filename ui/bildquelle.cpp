/*
 * Turns the embedded photograph of one end into a QImage, or into a message saying why there is
 * none. The resource bytes go through the JPEG decoder, which is told the size to expect, and the
 * decoded rows are then copied into an image of their own.
 */
#include "bildquelle.h"

#include "eingebettet.h"
#include "jpegdekoder.h"
#include "knopfkarte.h"

#include <cstring>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// Copies row by row because `roh.rgb` is tightly packed while QImage pads each scan line to a
// multiple of four bytes. At a width of 250, 750 bytes of pixels sit in a 752-byte line, so one
// single copy would shift every row after the first.
QImage alsQImage(const RohBild& roh) {
    const int breite = roh.groesse.breite;
    const int hoehe = roh.groesse.hoehe;
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    const auto zeilenBytes = static_cast<std::size_t>(breite) * 3;
    for (int y = 0; y < hoehe; ++y) {
        std::memcpy(bild.scanLine(y), roh.rgb.data() + static_cast<std::size_t>(y) * zeilenBytes,
                    zeilenBytes);
    }
    return bild;
}

} // namespace

Bildquelle bildLaden(TSeite seite) {
    const std::vector<std::uint8_t> daten = eingebetteteDaten(endeBildPfad(seite));
    if (daten.empty()) {
        return {{}, u"nicht im Programm enthalten"_s};
    }
    const JpegErgebnis ergebnis = jpegDekodieren(daten, quellGroesse(seite));
    if (!ergebnis.bild) {
        return {{}, QString::fromStdString(ergebnis.fehler)};
    }
    return {alsQImage(*ergebnis.bild), {}};
}

} // namespace konzertina
