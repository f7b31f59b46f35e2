// SPDX-License-Identifier: GPL-3.0-or-later

#include "kuerzel.h"

#include <QAbstractButton>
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

// The button whose caption marks the typed text; none when no caption does.
QAbstractButton* knopfFuer(const std::vector<QAbstractButton*>& knoepfe, QStringView getippt) {
    const auto treffer = std::find_if(knoepfe.begin(), knoepfe.end(), [&](const QAbstractButton* b) {
        return trifftKuerzel(getippt, b->text());
    });
    return treffer == knoepfe.end() ? nullptr : *treffer;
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
    knopf->installEventFilter(this);
}

bool TKuerzelTasten::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(objekt, event);
    }
    const auto& k = static_cast<const QKeyEvent&>(*event);
    if (!istSchlicht(k)) {
        return false;
    }
    if (QAbstractButton* knopf = knopfFuer(knoepfe_, k.text())) {
        knopf->click();
        return true;
    }
    return false;
}

} // namespace konzertina
