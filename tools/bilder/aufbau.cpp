// SPDX-License-Identifier: GPL-3.0-or-later

#include "aufbau.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace konzertina::bilder {

namespace {

constexpr double grad = std::numbers::pi / 180.0;

// The cubic of the strap's middle line reaches three quarters of its control points' offset.
constexpr double bogenZuKontrolle = 4.0 / 3.0;

double laenge(QPointF p) {
    return std::hypot(p.x(), p.y());
}

} // namespace

Aufbau aufbauFuer(TSeite seite, std::span<const PunktF> knopfMitten) {
    const bool links = seite == TSeite::Links;
    // The right-hand end mirrors the left about the middle of the square.
    const auto x = [links](double xLinks) { return links ? xLinks : bildKante - xLinks; };

    Aufbau a;
    a.seite = seite;
    a.mitte = {bildKante / 2.0, bildKante / 2.0};
    a.rahmenApothem = 102;
    a.platteApothem = 95;
    a.einlageApothem = 90.5;
    a.randlochApothem = 85;

    // Button centres are not passed through `x`, so the caller must supply those of this very end,
    // already in the stretched square.
    for (const PunktF& k : knopfMitten) {
        a.knoepfe.emplace_back(k.x, k.y);
    }
    // Neighbouring buttons stand as close as 20 pixels, centre to centre, in the stretched square.
    a.knopfRadius = 8.7;
    // Two holes 20 pixels apart take up 2 * 9.7 = 19.4 between their centres, so a larger radius
    // would soon make them overlap.
    a.lochRadius = 9.7;
    if (!links) {
        // Given directly in right-hand coordinates; on the left end the optional stays empty.
        a.luftknopf = QPointF{158, 55};
        a.luftknopfRadius = 8.2;
        a.luftknopfKragen = 1.8;
    }

    a.auflageOben = {x(117), 47};
    a.auflageUnten = {x(117), 203};
    a.auflageBreite = 15;

    a.riemenOben = {x(117), 55};
    a.riemenUnten = {x(117), 195};
    // An offset rather than a position, so mirroring flips its sign instead of going through `x`.
    a.riemenBogen = links ? 17 : -17;
    a.riemenBreite = 20;

    a.rosette = {x(181), 126};
    a.rosettenRadius = 27.5;
    return a;
}

// Cubic Bézier whose control points share one sideways offset. On the left end that is 17 * 4/3 =
// 22.67; at t = 0.5 they weigh 3/8 each, giving 117 + 17 = 134.
QPointF riemenPunkt(const Aufbau& a, double t) {
    const QPointF bogen{a.riemenBogen * bogenZuKontrolle, 0};
    const QPointF p0 = a.riemenOben;
    const QPointF p3 = a.riemenUnten;
    const QPointF p1 = p0 + (p3 - p0) * 0.25 + bogen;
    const QPointF p2 = p0 + (p3 - p0) * 0.75 + bogen;
    const double s = 1.0 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

// Turns the tangent, taken from a difference quotient, by a quarter: straight down (0, 1) becomes
// (-1, 0). Clamping makes the difference one-sided at the strap's ends. The strap must have some
// length, or `l` is zero.
QPointF riemenNormale(const Aufbau& a, double t) {
    constexpr double h = 1e-3;
    const QPointF d = riemenPunkt(a, std::min(1.0, t + h)) - riemenPunkt(a, std::max(0.0, t - h));
    const double l = laenge(d);
    return {-d.y() / l, d.x() / l};
}

QPainterPath sechseck(QPointF mitte, double apothem, double eckRadius) {
    const double r = apothem / std::cos(30 * grad);
    QPointF ecken[6];
    for (int k = 0; k < 6; ++k) {
        const double w = (-90 + 60 * k) * grad;
        ecken[k] = mitte + QPointF{r * std::cos(w), r * std::sin(w)};
    }
    QPainterPath pfad;
    for (int k = 0; k < 6; ++k) {
        const QPointF e = ecken[k];
        const QPointF vor = ecken[(k + 5) % 6];
        const QPointF nach = ecken[(k + 1) % 6];
        // `eckRadius` is the length cut off each side at the corner, not a circle's radius; beyond
        // half a side, neighbouring curves would cross over. With 0, `ein` and `aus` both fall on
        // the corner.
        const QPointF ein = e + (vor - e) * (eckRadius / laenge(vor - e));
        const QPointF aus = e + (nach - e) * (eckRadius / laenge(nach - e));
        if (k == 0) {
            pfad.moveTo(ein);
        } else {
            pfad.lineTo(ein);
        }
        pfad.quadTo(e, aus);
    }
    pfad.closeSubpath();
    return pfad;
}

// The largest projection onto the six side normals decides. Beyond a corner this measures to a
// side's extended line: 10 above the top corner yields 8.66.
double sechseckAbstand(QPointF p, QPointF mitte, double apothem) {
    const QPointF d = p - mitte;
    double weitester = -1e9;
    for (int k = 0; k < 6; ++k) {
        const double w = 60 * k * grad;
        weitester = std::max(weitester, d.x() * std::cos(w) + d.y() * std::sin(w));
    }
    return weitester - apothem;
}

double abstandZurStrecke(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    // Clamping keeps the foot of the perpendicular on the segment; when `a` equals `b`, the
    // distance to `a` results.
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    return laenge(p - (a + ab * t));
}

} // namespace konzertina::bilder
