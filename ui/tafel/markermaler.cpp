// SPDX-License-Identifier: GPL-3.0-or-later

#include "markermaler.h"

#include "farben.h"
#include "knopfkarte.h"
#include "markerbeschriftung.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace konzertina {

namespace {

// Puts back what the drawing below changes when its scope ends: cheaper than QPainter::save() and
// restore(), which copy the whole state, and a lit marker's label is drawn on every repaint.
class Zurueck {
public:
    explicit Zurueck(QPainter& p)
        : p_(p), transformation_(p.worldTransform()), stift_(p.pen()), pinsel_(p.brush()),
          geglaettet_(p.testRenderHint(QPainter::Antialiasing)) {}
    Zurueck(const Zurueck&) = delete;
    Zurueck& operator=(const Zurueck&) = delete;
    ~Zurueck() {
        p_.setRenderHint(QPainter::Antialiasing, geglaettet_);
        p_.setWorldTransform(transformation_);
        p_.setPen(stift_);
        p_.setBrush(pinsel_);
    }

private:
    QPainter& p_;
    QTransform transformation_;
    QPen stift_;
    QBrush pinsel_;
    bool geglaettet_;
};

// From the pixels of `rechteck` to marker units, antialiased. Zoomed, the marker's edges round to whole
// pixels each, so it may be a pixel wider than high. The circle takes its centre from each direction's own
// size, which keeps it over its button, but one scale for both, which keeps it round.
void inMarkerEinheiten(QPainter& p, const QRect& rechteck) {
    p.setRenderHint(QPainter::Antialiasing);
    const double waagerecht = rechteck.width() / double(markerKante);
    const double senkrecht = rechteck.height() / double(markerKante);
    const double gemeinsam = (waagerecht + senkrecht) / 2;
    p.translate(rechteck.x() + kreisMitte * waagerecht, rechteck.y() + kreisMitte * senkrecht);
    p.scale(gemeinsam, gemeinsam);
    p.translate(-kreisMitte, -kreisMitte);
}

} // namespace

// The text box is filled with the marker's colour, in marker units like the circle, so that at every
// zoom it covers exactly the box that was chosen to fit inside the circle.
void markerGrundMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QString& text) {
    const Zurueck zurueck(p);
    inMarkerEinheiten(p, rechteck);
    const QColor grund = alsQColor(farbe);
    p.setPen(QPen(Qt::black, kreisUmriss));
    p.setBrush(grund);
    // The outline centred on the rim's inner half, so the circle covers exactly kreisKante units across.
    constexpr double halberUmriss = kreisUmriss / 2.0;
    p.drawEllipse(QRectF(halberUmriss, halberUmriss, kreisKante - kreisUmriss, kreisKante - kreisUmriss));
    p.fillRect(beschriftungsKasten(QFontMetrics(p.font()), text), grund);
}

// The text is black or white, whichever reads on the colour: white on blue.
void markerTextMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QString& text) {
    const Zurueck zurueck(p);
    inMarkerEinheiten(p, rechteck);
    const QFontMetrics fm(p.font());
    const QRect kasten = beschriftungsKasten(fm, text);
    p.setPen(schriftFarbeAuf(alsQColor(farbe)));
    p.drawText(QPoint(kasten.x(), kasten.y() + fm.ascent()), text);
}

void markerMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QString& text) {
    markerGrundMalen(p, rechteck, farbe, text);
    markerTextMalen(p, rechteck, farbe, text);
}

} // namespace konzertina
