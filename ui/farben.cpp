// SPDX-License-Identifier: GPL-3.0-or-later

#include "farben.h"

#include <QWidget>

namespace konzertina {

// Changes one role in a copy of the widget's palette, so its other colours stay.
void faerben(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

} // namespace konzertina
