// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A band along the inside of a rectangle's edge, as the focus ring and the mark of a drop's row draw theirs.

#include <QColor>
#include <QRect>

class QPainter;

namespace konzertina {

// Fills the band of this width just inside the rectangle's edge; where the band is at least half as wide
// as the rectangle, the whole rectangle. The inside and the painter's clip are left as they are.
void bandZeichnen(QPainter& p, const QRect& r, int breite, const QColor& farbe);

} // namespace konzertina
