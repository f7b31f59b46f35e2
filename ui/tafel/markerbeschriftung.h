// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a lit marker's label stands, in marker units (the marker's square, with the circle that
// knopfkarte.h describes), and the font that keeps every label inside the circle.

#include <QFont>
#include <QRect>
#include <QStringList>

class QFontMetrics;

namespace konzertina {

// The label's text box, which is filled with the marker's colour: its left edge half the text's width
// left of x = 9, and as far below the top as the box is short of the circle's height, halved; a box 13
// high, as in the smallest platform font, starts at y = 3.
QRect beschriftungsKasten(const QFontMetrics& fm, const QString& text);

// The largest font, narrowed where that helps, in which the boxes of all these labels lie inside the
// circle, clear of its outline and of the outline's blended edge.
QFont markerSchrift(const QStringList& beschriftungen);

} // namespace konzertina
