// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the parts of one end of the instrument lie, in the stretched square of its picture (bildKante on
// each side, as the program shows it). The left-hand end's hand rest stands right of its buttons, the
// right-hand end's left of them, so the two ends mirror each other about the middle of the square; only
// the light comes from the upper left on both.

#include "bildgeometrie.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <span>
#include <vector>

namespace konzertina::bilder {

struct Aufbau {
    TSeite seite = TSeite::Links;
    QPointF mitte;
    // The end is a hexagon with a point at the top and bottom; sizes are distances from the middle to a
    // side.
    double rahmenApothem = 0;   // outer edge of the end box
    double platteApothem = 0;   // the end plate inside the bevelled frame
    double einlageApothem = 0;  // the inlaid line along the plate's edge
    double randlochApothem = 0; // the row of slots along the edge

    std::vector<QPointF> knoepfe;
    double knopfRadius = 0;
    double lochRadius = 0; // the hole in the plate around a button
    std::optional<QPointF> luftknopf;
    double luftknopfRadius = 0;
    double luftknopfKragen = 0; // width of the nickel collar around it

    // Hand rest: a bar from `auflageOben` to `auflageUnten`.
    QPointF auflageOben;
    QPointF auflageUnten;
    double auflageBreite = 0;

    // The strap is screwed to both ends of the hand rest and bows outward, away from the buttons.
    QPointF riemenOben;
    QPointF riemenUnten;
    double riemenBogen = 0; // sideways reach of the middle of the strap, signed
    double riemenBreite = 0;

    QPointF rosette;
    double rosettenRadius = 0;
};

Aufbau aufbauFuer(TSeite seite, std::span<const PunktF> knopfMitten);

// A point on the middle line of the strap, t from 0 (top) to 1 (bottom), and the unit normal there, which
// points to the left.
QPointF riemenPunkt(const Aufbau& a, double t);
QPointF riemenNormale(const Aufbau& a, double t);

// Hexagon with a point at the top, corners rounded by `eckRadius`.
QPainterPath sechseck(QPointF mitte, double apothem, double eckRadius = 0);

// Signed distance of p from the hexagon's edge: negative inside.
double sechseckAbstand(QPointF p, QPointF mitte, double apothem);

double abstandZurStrecke(QPointF p, QPointF a, QPointF b);

} // namespace konzertina::bilder
