// SPDX-License-Identifier: GPL-3.0-or-later

#include "malenbeisicht.h"

#include "sichtbarkeit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace konzertina {

// Qt's X11 platform (6.4 and 6.8 alike) counts a window as exposed whenever it is mapped, covered or not,
// and passes on every expose event of the server, which names only parts that come into view, as well as
// one of its own for the whole window whenever the window is mapped, and when it shrinks. While the
// window's updates are disabled, Qt paints nothing on an expose event and the server's background shows.
// Enabled in the filter, before the event reaches the window, the expose event itself paints the whole
// window and hands it to the server.
//
// A window that was in view before: a window manager that places windows side by side rather than on top
// of each other leaves it in view, and no expose event is still to come.
TMalenBeiSicht::TMalenBeiSicht(QWidget& fenster) : fenster_(&fenster), griff_(fenster.windowHandle()) {
    if (fenster.updatesEnabled() || xTeilweiseSichtbar(fenster).value_or(true)) {
        freigeben();
        return;
    }
    fenster.installEventFilter(this);
    if (griff_) {
        griff_->installEventFilter(this);
    }
}

void TMalenBeiSicht::freigeben() {
    if (griff_) {
        griff_->removeEventFilter(this);
    }
    if (fenster_) {
        fenster_->removeEventFilter(this);
        fenster_->setUpdatesEnabled(true);
    }
    griff_ = nullptr;
    fenster_ = nullptr;
}

bool TMalenBeiSicht::eventFilter(QObject* objekt, QEvent* event) {
    const bool gesehen = objekt == griff_ && event->type() == QEvent::Expose && griff_->isExposed();
    const bool aktiviert = objekt == fenster_ && event->type() == QEvent::WindowActivate;
    if (gesehen || aktiviert) {
        freigeben();
    }
    return QObject::eventFilter(objekt, event);
}

} // namespace konzertina
