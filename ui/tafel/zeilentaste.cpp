// SPDX-License-Identifier: GPL-3.0-or-later

#include "zeilentaste.h"

#include "notenspalte.h"
#include "operationen.h"
#include "texte.h"

#include <QKeyEvent>
#include <QScrollArea>

namespace konzertina {

TZeilenTaste::TZeilenTaste(int zeile, const Zustand& zustand, QWidget* parent)
    : QPushButton(alsQString(daten(*notenSpalte[static_cast<std::size_t>(zeile)].ton).beschriftung), parent),
      zeile_(zeile), zustand_(zustand) {}

bool TZeilenTaste::an() const {
    return tonAn(zustand_, *notenSpalte[static_cast<std::size_t>(zeile_)].ton);
}

namespace {

// Where the window scrolls its content, the key that takes the focus comes into view, as on Tab.
void inSicht(QWidget& taste) {
    for (QWidget* w = taste.parentWidget(); w; w = w->parentWidget()) {
        if (auto* flaeche = qobject_cast<QScrollArea*>(w)) {
            flaeche->ensureWidgetVisible(&taste);
            return;
        }
    }
}

} // namespace

// QAbstractButton moves the focus along the tab order on any arrow, whatever the modifiers (Qt 6.4 and
// 6.8 alike), and takes the key; in the column, where the tab order runs C, G, E, D, ..., Up and Down go
// by place instead. An arrow with a modifier is left to the window.
void TZeilenTaste::keyPressEvent(QKeyEvent* event) {
    const int taste = event->key();
    if (taste != Qt::Key_Up && taste != Qt::Key_Down) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // The arrows of the number pad carry the keypad flag, which is no modifier the user holds.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        event->ignore();
        return;
    }
    if (const auto ziel = tasteDaneben(zeile_, taste == Qt::Key_Up ? 1 : -1)) {
        const auto geschwister = parentWidget()->findChildren<TZeilenTaste*>(Qt::FindDirectChildrenOnly);
        for (TZeilenTaste* nachbar : geschwister) {
            if (nachbar->zeile() == *ziel) {
                nachbar->setFocus(Qt::TabFocusReason);
                inSicht(*nachbar);
                break;
            }
        }
    }
    // At the top and the bottom key the focus stays, and the window does not scroll instead.
    event->accept();
}

} // namespace konzertina
