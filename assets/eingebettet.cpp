// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingebettet.h"

namespace konzertina {

namespace {

// Written by tools/bilder_erzeugen beside icon-32.png, from the same picture.
#include "icon-32.xpm"

} // namespace

QString endeBildPfad(TSeite seite) {
    return seite == TSeite::Links ? QStringLiteral(":/konzertina-links.jpg")
                                  : QStringLiteral(":/konzertina-rechts.jpg");
}

QImage fensterSymbol() {
    return QImage(fensterSymbolXpm);
}

} // namespace konzertina
