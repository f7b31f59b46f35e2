// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a lit marker's label stands, in marker units (the marker is 21 x 21, its circle fills 0 to 20),
// and the font that keeps every label inside the circle.

#include <QFont>
#include <QRect>
#include <QStringList>

class QFontMetrics;

namespace konzertina {

// The label's text box, which is filled with the marker's colour: its left edge half the text's width
// left of x = 9, and as far below the top as the box is short of the circle's height, halved; a box 13
// high, as in the smallest platform font, starts at y = 3.
QRect beschriftungsKasten(const QFontMetrics& fm, const QString& text);

// Whether a box lies inside the circle, clear of its outline and of the outline's blended edge.
bool liegtImKreis(const QRect& kasten);

// The largest font, narrowed where that helps, in which the boxes of all these labels lie inside the
// circle.
QFont markerSchrift(const QStringList& beschriftungen);

} // namespace konzertina
