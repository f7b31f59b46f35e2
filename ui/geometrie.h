// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where things stand in the main window's content frame, and which row of the note column lies under a
// point. Plain functions on QRect and QPointF, so that tests need no window.

#include "akkordbalken.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "ton.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <string_view>

namespace konzertina {

constexpr QRect rechteck(Punkt p, Groesse g) {
    return {p.x, p.y, g.breite, g.hoehe};
}

// A control that only a window's own layout places, beside the pictures, markers, column and bar.
struct Steuerplatz {
    std::string_view name;
    QRect rechteck;
};

// The main window's own controls.
inline constexpr std::array<Steuerplatz, 7> hauptfensterPlaetze{{
    {"DruckPanel", {245, 120, 114, 40}},
    {"ZugPanel", {245, 376, 114, 40}},
    {"Panel7", {649, 489, 140, 34}}, // the dark backing behind "Hilfe &?" and "&Beenden"
    {"Label1", {48, 522, 130, 13}},
    {"ResetButton", {592, 494, 50, 25}},
    {"HilfeButton", {655, 494, 50, 25}},
    {"BitBtn1", {704, 494, 81, 25}},
}};

// The help window's controls: the guide's text box and "&zurück".
inline constexpr std::array<Steuerplatz, 2> hilfefensterPlaetze{{
    {"Memo1", {24, 8, 593, 525}},
    {"BitBtn1", {664, 480, 75, 25}},
}};

template <std::size_t N>
constexpr QRect platzVon(const std::array<Steuerplatz, N>& plaetze, std::string_view name) {
    for (const Steuerplatz& p : plaetze) {
        if (p.name == name) {
            return p.rechteck;
        }
    }
    return {};
}

// Where each window's bounds lie when it is not maximised: its frame's top-left corner and the size of
// what it shows.
inline constexpr QRect hauptfensterNormal{232, 109, 541, 456};
inline constexpr QRect hilfefensterNormal{203, 152, 544, 375};

// A rectangle of the content frame at the zoom `faktor`. Edges are rounded one by one, so rectangles that
// touch at factor 1 still touch.
QRect skaliert(const QRect& r, double faktor);

// A bevel's width at a zoom: it grows with the content, and never vanishes.
int kantenBreite(int breite, double faktor);

// A point of the zoomed content frame back in unzoomed content coordinates.
QPointF unskaliert(QPointF p, double faktor);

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
    QPointF zurueck(QPointF p) const { return unskaliert(p - QPointF(versatz), faktor); }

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

// What the main window's layout occupies: the pictures, the column with its markers, the bar wherever it
// may stand, and the window's own controls.
QRect hauptfensterBelegt();
// What the help window's layout occupies.
QRect hilfefensterBelegt();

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
