// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a lit marker is drawn, into any painter: a circle in its colour with a dark outline, the label's box
// filled with the same colour, and the label in black or white, whichever reads on it. The marker fills
// the square `rechteck`, markerKante units across at zoom 1; zoomed, its sides may differ by a pixel, and
// the circle stays round and centred (knopfkarte.h gives the units). The label is in the painter's font,
// as QPainter::drawText's text is; a widget's painter starts with the widget's. Each leaves the painter as
// it was.

#include "ton.h"

#include <QRect>
#include <QString>

class QPainter;

namespace konzertina {

// The circle and the label's box: what looks the same every time at one size and font.
void markerGrundMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QString& text);
// The label, in the box that beschriftungsKasten gives for the painter's font.
void markerTextMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QString& text);
// The whole marker: its ground, then its label.
void markerMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QString& text);

} // namespace konzertina
