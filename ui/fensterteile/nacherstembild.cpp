// SPDX-License-Identifier: GPL-3.0-or-later

#include "nacherstembild.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace konzertina {

TNachErstemBild::TNachErstemBild(QWidget& fenster, std::function<void()> aktion)
    : aktion_(std::move(aktion)) {
    QWindow* fensterDesSystems = fenster.windowHandle();
    if (fensterDesSystems->isExposed()) {
        QMetaObject::invokeMethod(this, aktion_, Qt::QueuedConnection);
    } else {
        fensterDesSystems->installEventFilter(this);
    }
}

// A window's widgets are painted and the frame handed to the window system while the expose event is
// handled; a call queued now runs right after that.
bool TNachErstemBild::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(objekt)->isExposed()) {
        objekt->removeEventFilter(this);
        QMetaObject::invokeMethod(this, aktion_, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objekt, event);
}

} // namespace konzertina
