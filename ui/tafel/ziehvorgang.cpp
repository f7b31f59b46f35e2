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

QPoint globalVon(const QEvent* event) {
    return static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
}

} // namespace

TZiehvorgang::TZiehvorgang(QWidget& quelle, Ziel zielBei)
    : QObject(&quelle), quelle_(quelle), zielBei_(std::move(zielBei)) {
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
    zielOrt_.reset();
    // Anything that takes the window away from the user ends the drag too.
    quelle_.window()->installEventFilter(this);
    quelle_.grabMouse();
    quelle_.grabKeyboard();
    const std::optional<TGrundton> z = ziel(global);
    QGuiApplication::setOverrideCursor(QCursor(zeiger(z.has_value())));
    zielMelden(z);
}

void TZiehvorgang::abbrechen() {
    beenden(std::nullopt);
}

std::optional<TGrundton> TZiehvorgang::ziel(QPoint global) {
    const Zeigerort ort{global, quelle_.mapFromGlobal(global)};
    if (ort != zielOrt_) {
        zielOrt_ = ort;
        ziel_ = fensterAm_(global) == quelle_.window() ? zielBei_(global) : std::nullopt;
    }
    return ziel_;
}

void TZiehvorgang::ueber(QPoint global) {
    const std::optional<TGrundton> z = ziel(global);
    QGuiApplication::changeOverrideCursor(QCursor(zeiger(z.has_value())));
    zielMelden(z);
}

void TZiehvorgang::zielMelden(std::optional<TGrundton> z) {
    if (z != gemeldet_) {
        gemeldet_ = z;
        Q_EMIT zielGewechselt(z);
    }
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
    const std::optional<TGrundton> abgelegt = ablage ? ziel(*ablage) : std::nullopt;
    zielMelden(std::nullopt);
    Q_EMIT beendet(abgelegt);
}

bool TZiehvorgang::eventFilter(QObject* objekt, QEvent* event) {
    if (!laeuft_) {
        if (objekt == &quelle_ && event->type() == QEvent::MouseButtonPress &&
            static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
            beginnen(globalVon(event));
            return true;
        }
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
        ueber(globalVon(event));
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
            beenden(globalVon(event));
        }
        return true;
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
