// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a window shows its fixed layout at a zoom: rectangles and points of the content frame in the shown
// frame and back. Plain functions on QRect and QPointF, so that tests need no window.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace konzertina {

// A rectangle of the content frame at the zoom `faktor`. Edges are rounded one by one, so rectangles that
// touch at factor 1 still touch.
QRect skaliert(const QRect& r, double faktor);

// A bevel's width at a zoom: it grows with the content, and never vanishes.
int kantenBreite(int breite, double faktor);

// How a window shows its fixed layout: zoomed by one factor in both directions, and shifted so that what
// the layout occupies lies a margin inside the shown frame. The frame is just that area and its margins;
// the window's scroll area centres it, or scrolls it where it does not fit.
struct Ansicht {
    double faktor = 1.0;
    QPoint versatz; // where the layout's origin lies in the shown frame
    QSize groesse;  // the shown frame

    // A rectangle of the layout in the shown frame; integer shifts keep touching rectangles touching.
    QRect abbilden(const QRect& r) const { return skaliert(r, faktor).translated(versatz); }
    // A point of the shown frame back in the layout's coordinates.
    QPointF zurueck(QPointF p) const;

    friend bool operator==(const Ansicht&, const Ansicht&) = default;
};

// The least margin between the occupied area and a window edge of this length: about a hundredth of it,
// never under 4 pixels, so nothing touches the edge.
int mindestRand(int laenge);

// The view of a layout occupying `belegt` at the largest zoom that fits it and its margins into `flaeche`;
// zoom 1 where it does not fit, so that the window scrolls it at its own size.
Ansicht ansichtFuer(const QRect& belegt, QSize flaeche);

// The view at a given zoom with the given margins.
Ansicht ansichtBei(const QRect& belegt, double faktor, QSize rand);

// A label of the chord bar, relative to the bar, zoomed as its rectangle in the content frame is: where the
// bar stands decides how its edges round, and so the label stays level with the row of the note column
// beside it at every zoom.
QRect labelImBalken(const QRect& label, int balkenOben, double faktor);

} // namespace konzertina
