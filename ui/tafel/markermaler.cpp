// SPDX-License-Identifier: GPL-3.0-or-later

#include "markermaler.h"

#include "farben.h"
#include "knopfkarte.h"
#include "markerbeschriftung.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace konzertina {

namespace {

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
void markerGrundMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QFont& schrift,
                      const QString& text) {
    p.save();
    inMarkerEinheiten(p, rechteck);
    const QColor grund = alsQColor(farbe);
    p.setPen(QPen(Qt::black, kreisUmriss));
    p.setBrush(grund);
    // The outline centred on the rim's inner half, so the circle covers exactly kreisKante units across.
    constexpr double halberUmriss = kreisUmriss / 2.0;
    p.drawEllipse(QRectF(halberUmriss, halberUmriss, kreisKante - kreisUmriss, kreisKante - kreisUmriss));
    p.fillRect(beschriftungsKasten(QFontMetrics(schrift), text), grund);
    p.restore();
}

// The text is black or white, whichever reads on the colour: white on blue.
void markerTextMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QFont& schrift,
                     const QString& text) {
    p.save();
    inMarkerEinheiten(p, rechteck);
    const QFontMetrics fm(schrift);
    const QRect kasten = beschriftungsKasten(fm, text);
    p.setFont(schrift);
    p.setPen(schriftFarbeAuf(alsQColor(farbe)));
    p.drawText(QPoint(kasten.x(), kasten.y() + fm.ascent()), text);
    p.restore();
}

void markerMalen(QPainter& p, const QRect& rechteck, TFarbe farbe, const QFont& schrift,
                 const QString& text) {
    markerGrundMalen(p, rechteck, farbe, schrift, text);
    markerTextMalen(p, rechteck, farbe, schrift, text);
}

} // namespace konzertina
