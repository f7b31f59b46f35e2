// SPDX-License-Identifier: GPL-3.0-or-later
// bilder_erzeugen ZIELORDNER: draws the pictures of the instrument's two ends and the program's icon and
// writes them into ZIELORDNER (the project's assets folder), where the build picks them up.

#include "bildgeometrie.h"
#include "jpegschreiben.h"
#include "konzertinaende.h"
#include "symbol.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

namespace {

using namespace konzertina;

constexpr int jpegQualitaet = 90;
// The window icon is 16-colour; the larger ones are for the desktop.
constexpr int fensterSymbolKante = 32;
constexpr int fensterSymbolFarben = 16;
constexpr int desktopSymbolKanten[] = {48, 64, 128, 256};

bool schreiben(const QString& pfad, const std::vector<std::uint8_t>& daten) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(reinterpret_cast<const char*>(daten.data()), static_cast<qint64>(daten.size())) !=
            static_cast<qint64>(daten.size())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(pfad), qPrintable(datei.errorString()));
        return false;
    }
    return true;
}

bool endeSchreiben(const QDir& ziel, TSeite seite, const char* name) {
    const auto mitten = knopfMittenAufBild(seite);
    const QImage bild = bilder::konzertinaEndeZeichnen(seite, mitten);
    const bilder::JpegDatei jpeg = bilder::jpegKodieren(bild, jpegQualitaet);
    if (jpeg.daten.empty()) {
        std::fprintf(stderr, "%s: %s\n", name, jpeg.fehler.c_str());
        return false;
    }
    return schreiben(ziel.filePath(QString::fromLatin1(name)), jpeg.daten);
}

bool symbolSchreiben(const QDir& ziel, const QImage& bild, int kante) {
    const QString pfad = ziel.filePath(QStringLiteral("icon-%1.png").arg(kante));
    if (!bild.save(pfad, "PNG")) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(pfad));
        return false;
    }
    return true;
}

// The window icon once more as XPM, which is C++ source as well: the program compiles it in and makes the
// picture from it without Qt's image reader, which would load every image-format plugin. Qt names the
// array "dummy" and leaves it writable; the program wants a constant array of constant strings.
bool xpmSchreiben(const QString& pfad, const QImage& bild) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!bild.convertToFormat(QImage::Format_ARGB32).save(&puffer, "XPM")) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(pfad));
        return false;
    }
    QByteArray text = puffer.data();
    const QByteArray kopf = "static char *dummy[]={";
    if (!text.contains(kopf)) {
        std::fprintf(stderr, "%s: unerwarteter XPM-Kopf\n", qPrintable(pfad));
        return false;
    }
    text.replace(kopf, "static const char* const fensterSymbolXpm[] = {");
    const std::vector<std::uint8_t> daten(text.begin(), text.end());
    return schreiben(pfad, daten);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ZIELORDNER\n", argc > 0 ? argv[0] : "bilder_erzeugen");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.exists()) {
        std::fprintf(stderr, "%s: Ordner fehlt\n", argv[1]);
        return 1;
    }
    bool gut = endeSchreiben(ziel, TSeite::Links, "konzertina-links.jpg");
    gut = endeSchreiben(ziel, TSeite::Rechts, "konzertina-rechts.jpg") && gut;
    const QImage klein =
        bilder::aufFarbenBeschraenken(bilder::symbolZeichnen(fensterSymbolKante), fensterSymbolFarben);
    gut = symbolSchreiben(ziel, klein, fensterSymbolKante) && gut;
    gut = xpmSchreiben(ziel.filePath(QStringLiteral("icon-%1.xpm").arg(fensterSymbolKante)), klein) && gut;
    for (int kante : desktopSymbolKanten) {
        gut = symbolSchreiben(ziel, bilder::symbolZeichnen(kante), kante) && gut;
    }
    return gut ? 0 : 1;
}
