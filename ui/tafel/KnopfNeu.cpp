// SPDX-License-Identifier: GPL-3.0-or-later

#include "KnopfNeu.h"

#include "farben.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "markerbeschriftung.h"
#include "meldungen.h"
#include "schriften.h"
#include "texte.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <cmath>

namespace konzertina {

TKnopfNeu::TKnopfNeu(int index, QWidget* parent) : QWidget(parent), index_(index) {
    // The label keeps its size when the window's font is zoomed: the painter scales it with the marker.
    // The owner gives a font in which its labels fit the circle; the narrowed face fits the usual ones.
    setFont(schmaleSchrift());
    resize(markerKante, markerKante);
    const Marker& m = marker(index);
    setObjectName(alsQString(m.name));
    setTonText(alsQString(m.tonText));
    setFarbe(m.farbe());
    setHinweis(alsQString(m.hinweis()));
    // Dark, it draws nothing: Qt then sends it no paint event at all when the picture beneath it, or a
    // neighbour it overlaps, is repainted.
    setUpdatesEnabled(false);
}

void TKnopfNeu::setTonText(const QString& text) {
    TonText = text;
    kreis_ = {};
}

void TKnopfNeu::setFarbe(TFarbe farbe) {
    Farbe = farbe;
    kreis_ = {};
}

void TKnopfNeu::setSehen(bool sehen) {
    if (Sehen == sehen) {
        return;
    }
    Sehen = sehen;
    setUpdatesEnabled(sehen);
    tooltipAbgleichen();
    angehaktMelden(this);
    // A button of the instrument is named by its note only while lit.
    if (marker(index_).art == MarkerArt::Instrument) {
        nameMelden(this);
    }
}

void TKnopfNeu::setHinweis(const QString& hinweis) {
    if (Hinweis == hinweis) {
        return;
    }
    Hinweis = hinweis;
    tooltipAbgleichen();
}

// The tooltip follows the shown flag at once, not only when the marker is next painted: a marker switched
// while scrolled out of view must not keep a stale tooltip.
// A tooltip still up with this label, asked for by hovering or by space, goes when the marker lights: all
// markers of a note light together, and a lit one offers nothing.
void TKnopfNeu::tooltipAbgleichen() {
    setToolTip(Sehen ? QString() : Hinweis);
    if (Sehen && !Hinweis.isEmpty() && QToolTip::isVisible() && QToolTip::text() == Hinweis) {
        QToolTip::hideText();
    }
}

void TKnopfNeu::changeEvent(QEvent* event) {
    if (event->type() != QEvent::FontChange) {
        QWidget::changeEvent(event);
    } else {
        kreis_ = {};
    }
}

// A lit marker's circle and label box look the same every time at one size: drawn once into a picture
// of its own, they are then only copied, which makes lighting a note several times cheaper. The text is
// drawn directly, as on any widget: on a picture with a transparent ground Qt blends glyphs without the
// gamma correction it uses on the window, and thinner strokes would read worse. At a fractional pixel ratio
// the marker's edges fall on no whole pixel, so all of it is drawn directly: a copy would be resampled.
void TKnopfNeu::paintEvent(QPaintEvent* /*event*/) {
    if (!Sehen) {
        return; // dark: the picture beneath shows through
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal verhaeltnis = devicePixelRatioF();
    if (verhaeltnis != std::floor(verhaeltnis)) {
        inMarkerEinheiten(p);
        kreisZeichnen(p);
        kastenFuellen(p);
        textZeichnen(p);
        return;
    }
    if (kreis_.isNull() || kreis_.devicePixelRatio() != verhaeltnis ||
        kreis_.deviceIndependentSize() != QSizeF(size())) {
        kreis_ = QPixmap(size() * verhaeltnis);
        kreis_.setDevicePixelRatio(verhaeltnis);
        kreis_.fill(Qt::transparent);
        QPainter bild(&kreis_);
        bild.setRenderHint(QPainter::Antialiasing);
        inMarkerEinheiten(bild);
        kreisZeichnen(bild);
        kastenFuellen(bild);
    }
    p.drawPixmap(0, 0, kreis_);
    inMarkerEinheiten(p);
    textZeichnen(p);
}

// Zoomed, the marker's edges round to whole pixels each, so it may be a pixel wider than high. The circle
// takes its centre from each direction's own size, which keeps it over its button, but one scale for both,
// which keeps it round.
void TKnopfNeu::inMarkerEinheiten(QPainter& p) const {
    const double waagerecht = width() / double(markerKante);
    const double senkrecht = height() / double(markerKante);
    const double gemeinsam = (waagerecht + senkrecht) / 2;
    p.translate(kreisMitte * waagerecht, kreisMitte * senkrecht);
    p.scale(gemeinsam, gemeinsam);
    p.translate(-kreisMitte, -kreisMitte);
}

void TKnopfNeu::kreisZeichnen(QPainter& p) const {
    p.setPen(QPen(Qt::black, kreisUmriss));
    p.setBrush(alsQColor(Farbe));
    // The outline centred on the rim's inner half, so the circle covers exactly kreisKante units across.
    constexpr double halberUmriss = kreisUmriss / 2.0;
    p.drawEllipse(QRectF(halberUmriss, halberUmriss, kreisKante - kreisUmriss, kreisKante - kreisUmriss));
}

// The text box is filled with the marker's colour, in marker units like the circle, so that at every
// zoom it covers exactly the box that was chosen to fit inside the circle. The text is black or white,
// whichever reads on the colour: white on blue.
void TKnopfNeu::kastenFuellen(QPainter& p) const {
    p.fillRect(beschriftungsKasten(QFontMetrics(font()), TonText), alsQColor(Farbe));
}

void TKnopfNeu::textZeichnen(QPainter& p) const {
    const QFontMetrics fm(font());
    const QRect kasten = beschriftungsKasten(fm, TonText);
    p.setPen(schriftFarbeAuf(alsQColor(Farbe)));
    p.drawText(QPoint(kasten.x(), kasten.y() + fm.ascent()), TonText);
}

} // namespace konzertina
