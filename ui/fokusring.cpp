// SPDX-License-Identifier: GPL-3.0-or-later

#include "fokusring.h"

#include "ansicht.h"
#include "zoomfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// A band of this width just inside the rectangle's edge.
void bandZeichnen(QPainter& p, const QRect& r, int breite, const QColor& farbe) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), breite), farbe);
    p.fillRect(QRect(r.left(), r.bottom() - breite + 1, r.width(), breite), farbe);
    p.fillRect(QRect(r.left(), r.top() + breite, breite, r.height() - 2 * breite), farbe);
    p.fillRect(QRect(r.right() - breite + 1, r.top() + breite, breite, r.height() - 2 * breite), farbe);
}

} // namespace

TFokusRing::TFokusRing(QWidget* flaeche) : QFocusFrame(flaeche) {
    setObjectName(u"Fokusring"_s);
    hide();
    connect(qApp, &QApplication::focusChanged, this, &TFokusRing::fokusGewechselt);
}

double TFokusRing::faktor() const {
    const auto* fenster = qobject_cast<const TZoomFenster*>(window());
    return fenster ? fenster->faktor() : 1.0;
}

void TFokusRing::fokusGewechselt(QWidget* /*alt*/, QWidget* neu) {
    auto* knopf = qobject_cast<QAbstractButton*>(neu);
    if (knopf && !parentWidget()->isAncestorOf(knopf)) {
        knopf = nullptr;
    }
    if (knopf == knopf_) {
        return;
    }
    if (knopf_) {
        knopf_->removeEventFilter(this);
    }
    knopf_ = knopf;
    if (knopf_) {
        knopf_->installEventFilter(this);
    }
    folgen();
}

// Over the button, on top of everything else in the frame.
void TFokusRing::folgen() {
    if (!knopf_ || !knopf_->isVisible()) {
        hide();
        return;
    }
    setGeometry(QRect(knopf_->mapTo(parentWidget(), QPoint(0, 0)), knopf_->size()));
    raise();
    show();
    update();
}

// The zoom moves and resizes the button; the ring follows, with bands of the new width.
bool TFokusRing::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == knopf_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            folgen();
            break;
        default:
            break;
        }
        return false;
    }
    return QFocusFrame::eventFilter(objekt, event);
}

void TFokusRing::paintEvent(QPaintEvent* /*event*/) {
    if (!knopf_) {
        return;
    }
    QPainter p(this);
    const double f = faktor();
    const int aussen = kantenBreite(fokusAussenBreite, f);
    const int innen = kantenBreite(fokusInnenBreite, f);
    bandZeichnen(p, rect(), aussen, fokusAussenFarbe);
    bandZeichnen(p, rect().adjusted(aussen, aussen, -aussen, -aussen), innen, fokusInnenFarbe);
}

} // namespace konzertina
