// SPDX-License-Identifier: GPL-3.0-or-later

#include "KnopfNeu.h"

#include "knopfkarte.h"
#include "knopfliste.h"
#include "markermaler.h"
#include "meldungen.h"
#include "schriften.h"
#include "texte.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <cmath>

namespace konzertina {

TKnopfNeu::TKnopfNeu(int index, QWidget* parent)
    : QWidget(parent), index_(index), TonText(alsQString(marker(index).tonText)),
      Farbe(marker(index).farbe()), Hinweis(alsQString(marker(index).hinweis())) {
    // The label keeps its size when the window's font is zoomed: the painter scales it with the marker.
    // The owner gives a font in which its labels fit the circle; the narrowed face fits the usual ones.
    setFont(schmaleSchrift());
    resize(markerKante, markerKante);
    setObjectName(alsQString(marker(index).name));
    tooltipAbgleichen();
    // Dark, it draws nothing: Qt then sends it no paint event at all when the picture beneath it, or a
    // neighbour it overlaps, is repainted.
    setUpdatesEnabled(false);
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
    const qreal verhaeltnis = devicePixelRatioF();
    if (verhaeltnis != std::floor(verhaeltnis)) {
        markerMalen(p, rect(), Farbe, TonText);
        return;
    }
    if (kreis_.isNull() || kreis_.devicePixelRatio() != verhaeltnis ||
        kreis_.deviceIndependentSize() != QSizeF(size())) {
        kreis_ = QPixmap(size() * verhaeltnis);
        kreis_.setDevicePixelRatio(verhaeltnis);
        kreis_.fill(Qt::transparent);
        QPainter bild(&kreis_);
        bild.setFont(font());
        markerGrundMalen(bild, rect(), Farbe, TonText);
    }
    p.drawPixmap(0, 0, kreis_);
    markerTextMalen(p, rect(), Farbe, TonText);
}

} // namespace konzertina
