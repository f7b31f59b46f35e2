// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrumentfokus.h"

#include "KnopfNeu.h"
#include "fokusring.h"
#include "knopfnachbarn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QToolTip>
#include <optional>

namespace konzertina {

namespace {

std::optional<TPfeil> pfeil(int taste) {
    switch (taste) {
    case Qt::Key_Up:
        return TPfeil::Hoch;
    case Qt::Key_Down:
        return TPfeil::Runter;
    case Qt::Key_Left:
        return TPfeil::Links;
    case Qt::Key_Right:
        return TPfeil::Rechts;
    default:
        return std::nullopt;
    }
}

bool ohneZusatz(const QKeyEvent& k) {
    return !(k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TInstrumentFokus::TInstrumentFokus(QScrollArea& fenster, const std::array<TKnopfNeu*, anzahlMarker>& knoepfe,
                                   Antwort antwort)
    : QObject(&fenster), fenster_(fenster), knoepfe_(knoepfe), antwort_(std::move(antwort)),
      zuletzt_(ersterMarkerImInstrument) {
    for (TKnopfNeu* knopf : knoepfe_) {
        if (marker(knopf->index()).art == MarkerArt::Instrument) {
            knopf->installEventFilter(this);
            TFokusRing::rundZeigen(*knopf);
        }
    }
    // Wherever the focus is in the window; a drag of the root label, which takes the keyboard, keeps it.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), &fenster);
    connect(f6, &QShortcut::activated, this, &TInstrumentFokus::umschalten);
}

TKnopfNeu* TInstrumentFokus::fokussiert() const {
    auto* knopf = qobject_cast<TKnopfNeu*>(QApplication::focusWidget());
    return knopf && knoepfe_[static_cast<std::size_t>(knopf->index())] == knopf &&
                   marker(knopf->index()).art == MarkerArt::Instrument
               ? knopf
               : nullptr;
}

void TInstrumentFokus::umschalten() {
    if (fokussiert()) {
        zurueck();
        return;
    }
    herkunft_ = QApplication::focusWidget();
    betreten(zuletzt_);
}

void TInstrumentFokus::betreten(int index) {
    TKnopfNeu* knopf = knoepfe_[static_cast<std::size_t>(index)];
    // Markers take the focus only from here: not by Tab, nor by a click, which would take it off the
    // buttons and their mnemonics.
    knopf->setFocus(Qt::OtherFocusReason);
}

bool TInstrumentFokus::zurueck() {
    if (!herkunft_) {
        return false;
    }
    herkunft_->setFocus(Qt::OtherFocusReason);
    fenster_.ensureWidgetVisible(herkunft_);
    return true;
}

void TInstrumentFokus::fragen(TKnopfNeu& knopf) {
    // Lit, the marker shows its note already and offers no tooltip.
    if (!knopf.toolTip().isEmpty()) {
        QToolTip::showText(knopf.mapToGlobal(knopf.rect().center()), knopf.toolTip(), &knopf, knopf.rect());
    }
    antwort_(knopf.index());
}

bool TInstrumentFokus::eventFilter(QObject* objekt, QEvent* event) {
    auto* knopf = qobject_cast<TKnopfNeu*>(objekt);
    if (!knopf) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        zuletzt_ = knopf->index();
        fenster_.ensureWidgetVisible(knopf);
        return false;
    case QEvent::KeyPress: {
        const auto& k = *static_cast<QKeyEvent*>(event);
        if (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) {
            // On through the tab order from where the focus came from.
            if (!zurueck()) {
                return false;
            }
            QKeyEvent weiter(k.type(), k.key(), k.modifiers(), k.text());
            QCoreApplication::sendEvent(herkunft_, &weiter);
            return true;
        }
        if (!ohneZusatz(k)) {
            return false;
        }
        if (const auto p = pfeil(k.key())) {
            if (const auto ziel = markerDaneben(knopf->index(), *p)) {
                betreten(*ziel);
            }
            return true; // at the edge too: the window would scroll instead
        }
        return k.key() == Qt::Key_Space; // answered when it comes up
    }
    case QEvent::KeyRelease: {
        const auto& k = *static_cast<QKeyEvent*>(event);
        // Shown as the key comes up: where Qt hides tooltips at key events (on macOS), the key's own release
        // would take it away again.
        if (k.key() == Qt::Key_Space && ohneZusatz(k) && !k.isAutoRepeat()) {
            fragen(*knopf);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace konzertina
