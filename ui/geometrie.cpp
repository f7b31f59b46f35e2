// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometrie.h"

#include "notenspalte.h"

#include <algorithm>
#include <cmath>

namespace konzertina {

namespace {

int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

// Half-open, like pixels: a row 20 high holds y = top to top + 19.99..., and the next row starts there.
bool enthaelt(const QRect& r, QPointF p) {
    return r.x() <= p.x() && p.x() < r.x() + r.width() && r.y() <= p.y() && p.y() < r.y() + r.height();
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

QPointF unskaliert(QPointF p, double faktor) {
    return p / faktor;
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

QRect hauptfensterBelegt() {
    QRect belegt;
    for (TBild bild : alleBilder) {
        belegt |= bildRechteck(bild);
    }
    for (int i = 0; i < anzahlMarker; ++i) {
        belegt |= markerRechteck(marker(i));
    }
    for (int zeile = 0; zeile < anzahlZeilen; ++zeile) {
        belegt |= zeilenRechteck(zeile);
    }
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        belegt |= balkenRechteck(balkenOben(grundtonAusHalbton(k)));
    }
    belegt |= balkenRechteck(balkenStartOben);
    for (const Steuerplatz& p : hauptfensterPlaetze) {
        belegt |= p.rechteck;
    }
    return belegt;
}

QRect hilfefensterBelegt() {
    QRect belegt;
    for (const Steuerplatz& p : hilfefensterPlaetze) {
        belegt |= p.rechteck;
    }
    return belegt;
}

QRect labelImBalken(const QRect& label, int balkenOben, double faktor) {
    const QRect balken = balkenRechteck(balkenOben);
    return skaliert(label.translated(balken.topLeft()), faktor)
        .translated(-skaliert(balken, faktor).topLeft());
}

QRect bildRechteck(TBild bild) {
    return rechteck(daten(bild).pos, {bildKante, bildKante});
}

QRect markerRechteck(const Marker& m) {
    return rechteck(m.pos, {markerKante, markerKante});
}

QRect zeilenRechteck(int zeile) {
    return rechteck({zeilenLinks, zeilenOben(zeile)}, zeilenGroesse);
}

QRect balkenRechteck(int oben) {
    return rechteck({balkenLinks, oben}, balkenGroesse);
}

QRect labelRechteck(const BalkenLabel& label) {
    return {balkenLabelLinks, label.oben, balkenLabelBreite, label.hoehe};
}

std::optional<int> zeileBei(QPointF punkt) {
    for (int zeile = 0; zeile < anzahlZeilen; ++zeile) {
        if (enthaelt(zeilenRechteck(zeile), punkt)) {
            return zeile;
        }
    }
    return std::nullopt;
}

std::optional<TGrundton> grundtonZielBei(QPointF punkt) {
    const auto zeile = zeileBei(punkt);
    return zeile ? grundtonBeimAblegen(*zeile) : std::nullopt;
}

} // namespace konzertina
