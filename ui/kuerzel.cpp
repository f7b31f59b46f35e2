// SPDX-License-Identifier: GPL-3.0-or-later

#include "kuerzel.h"

namespace konzertina {

QChar kuerzelVon(QStringView beschriftung) {
    for (qsizetype i = 0; i + 1 < beschriftung.size(); ++i) {
        if (beschriftung[i] != u'&') {
            continue;
        }
        if (beschriftung[i + 1] == u'&') {
            ++i;
            continue;
        }
        return beschriftung[i + 1].toLower();
    }
    return {};
}

bool trifftKuerzel(QStringView getippt, QStringView beschriftung) {
    const QChar kuerzel = kuerzelVon(beschriftung);
    return !kuerzel.isNull() && getippt.size() == 1 && getippt[0].toLower() == kuerzel;
}

} // namespace konzertina
