// SPDX-License-Identifier: GPL-3.0-or-later

#include "inhalt.h"

#include "anordnung.h"
#include "knopfkarte.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace konzertina {

TInhalt::TInhalt(QWidget* parent) : QWidget(parent) {
    // The window's maroon shows between the pictures and controls.
    setAutoFillBackground(true);
}

void TInhalt::setBildlader(TEndbilder::Bildlader lader) {
    endbilder_.setBildlader(std::move(lader));
    update();
}

void TInhalt::setAnsicht(const Ansicht& ansicht) {
    if (ansicht_ == ansicht) {
        return;
    }
    ansicht_ = ansicht;
    update();
    endbilder_.vorbereiten(ansicht_, devicePixelRatioF());
}

std::size_t TInhalt::bildBytes() const {
    return endbilder_.bildBytes();
}

namespace {

// The picture's own pixels of its end's copy (all of it, or all but the row or column by which the other
// picture of the end is larger), laid on whole device pixels: a copy, not a scaling. Drawn through the
// painter's pixel ratio instead, at a fractional ratio the area starts and ends inside a device pixel and
// Qt resamples the copy onto it: softer, and slower than the copy.
void bildKopieren(QPainter& p, const QImage& kopie, QRect ziel, QSize eigene, qreal pixelVerhaeltnis) {
    p.save();
    // At a fractional ratio the rounded corner and size may reach a device pixel past the area.
    p.setClipRect(ziel);
    p.scale(1 / pixelVerhaeltnis, 1 / pixelVerhaeltnis);
    const QPointF ecke(std::round(ziel.x() * pixelVerhaeltnis), std::round(ziel.y() * pixelVerhaeltnis));
    p.drawImage(ecke, kopie, QRectF(QPointF(0, 0), QSizeF(eigene)));
    p.restore();
}

} // namespace

void TInhalt::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal pixelVerhaeltnis = p.device()->devicePixelRatioF();
    const TEndbilder::Endgroessen groessen = TEndbilder::endgroessen(ansicht_, pixelVerhaeltnis);
    for (TBild bild : alleBilder) {
        const QRect ziel = ansicht_.abbilden(bildRechteck(bild));
        if (!event->region().intersects(ziel)) {
            continue;
        }
        const QImage& kopie = endbilder_.bild(daten(bild).seite, groessen);
        if (!kopie.isNull()) {
            bildKopieren(p, kopie, ziel, bildPixel(bild, ansicht_, pixelVerhaeltnis), pixelVerhaeltnis);
        }
    }
}

} // namespace konzertina
