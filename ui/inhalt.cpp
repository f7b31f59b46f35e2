// SPDX-License-Identifier: GPL-3.0-or-later

#include "inhalt.h"

#include "knopfkarte.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace konzertina {

namespace {

std::size_t seitenIndex(TSeite seite) {
    return seite == TSeite::Links ? 0 : 1;
}

} // namespace

TInhalt::TInhalt(QWidget* parent) : QWidget(parent) {
    // The window's maroon shows between the pictures and controls.
    setAutoFillBackground(true);
}

TInhalt::Ende& TInhalt::ende(TSeite seite) {
    return enden_[seitenIndex(seite)];
}

void TInhalt::setBildlader(Bildlader lader) {
    lader_ = std::move(lader);
    for (Ende& e : enden_) {
        e.fuer = {};
        e.gezeigt = {};
    }
    update();
}

void TInhalt::setQuellbild(TSeite seite, const QImage& bild) {
    ende(seite) = {bild, {}, {}};
    update();
}

void TInhalt::setAnsicht(const Ansicht& ansicht) {
    if (ansicht_ == ansicht) {
        return;
    }
    ansicht_ = ansicht;
    update();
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
        const QSize geraetePixel(static_cast<int>(std::lround(ziel.width() * pixelVerhaeltnis)),
                                 static_cast<int>(std::lround(ziel.height() * pixelVerhaeltnis)));
        const QImage& gezeigt = gezeigtesBild(daten(bild).seite, geraetePixel);
        if (!gezeigt.isNull()) {
            p.drawImage(ziel, gezeigt);
        }
    }
}

const QImage& TInhalt::gezeigtesBild(TSeite seite, QSize geraetePixel) {
    Ende& e = ende(seite);
    if (e.fuer == geraetePixel) {
        return e.gezeigt;
    }
    QImage quelle;
    if (e.fest) {
        quelle = *e.fest;
    } else if (lader_) {
        quelle = lader_(seite, geraetePixel);
    }
    e.fuer = geraetePixel;
    e.gezeigt = quelle.isNull()
                    ? QImage()
                    : quelle.scaled(geraetePixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return e.gezeigt;
}

} // namespace konzertina
