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

QPointF unskaliert(QPointF p, double faktor) {
    return p / faktor;
}

double passenderFaktor(QSize flaeche) {
    const double faktor = std::min(double(flaeche.width()) / inhaltGroesse.width(),
                                   double(flaeche.height()) / inhaltGroesse.height());
    return std::max(1.0, faktor);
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
