// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmoffen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace konzertina::bench {

void plattformWaehlen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

std::unique_ptr<TProgramm> programmOeffnen() {
    stilSetzen();
    auto programm = std::make_unique<TProgramm>();
    programm->starten();
    if (!QTest::qWaitForWindowActive(&programm->form1())) {
        return nullptr;
    }
    // Whatever the first frames left pending is not part of any measurement.
    QCoreApplication::processEvents();
    return programm;
}

void tasteSenden(QEvent::Type art, const QString& text, Qt::Key taste, Qt::KeyboardModifiers mods) {
    QKeyEvent k(art, taste, mods, text);
    QApplication::sendEvent(QApplication::focusWidget(), &k);
}

void klicken(QWidget* knopf) {
    const QPointF mitte = QRectF(knopf->rect()).center();
    const QPointF global = knopf->mapToGlobal(mitte);
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(knopf, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(knopf, &los);
}

} // namespace konzertina::bench
