// SPDX-License-Identifier: GPL-3.0-or-later

#include "ziehvorgang.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace konzertina {

namespace {

Qt::CursorShape zeiger(bool annehmen) {
    return annehmen ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
}

} // namespace

TZiehvorgang::TZiehvorgang(QWidget& quelle, Ziel nimmtAn)
    : QObject(&quelle), quelle_(quelle), nimmtAn_(std::move(nimmtAn)) {
    quelle_.installEventFilter(this);
}

TZiehvorgang::~TZiehvorgang() {
    if (laeuft_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TZiehvorgang::beginnen(QPoint global) {
    if (laeuft_) {
        return;
    }
    laeuft_ = true;
    // Anything that takes the window away from the user ends the drag too.
    quelle_.window()->installEventFilter(this);
    quelle_.grabMouse();
    quelle_.grabKeyboard();
    QGuiApplication::setOverrideCursor(QCursor(zeiger(nimmtAn(global))));
}

void TZiehvorgang::abbrechen() {
    beenden(std::nullopt);
}

bool TZiehvorgang::obenAuf(QPoint global) const {
    return fensterAm_(global) == quelle_.window();
}

bool TZiehvorgang::nimmtAn(QPoint global) const {
    return obenAuf(global) && nimmtAn_(global);
}

void TZiehvorgang::ueber(QPoint global) {
    QGuiApplication::changeOverrideCursor(QCursor(zeiger(nimmtAn(global))));
}

void TZiehvorgang::beenden(std::optional<QPoint> ablage) {
    if (!laeuft_) {
        return;
    }
    laeuft_ = false;
    quelle_.window()->removeEventFilter(this);
    quelle_.releaseMouse();
    quelle_.releaseKeyboard();
    QGuiApplication::restoreOverrideCursor();
    if (ablage && obenAuf(*ablage)) {
        Q_EMIT losgelassen(*ablage);
    }
    Q_EMIT beendet();
}

bool TZiehvorgang::eventFilter(QObject* objekt, QEvent* event) {
    if (!laeuft_) {
        return false;
    }
    if (objekt != &quelle_) {
        switch (event->type()) {
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
        case QEvent::Close:
            abbrechen();
            break;
        default:
            break;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        ueber(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* maus = static_cast<QMouseEvent*>(event);
        if (maus->button() == Qt::LeftButton) {
            beenden(maus->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            abbrechen();
        }
        return true; // no typing while dragging
    case QEvent::ShortcutOverride:
        event->accept(); // keeps the buttons' Alt shortcuts quiet while dragging
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::Hide:
        abbrechen();
        return false;
    default:
        return false;
    }
}

} // namespace konzertina
