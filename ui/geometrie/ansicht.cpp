// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansicht.h"

#include "anordnung.h"

#include <algorithm>
#include <cmath>

namespace konzertina {

namespace {

int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

// A point of the zoomed content frame back in unzoomed content coordinates.
QPointF unskaliert(QPointF p, double faktor) {
    return p / faktor;
}

} // namespace

QRect skaliert(const QRect& r, double faktor) {
    const int links = gerundet(r.x() * faktor);
    const int oben = gerundet(r.y() * faktor);
    const int rechts = gerundet((r.x() + r.width()) * faktor);
    const int unten = gerundet((r.y() + r.height()) * faktor);
    return {links, oben, rechts - links, unten - oben};
}

int kantenBreite(int breite, double faktor) {
    return std::max(1, gerundet(breite * faktor));
}

QPointF Ansicht::zurueck(QPointF p) const {
    return unskaliert(p - QPointF(versatz), faktor);
}

int mindestRand(int laenge) {
    constexpr int wenigstens = 4;
    constexpr double anteil = 0.01;
    return std::max(wenigstens, gerundet(laenge * anteil));
}

Ansicht ansichtBei(const QRect& belegt, double faktor, QSize rand) {
    const QRect gezoomt = skaliert(belegt, faktor);
    return {faktor, QPoint(rand.width(), rand.height()) - gezoomt.topLeft(), gezoomt.size() + 2 * rand};
}

Ansicht ansichtFuer(const QRect& belegt, QSize flaeche) {
    const QSize rand(mindestRand(flaeche.width()), mindestRand(flaeche.height()));
    const double faktor = std::min(double(flaeche.width() - 2 * rand.width()) / belegt.width(),
                                   double(flaeche.height() - 2 * rand.height()) / belegt.height());
    Ansicht ansicht = ansichtBei(belegt, std::max(1.0, faktor), rand);
    // Each edge rounds on its own, so the zoomed area may come out a pixel larger than the exact factor
    // promises; the margins give way by that pixel rather than the frame scrolling.
    if (faktor > 1.0) {
        ansicht.groesse = ansicht.groesse.boundedTo(flaeche);
    }
    return ansicht;
}

QRect labelImBalken(const QRect& label, int balkenOben, double faktor) {
    const QRect balken = balkenRechteck(balkenOben);
    return skaliert(label.translated(balken.topLeft()), faktor)
        .translated(-skaliert(balken, faktor).topLeft());
}

} // namespace konzertina
