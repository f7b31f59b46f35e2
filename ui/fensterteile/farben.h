// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of both windows, in one place, and the two ways the program applies a colour.

#include "ton.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace konzertina {

// The windows' background, and the blank rows of the note column.
inline const QColor kastanienbraun{0x80, 0x00, 0x00};
// The classic face of buttons and panels: the chord bar.
inline const QColor knopfFlaeche{0xF0, 0xF0, 0xF0};
// The light face of the chord bar's interval labels.
inline const QColor hell3D{0xE3, 0xE3, 0xE3};
// The greeting below the left pull picture.
inline const QColor kontaktFarbe{0xB0, 0x29, 0x11};

// A note's colour, stored as 0x00BBGGRR.
inline QColor alsQColor(TFarbe f) {
    return {rotVon(f), gruenVon(f), blauVon(f)};
}

// How far apart two colours stand for the eye: the ratio of their relative luminances, each plus 0.05,
// the larger over the smaller; 1 for equal colours, 21 for black on white. Text wants 4.5 against its ground.
double kontrast(const QColor& a, const QColor& b);

// Black or white, whichever stands further from the ground: the text colour on a coloured field.
QColor schriftFarbeAuf(const QColor& grund);

// One role of a widget's palette, the rest left as it is.
void faerben(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe);

} // namespace konzertina
