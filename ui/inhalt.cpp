// SPDX-License-Identifier: GPL-3.0-or-later

#include "inhalt.h"

#include "anordnung.h"
#include "knopfkarte.h"

#include <QPaintEvent>
#include <QPainter>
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

void TInhalt::setQuellbild(TSeite seite, const QImage& bild) {
    endbilder_.setQuellbild(seite, bild);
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

void TInhalt::setFadenstarter(TEndbilder::Fadenstarter starter) {
    endbilder_.setFadenstarter(std::move(starter));
}

std::size_t TInhalt::bildBytes() const {
    return endbilder_.bildBytes();
}

void TInhalt::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal pixelVerhaeltnis = p.device()->devicePixelRatioF();
    for (TBild bild : alleBilder) {
        const QRect ziel = ansicht_.abbilden(bildRechteck(bild));
        if (!event->region().intersects(ziel)) {
            continue;
        }
        const QImage& kopie = endbilder_.bild(daten(bild).seite, ansicht_, pixelVerhaeltnis);
        if (!kopie.isNull()) {
            // The picture's own pixels of its end's copy: all of it, or all but the row or column by
            // which the other picture of the end is larger. A copy, not a scaling.
            const QSize eigene = bildPixel(bild, ansicht_, pixelVerhaeltnis);
            p.drawImage(QRectF(ziel), kopie, QRectF(QPointF(0, 0), QSizeF(eigene)));
        }
    }
}

} // namespace konzertina
