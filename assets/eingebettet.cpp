// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingebettet.h"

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

// The smallest size from the compiled-in XPM, the larger ones from their pictures.
QIcon programmSymbol() {
    const QImage klein = fensterSymbol();
    QIcon symbol(QPixmap::fromImage(klein));
    for (int kante : symbolKanten) {
        if (kante > klein.width()) {
            symbol.addFile(QStringLiteral(":/icon-%1.png").arg(kante), QSize(kante, kante));
        }
    }
    return symbol;
}

QImage fensterSymbol() {
    return QImage(fensterSymbolXpm);
}

} // namespace konzertina
