// SPDX-License-Identifier: GPL-3.0-or-later

#include "meldungen.h"

#include <QAccessible>

namespace konzertina {

namespace {

Mithoerer& mithoerer() {
    static Mithoerer m;
    return m;
}

} // namespace

bool meldungenAn() {
    return mithoerer() || QAccessible::isActive();
}

void melden(QAccessibleEvent& ereignis) {
    if (const Mithoerer& m = mithoerer()) {
        m(ereignis);
    }
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&ereignis);
    }
}

void mithoererSetzen(Mithoerer m) {
    mithoerer() = std::move(m);
}

void angehaktMelden(QObject* objekt) {
    if (!meldungenAn()) {
        return;
    }
    QAccessible::State geaendert;
    geaendert.checked = true;
    QAccessibleStateChangeEvent ereignis(objekt, geaendert);
    melden(ereignis);
}

void nameMelden(QObject* objekt) {
    if (!meldungenAn()) {
        return;
    }
    QAccessibleEvent ereignis(objekt, QAccessible::NameChanged);
    melden(ereignis);
}

} // namespace konzertina
