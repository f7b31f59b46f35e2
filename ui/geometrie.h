#pragma once

// Where things stand in the main window's content frame, and which row of the note column lies under a
// point. Plain functions on QRect and QPointF, so that tests need no window.

#include "akkordbalken.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "ton.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

namespace konzertina {

// The content frame reaches to x 789 and y 535.
inline constexpr QSize inhaltGroesse{790, 536};

constexpr QRect rechteck(Punkt p, Groesse g) {
    return {p.x, p.y, g.breite, g.hoehe};
}

// A rectangle of the content frame at the zoom `faktor`. Edges are rounded one by one, so rectangles that
// touch at factor 1 still touch.
QRect skaliert(const QRect& r, double faktor);

// A point of the zoomed content frame back in unzoomed content coordinates.
QPointF unskaliert(QPointF p, double faktor);

// The zoom at which the content frame fills an area of this size as far as it can without distortion, the
// same in both directions; 1 where the frame does not fit, so that the window scrolls it at its own size.
double passenderFaktor(QSize flaeche);

// A label of the chord bar, relative to the bar, zoomed as its rectangle in the content frame is: where the
// bar stands decides how its edges round, and so the label stays level with the row of the note column
// beside it at every zoom.
QRect labelImBalken(const QRect& label, int balkenOben, double faktor);

QRect bildRechteck(TBild bild);
QRect markerRechteck(const Marker& m);
QRect zeilenRechteck(int zeile);
QRect balkenRechteck(int oben);
// Relative to the bar.
QRect labelRechteck(const BalkenLabel& label);

// The row of the note column under a point of the content frame.
std::optional<int> zeileBei(QPointF punkt);

// The root that dropping the root label at this point sets; none where nothing accepts the drop.
std::optional<TGrundton> grundtonZielBei(QPointF punkt);

} // namespace konzertina
