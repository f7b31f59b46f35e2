// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomfenster.h"

#include "farben.h"
#include "fenstergrund.h"
#include "fensterrahmen.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace konzertina {

namespace {

// 4:1 apart, where a slider wants 3:1 against its track.
const QColor rollSpur(0xE6, 0xE6, 0xE6);
const QColor rollSchieber(0x70, 0x70, 0x70);

// The application's style with the track and the slider of a scroll bar in their own colours. Fusion
// draws both from the palette's button colour, a light and a slightly darker shade of one grey, so that no
// palette sets them apart; the arrows stay the style's own.
class TRollStil final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(element, option, painter, widget);
        if (element != CC_ScrollBar) {
            return;
        }
        painter->save();
        painter->fillRect(subControlRect(element, option, SC_ScrollBarGroove, widget), rollSpur);
        const QRect schieber = subControlRect(element, option, SC_ScrollBarSlider, widget);
        painter->fillRect(schieber, rollSchieber);
        painter->setPen(rollSchieber.darker(130));
        painter->drawRect(schieber.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

QStyle* rollStil() {
    static QPointer<TRollStil> stil;
    if (!stil) {
        stil = new TRollStil;
        stil->setParent(qApp);
    }
    return stil;
}

} // namespace

void rollleistenFaerben(QAbstractScrollArea& flaeche) {
    for (QScrollBar* leiste : {flaeche.horizontalScrollBar(), flaeche.verticalScrollBar()}) {
        leiste->setStyle(rollStil());
    }
}

TZoomFenster::TZoomFenster(const QRect& belegt, const std::optional<QRect>& geometrie, Anordnung anordnung,
                           QWidget* parent)
    : QScrollArea(parent), belegt_(belegt), groesseBekannt_(geometrie.has_value()),
      aufschieben_(anordnung == Anordnung::vorDemMalen) {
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
    // Built for the size the window manager is expected to give it once maximised (see vorhersage_).
    if (normal_ && groesseBekannt_) {
        vorhersage_ = size();
    }
    normalGrenzenNehmen();
    setWindowState(Qt::WindowMaximized);
}

// The size of the window's own area, the place of its frame's corner, as the user sees them.
// Qt places a window that has been shown before by its own area, which it reckons from the frame it knew
// last. For a window put away while maximised, that is the frame of a maximised window, whose border the
// window manager may leave off: shown again, the frame would stand off its corner by that border, and the
// window manager would keep that place as the one to return to. Where the window manager tells which frame
// it would give the window now, the window is moved by the difference. A window never shown has no frame
// yet, and Qt hands the window manager the frame's corner itself.
void TZoomFenster::normalGrenzenNehmen() {
    if (!normal_) {
        return;
    }
    resize(normal_->size());
    move(normal_->topLeft());
    const auto bekannt = [this] { return geometry().topLeft() - frameGeometry().topLeft(); };
    if (isHidden() && !bekannt().isNull()) {
        if (const auto rahmen = rahmenErfragen(*this)) {
            move(normal_->topLeft() + QPoint(rahmen->left(), rahmen->top()) - bekannt());
        }
    }
}

// The window manager keeps, as the bounds to restore, the bounds a window has when it is mapped. A window
// hidden while maximised still has the whole work area; shown again like that, it could never be
// un-maximised. So it goes back to its normal bounds before it is mapped, as when it first opened, and the
// window manager maximises it again.
// The window shows its maroon from the moment it is mapped, before its first frame.
void TZoomFenster::setVisible(bool sichtbar) {
    if (sichtbar && isHidden() && windowState().testFlag(Qt::WindowMaximized)) {
        // Shown again, it is most likely maximised to the size it had.
        if (normal_ && groesseBekannt_ && size() != normal_->size()) {
            vorhersage_ = size();
        }
        normalGrenzenNehmen();
    }
    if (sichtbar && isWindow()) {
        fenstergrundSetzen(*this, kastanienbraun);
    }
    QScrollArea::setVisible(sichtbar);
    // Shown or put away by the program, the window goes with the state it has.
    wieder_ = {};
    if (sichtbar && isWindow()) {
        zustandBeobachten();
    }
}

// The minimise button of Qt's own title bar (drawn on Wayland where the compositor leaves title bars to its
// clients: GNOME, Weston) sets the window's state to minimised alone, dropping the maximised state. Qt 6.4
// asks the compositor to un-maximise the window before it minimises it, so that the compositor brings it
// back at its designed size, scrolling; Qt 6.8 leaves the compositor's state alone. Both report the window
// un-maximised at once, and "Hilfe ?" would show the guide again like that.
//
// A window minimised so while maximised asks to be maximised again where it is reported neither maximised
// nor minimised, until it is back on the screen. Qt sends only what differs from the last configure it has
// applied. At Qt's own report, the first, that is nothing: only Qt's state is put right, at once, so that
// the widget stays maximised. At the compositor's answer to Qt 6.4's un-maximise, the request reaches the
// compositor, which maximises the window while it is minimised; it goes once the window has handed over its
// frame at the designed size, which Qt paints right after the report: a compositor (mutter) keeps the size
// a window has when it is maximised as the one to return to. Once asked, the window waits for a configure
// that names the maximised state before it asks again: a compositor that refused would answer un-maximised
// for ever. A configure that the compositor sent before the un-maximise may be applied after it, and
// changes nothing here.
//
// A window manager's minimising keeps the maximised state beneath, and is left alone.
void TZoomFenster::zustandBeobachten() {
    QWindow* griff = windowHandle();
    if (!griff || griff == beobachtet_) {
        return;
    }
    beobachtet_ = griff;
    griff->installEventFilter(this);
    connect(griff, &QWindow::windowStateChanged, this, [this](Qt::WindowState zustand) {
        // The widget still holds the state from before; the program's own minimising goes through it.
        if (zustand == Qt::WindowMinimized && isMaximized() &&
            !beobachtet_->windowStates().testFlag(Qt::WindowMaximized)) {
            wieder_ = {.aktiv = true, .eigeneMeldungAussteht = true};
        }
    });
    // Back on the screen once it is active again after it lost the activation to the minimising.
    connect(griff, &QWindow::activeChanged, this, [this] {
        if (!beobachtet_->isActive()) {
            wieder_.deaktiviert = true;
        } else if (wieder_.deaktiviert) {
            wieder_ = {};
        }
    });
}

bool TZoomFenster::eventFilter(QObject* objekt, QEvent* event) {
    // The size the window is first shown at is its own, whatever was expected; laid out for it before
    // it paints.
    if (objekt == beobachtet_ && event->type() == QEvent::Expose) {
        if (vorhersage_) {
            vorhersage_.reset();
            flaecheAnpassen();
        }
        anordnungNachholen();
    }
    if (wieder_.aktiv && objekt == beobachtet_ && event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates gemeldet = beobachtet_->windowStates();
        if (gemeldet.testFlag(Qt::WindowMaximized)) {
            wieder_.angefragt = false;
        } else if (!gemeldet.testFlag(Qt::WindowMinimized)) {
            if (wieder_.eigeneMeldungAussteht) {
                wieder_.eigeneMeldungAussteht = false;
                // On the window itself, before the widget learns of the report.
                beobachtet_->setWindowStates(Qt::WindowMaximized);
            } else if (!wieder_.angefragt) {
                wieder_.angefragt = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (wieder_.aktiv && beobachtet_ &&
                            !beobachtet_->windowStates().testFlag(Qt::WindowMaximized)) {
                            beobachtet_->setWindowStates(Qt::WindowMaximized);
                        }
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    return QScrollArea::eventFilter(objekt, event);
}

QSize TZoomFenster::ansichtsFlaeche() const {
    if (vorhersage_) {
        return *vorhersage_ - (size() - maximumViewportSize());
    }
    return maximumViewportSize();
}

Ansicht TZoomFenster::ersteAnsicht() const {
    if (groesseBekannt_) {
        return ansichtFuer(belegt_, ansichtsFlaeche());
    }
    return ansichtBei(belegt_, 1.0, QSize(mindestRand(0), mindestRand(0)));
}

void TZoomFenster::anordnen(const Ansicht& ansicht) {
    ansicht_ = ansicht;
    if (aufschieben_) {
        aufgeschoben_ = true;
        return;
    }
    widget()->setFixedSize(ansicht.groesse);
    ansichtAnwenden(ansicht);
}

void TZoomFenster::anordnungNachholen() {
    aufschieben_ = false;
    if (aufgeschoben_) {
        aufgeschoben_ = false;
        anordnen(ansicht_);
    }
}

// The window paints at an expose event of its window (see eventFilter()) or at the update request that
// follows update() or the updates being enabled again.
bool TZoomFenster::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        anordnungNachholen();
    }
    return QScrollArea::event(event);
}

void TZoomFenster::anGroesseAnpassen() {
    const Ansicht ansicht = ansichtFuer(belegt_, ansichtsFlaeche());
    if (ansicht != ansicht_) {
        anordnen(ansicht);
    }
}

// The zoom follows the whole client area, not what the scroll bars leave of it: the zoom decides whether
// there are scroll bars, and taking them into account would let them switch each other on and off.
// QScrollArea measures its need for scroll bars in the area they leave, so it would keep bars it had
// once the frame fits; where the frame fits the whole area, they are switched off here.
void TZoomFenster::flaecheAnpassen() {
    anGroesseAnpassen();
    const QSize flaeche = ansichtsFlaeche();
    const bool passt =
        flaeche.width() >= ansicht_.groesse.width() && flaeche.height() >= ansicht_.groesse.height();
    const Qt::ScrollBarPolicy rollen = passt ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(rollen);
    setVerticalScrollBarPolicy(rollen);
}

// A size other than its normal bounds' is the window manager's answer, expected or not.
void TZoomFenster::resizeEvent(QResizeEvent* event) {
    if (vorhersage_ && normal_ && size() != normal_->size()) {
        vorhersage_.reset();
    }
    flaecheAnpassen();
    QScrollArea::resizeEvent(event);
}

} // namespace konzertina
