// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomfenster.h"

#include "farben.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace konzertina {

namespace {

const QColor rollSpur(0xE6, 0xE6, 0xE6);
const QColor rollSchieber(0x8C, 0x8C, 0x8C);

} // namespace

void rollleistenFaerben(QAbstractScrollArea& flaeche) {
    for (QScrollBar* leiste : {flaeche.horizontalScrollBar(), flaeche.verticalScrollBar()}) {
        QPalette palette = leiste->palette();
        palette.setColor(QPalette::Window, rollSpur);
        palette.setColor(QPalette::Base, rollSpur);
        palette.setColor(QPalette::Button, rollSchieber);
        leiste->setPalette(palette);
    }
}

TZoomFenster::TZoomFenster(const QRect& belegt, const std::optional<QRect>& geometrie, QWidget* parent)
    : QScrollArea(parent), belegt_(belegt), groesseBekannt_(geometrie.has_value()) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    faerben(this, QPalette::Window, kastanienbraun);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    rollleistenFaerben(*this);
    // The frame stands in the middle of the maroon; one too large for the window scrolls from its
    // top-left corner.
    setAlignment(Qt::AlignCenter);
    if (geometrie) {
        setGeometry(*geometrie);
    }
}

void TZoomFenster::maximiertOeffnen(const std::optional<QRect>& normal) {
    normal_ = normal;
    normalGrenzenNehmen();
    setWindowState(Qt::WindowMaximized);
}

// The size of the window's own area, the place of its frame's corner, as the user sees them.
void TZoomFenster::normalGrenzenNehmen() {
    if (normal_) {
        resize(normal_->size());
        move(normal_->topLeft());
    }
}

// The window manager keeps, as the bounds to restore, the bounds a window has when it is mapped. A window
// hidden while maximised still has the whole work area; shown again like that, it could never be
// un-maximised. So it goes back to its normal bounds before it is mapped, as when it first opened, and the
// window manager maximises it again.
void TZoomFenster::setVisible(bool sichtbar) {
    if (sichtbar && isHidden() && windowState().testFlag(Qt::WindowMaximized)) {
        normalGrenzenNehmen();
    }
    QScrollArea::setVisible(sichtbar);
}

Ansicht TZoomFenster::ersteAnsicht() const {
    if (groesseBekannt_) {
        return ansichtFuer(belegt_, maximumViewportSize());
    }
    return ansichtBei(belegt_, 1.0, QSize(mindestRand(0), mindestRand(0)));
}

void TZoomFenster::anordnen(const Ansicht& ansicht) {
    ansicht_ = ansicht;
    widget()->setFixedSize(ansicht.groesse);
    ansichtAnwenden(ansicht);
}

void TZoomFenster::anGroesseAnpassen() {
    const Ansicht ansicht = ansichtFuer(belegt_, maximumViewportSize());
    if (ansicht != ansicht_) {
        anordnen(ansicht);
    }
}

// The zoom follows the whole client area, not what the scroll bars leave of it: the zoom decides whether
// there are scroll bars, and taking them into account would let them switch each other on and off.
// QScrollArea measures its need for scroll bars in the area they leave, so it would keep bars it had
// once the frame fits; where the frame fits the whole area, they are switched off here.
void TZoomFenster::resizeEvent(QResizeEvent* event) {
    anGroesseAnpassen();
    const QSize flaeche = maximumViewportSize();
    const bool passt =
        flaeche.width() >= ansicht_.groesse.width() && flaeche.height() >= ansicht_.groesse.height();
    const Qt::ScrollBarPolicy rollen = passt ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(rollen);
    setVerticalScrollBarPolicy(rollen);
    QScrollArea::resizeEvent(event);
}

} // namespace konzertina
