#include "inhalt.h"

#include "geometrie.h"
#include "knopfkarte.h"

#include <QPaintEvent>
#include <QPainter>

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

void TInhalt::setQuellbild(TSeite seite, const QImage& bild) {
    quellbilder_[seitenIndex(seite)] = bild;
    update();
}

const QImage& TInhalt::quellbild(TSeite seite) const {
    return quellbilder_[seitenIndex(seite)];
}

void TInhalt::setFaktor(double faktor) {
    if (faktor_ == faktor) {
        return;
    }
    faktor_ = faktor;
    update();
}

void TInhalt::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (TBild bild : alleBilder) {
        if (event->rect().intersects(skaliert(bildRechteck(bild), faktor_))) {
            bildZeichnen(p, bild);
        }
    }
}

void TInhalt::bildZeichnen(QPainter& p, TBild bild) const {
    const QImage& quelle = quellbild(daten(bild).seite);
    if (!quelle.isNull()) {
        p.drawImage(skaliert(bildRechteck(bild), faktor_), quelle);
    }
}

} // namespace konzertina
