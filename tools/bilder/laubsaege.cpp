// SPDX-License-Identifier: GPL-3.0-or-later

#include "laubsaege.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace konzertina::bilder {

namespace {

constexpr double grad = std::numbers::pi / 180.0;

// Solid wood left between a hole and a button, the hand rest or another motif.
constexpr double steg = 3.5;

QPointF polar(QPointF mitte, double radius, double winkelGrad) {
    return mitte + QPointF{radius * std::cos(winkelGrad * grad), radius * std::sin(winkelGrad * grad)};
}

QPainterPath kreis(QPointF m, double r) {
    QPainterPath p;
    p.addEllipse(m, r, r);
    return p;
}

// A slot with round ends from a to b.
QPainterPath schlitz(QPointF a, QPointF b, double breite) {
    QPainterPath linie(a);
    linie.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(breite);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(linie);
}

// A drop: round end of radius r at `rund`, pointed end at `spitze`. Its sides touch the round end where
// the radius stands square to the line from the tip.
QPainterPath tropfen(QPointF spitze, QPointF rund, double r) {
    const QPointF d = spitze - rund;
    const double alpha = std::acos(std::min(1.0, r / std::hypot(d.x(), d.y())));
    const double start = std::atan2(d.y(), d.x()) + alpha;
    QPainterPath p(spitze);
    p.lineTo(rund + QPointF{r * std::cos(start), r * std::sin(start)});
    // Qt's arcs count degrees counter-clockwise with y up; ours run with y down.
    const QRectF box(rund.x() - r, rund.y() - r, 2 * r, 2 * r);
    p.arcTo(box, -start / grad, -(2 * std::numbers::pi - 2 * alpha) / grad);
    p.closeSubpath();
    return p;
}

// An arc-shaped slot around `mitte`.
QPainterPath bogenSchlitz(QPointF mitte, double radius, double vonGrad, double bisGrad, double breite) {
    QPainterPath linie(polar(mitte, radius, vonGrad));
    const QRectF box(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius);
    linie.arcTo(box, -vonGrad, -(bisGrad - vonGrad));
    QPainterPathStroker s;
    s.setWidth(breite);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(linie);
}

// How far p is from everything that must stay solid except the plate's edge.
double abstandZuTeilen(const Aufbau& a, QPointF p) {
    double frei = 1e9;
    for (const QPointF& k : a.knoepfe) {
        frei = std::min(frei, std::hypot(p.x() - k.x(), p.y() - k.y()) - a.lochRadius - steg);
    }
    if (a.luftknopf) {
        const QPointF d = p - *a.luftknopf;
        frei = std::min(frei, std::hypot(d.x(), d.y()) - a.luftknopfRadius - a.luftknopfKragen - steg);
    }
    frei = std::min(frei, abstandZurStrecke(p, a.auflageOben, a.auflageUnten) - a.auflageBreite / 2 - steg);
    constexpr int stuecke = 24;
    for (int i = 0; i < stuecke; ++i) {
        const QPointF s0 = riemenPunkt(a, static_cast<double>(i) / stuecke);
        const QPointF s1 = riemenPunkt(a, static_cast<double>(i + 1) / stuecke);
        frei = std::min(frei, abstandZurStrecke(p, s0, s1) - a.riemenBreite / 2 - steg);
    }
    return frei;
}

void rosetteSaegen(const Aufbau& a, QPainterPath& loecher) {
    const QPointF m = a.rosette;
    loecher.addPath(kreis(m, 3.2));
    constexpr int blaetter = 8;
    for (int i = 0; i < blaetter; ++i) {
        const double w = i * 360.0 / blaetter - 90;
        loecher.addPath(tropfen(polar(m, 6.5, w), polar(m, 14.0, w), 3.3));
        loecher.addPath(kreis(polar(m, 13.5, w + 180.0 / blaetter), 1.4));
    }
    constexpr int boegen = 12;
    for (int i = 0; i < boegen; ++i) {
        const double von = i * 360.0 / boegen + 5;
        loecher.addPath(bogenSchlitz(m, 22.5, von, von + 20, 3.6));
    }
}

// Slots and dots in a row along each side of the plate, where nothing else stands.
void randSaegen(const Aufbau& a, QPainterPath& loecher) {
    const double seite = 2 * a.randlochApothem * std::tan(30 * grad);
    constexpr double teilung = 12.5;
    constexpr double schlitzLaenge = 7.0;
    const int anzahl = static_cast<int>(std::floor((seite - 10) / teilung));
    for (int k = 0; k < 6; ++k) {
        const double w = 60 * k * grad;
        const QPointF normale{std::cos(w), std::sin(w)};
        const QPointF laengs{-normale.y(), normale.x()};
        const QPointF fuss = a.mitte + normale * a.randlochApothem;
        for (int i = 0; i <= anzahl; ++i) {
            const double s = (i - anzahl / 2.0) * teilung;
            const QPointF p = fuss + laengs * s;
            if (i % 2 == 0) {
                if (abstandZuTeilen(a, p) > schlitzLaenge / 2 + 1.5) {
                    loecher.addPath(schlitz(p - laengs * (schlitzLaenge / 2 - 1),
                                            p + laengs * (schlitzLaenge / 2 - 1), 2.6));
                }
            } else if (abstandZuTeilen(a, p) > 1.8) {
                loecher.addPath(kreis(p, 1.4));
            }
        }
    }
}

// Rings of drops and small flowers around the rosette, as far out as the plate goes. A motif is sawn whole
// or not at all, so where the buttons and the hand rest cover the pattern it simply stops.
void ringeSaegen(const Aufbau& a, QPainterPath& loecher) {
    constexpr double ringAbstand = 12.0;
    constexpr double motivAbstand = 12.5;
    constexpr double motivRadius = 5.2;
    const double innen = a.randlochApothem - 5.0;
    for (int ring = 0; ring < 12; ++ring) {
        const double radius = a.rosettenRadius + steg + motivRadius + ring * ringAbstand;
        const int anzahl = static_cast<int>(std::lround(2 * std::numbers::pi * radius / motivAbstand));
        for (int i = 0; i < anzahl; ++i) {
            const double w = (i + (ring % 2 != 0 ? 0.5 : 0.0)) * 360.0 / anzahl;
            const QPointF p = polar(a.rosette, radius, w);
            if (abstandZuTeilen(a, p) < motivRadius || sechseckAbstand(p, a.mitte, innen) > -motivRadius) {
                continue;
            }
            if (ring % 2 == 0) {
                loecher.addPath(tropfen(polar(a.rosette, radius - motivRadius, w),
                                        polar(a.rosette, radius + motivRadius - 2.4, w), 2.4));
            } else {
                for (int blatt = 0; blatt < 4; ++blatt) {
                    const double b = w + 45 + 90 * blatt;
                    loecher.addPath(tropfen(polar(p, 0.8, b), polar(p, 3.5, b), 1.65));
                }
            }
        }
    }
}

} // namespace

QPainterPath laubsaegeLoecher(const Aufbau& a) {
    QPainterPath loecher;
    loecher.setFillRule(Qt::WindingFill);
    rosetteSaegen(a, loecher);
    randSaegen(a, loecher);
    ringeSaegen(a, loecher);
    return loecher;
}

} // namespace konzertina::bilder
