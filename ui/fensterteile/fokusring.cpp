// SPDX-License-Identifier: GPL-3.0-or-later

#include "fokusring.h"

#include "ansicht.h"
#include "band.h"
#include "farben.h"
#include "zoomfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// Below this contrast the dark band merges with the ground: black on the black panel. Maroon, at 1.9:1,
// sets it off.
constexpr double verschmilzt = 1.5;
// What a light band needs against the ground.
constexpr double mindestKontrast = 3.0;

// Set on the controls that get a round ring.
constexpr char rundMarke[] = "konzertinaRunderFokusring";

} // namespace

void TFokusRing::rundZeigen(QWidget& w) {
    w.setProperty(rundMarke, true);
}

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
    QWidget* knopf =
        neu && (qobject_cast<QAbstractButton*>(neu) || neu->property(rundMarke).toBool()) ? neu : nullptr;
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
    const int rand = rund() ? rundRand() : 0;
    setGeometry(QRect(knopf_->mapTo(parentWidget(), QPoint(0, 0)), knopf_->size())
                    .adjusted(-rand, -rand, rand, rand));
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

// Beyond a side lies a filled panel, the frame, or another button: one that overlaps this button shows its
// light face there, since the ring covers its outline; one that only touches it borders the ring with its
// dark outline, and the ground behind it decides.
QColor TFokusRing::grundBei(QPoint punkt) const {
    QWidget* flaeche = parentWidget();
    for (QWidget* w = flaeche->childAt(punkt); w && w != flaeche; w = w->parentWidget()) {
        if (qobject_cast<QAbstractButton*>(w)) {
            if (QRect(w->mapTo(flaeche, QPoint(0, 0)), w->size()).intersects(geometry())) {
                return w->palette().color(QPalette::Button);
            }
        } else if (w->autoFillBackground()) {
            return w->palette().color(w->backgroundRole());
        }
    }
    return flaeche->palette().color(QPalette::Window);
}

TFokusRing::Seite TFokusRing::seite(QPoint jenseits, double faktor) const {
    const QColor grund = grundBei(jenseits);
    const QColor farbe =
        kontrast(fokusAussenFarbe, grund) >= mindestKontrast ? fokusAussenFarbe : fokusAussenFarbeAufHell;
    const bool breit = kontrast(fokusInnenFarbe, grund) < verschmilzt;
    return {farbe, kantenBreite(breit ? fokusInnenBreite : fokusAussenBreite, faktor)};
}

bool TFokusRing::rund() const {
    return knopf_ && knopf_->property(rundMarke).toBool();
}

// Both bands and a pixel to spare, beyond the control's edge. Over a photograph the light band is as wide
// as the dark one: a thin line would vanish in the picture's own light spots.
int TFokusRing::rundRand() const {
    return kantenBreite(2 * fokusInnenBreite, faktor()) + 1;
}

// Centred on the control, the dark band from the rim of the circle it draws when lit, one unit narrower
// than itself, and the light band beyond.
void TFokusRing::rundZeichnen(QPainter& p) const {
    const double f = faktor();
    const QRectF innen = QRectF(rect()).adjusted(rundRand(), rundRand(), -rundRand(), -rundRand());
    const double kreis = (std::min(innen.width(), innen.height()) - f) / 2;
    const double breite = kantenBreite(fokusInnenBreite, f);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QPointF mitte = innen.center() - QPointF(f, f) / 2;
    p.setPen(QPen(fokusInnenFarbe, breite));
    p.drawEllipse(mitte, kreis + breite / 2, kreis + breite / 2);
    p.setPen(QPen(fokusAussenFarbe, breite));
    p.drawEllipse(mitte, kreis + 1.5 * breite, kreis + 1.5 * breite);
}

// Each side's light band by the ground beyond the middle of the side, then the dark band inside them.
void TFokusRing::paintEvent(QPaintEvent* /*event*/) {
    if (!knopf_) {
        return;
    }
    QPainter p(this);
    if (rund()) {
        rundZeichnen(p);
        return;
    }
    const double f = faktor();
    const QRect r = geometry();
    const QPoint mitte = r.center();
    const Seite oben = seite({mitte.x(), r.top() - 1}, f);
    const Seite unten = seite({mitte.x(), r.bottom() + 1}, f);
    const Seite links = seite({r.left() - 1, mitte.y()}, f);
    const Seite rechts = seite({r.right() + 1, mitte.y()}, f);
    const QRect a = rect();
    p.fillRect(QRect(a.left(), a.top(), a.width(), oben.breite), oben.farbe);
    p.fillRect(QRect(a.left(), a.bottom() - unten.breite + 1, a.width(), unten.breite), unten.farbe);
    const int hoehe = a.height() - oben.breite - unten.breite;
    p.fillRect(QRect(a.left(), a.top() + oben.breite, links.breite, hoehe), links.farbe);
    p.fillRect(QRect(a.right() - rechts.breite + 1, a.top() + oben.breite, rechts.breite, hoehe),
               rechts.farbe);
    const QRect innen = a.adjusted(links.breite, oben.breite, -rechts.breite, -unten.breite);
    bandZeichnen(p, innen, kantenBreite(fokusInnenBreite, f), fokusInnenFarbe);
}

} // namespace konzertina
