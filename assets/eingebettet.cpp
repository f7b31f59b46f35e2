// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingebettet.h"

namespace konzertina {

QString endeBildPfad(TSeite seite) {
    return seite == TSeite::Links ? QStringLiteral(":/konzertina-links.jpg")
                                  : QStringLiteral(":/konzertina-rechts.jpg");
}

QString symbolPfad(int kante) {
    return QStringLiteral(":/icon-%1.png").arg(kante);
}

} // namespace konzertina
