// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingebettet.h"

#include <QByteArray>
#include <QFile>

namespace konzertina {

QString endeBildPfad(TSeite seite) {
    return seite == TSeite::Links ? QStringLiteral(":/konzertina-links.jpg")
                                  : QStringLiteral(":/konzertina-rechts.jpg");
}

QString symbolPfad(int kante) {
    return QStringLiteral(":/icon-%1.png").arg(kante);
}

std::vector<std::uint8_t> eingebetteteDaten(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray inhalt = datei.readAll();
    return {inhalt.begin(), inhalt.end()};
}

} // namespace konzertina
