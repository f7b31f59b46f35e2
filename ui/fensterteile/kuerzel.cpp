// SPDX-License-Identifier: GPL-3.0-or-later

#include "kuerzel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace konzertina {

namespace {

// The character after the "&" of a caption, in lower case; a null QChar when the caption has none.
// "&&" is a literal ampersand and marks nothing.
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

} // namespace

bool trifftKuerzel(QStringView getippt, QStringView beschriftung) {
    const QChar kuerzel = kuerzelVon(beschriftung);
    return !kuerzel.isNull() && getippt.size() == 1 && getippt[0].toLower() == kuerzel;
}

bool istSchlicht(const QKeyEvent& k) {
    return !k.text().isEmpty() &&
           !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

TKuerzelTasten::TKuerzelTasten(QObject* parent) : QObject(parent) {}

void TKuerzelTasten::hinzufuegen(QAbstractButton* knopf) {
    knoepfe_.push_back(knopf);
}

// A key goes to the focused widget first, so one of these buttons has the focus exactly when the key
// came to the window through it. (A widget that grabs the keyboard, the root label while it is dragged,
// keeps every key to itself.)
QAbstractButton* TKuerzelTasten::knopfFuer(QStringView getippt) const {
    const QWidget* fokus = QApplication::focusWidget();
    if (std::find(knoepfe_.begin(), knoepfe_.end(), fokus) == knoepfe_.end()) {
        return nullptr;
    }
    const auto treffer = std::find_if(knoepfe_.begin(), knoepfe_.end(), [&](const QAbstractButton* b) {
        return trifftKuerzel(getippt, b->text());
    });
    return treffer == knoepfe_.end() ? nullptr : *treffer;
}

} // namespace konzertina
