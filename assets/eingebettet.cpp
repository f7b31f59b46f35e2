// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingebettet.h"

#include <QImageReader>
#include <QPixmap>

namespace konzertina {

namespace {

// Written by tools/bilder_erzeugen beside icon-32.png, from the same picture.
#include "icon-32.xpm"

} // namespace

QString endeBildPfad(TSeite seite) {
    return seite == TSeite::Links ? QStringLiteral(":/konzertina-links.jpg")
                                  : QStringLiteral(":/konzertina-rechts.jpg");
}

namespace {

// With the format named and nothing guessed, Qt's image reader takes the PNG reader built into Qt's GUI
// library. QIcon::addFile() and QImage's own loading, even with the format named, also offer the file to
// every image-format plugin, and so load them all, and libjpeg with them (Qt 6.4).
QImage pngLesen(const QString& pfad) {
    QImageReader leser(pfad, "png");
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

} // namespace

// The smallest size from the compiled-in XPM, the larger ones from their pictures.
QIcon programmSymbol() {
    const QImage klein = fensterSymbol();
    QIcon symbol(QPixmap::fromImage(klein));
    for (int kante : symbolKanten) {
        if (kante > klein.width()) {
            symbol.addPixmap(QPixmap::fromImage(pngLesen(QStringLiteral(":/icon-%1.png").arg(kante))));
        }
    }
    return symbol;
}

QImage fensterSymbol() {
    return QImage(fensterSymbolXpm);
}

} // namespace konzertina
