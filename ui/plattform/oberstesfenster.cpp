// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberstesfenster.h"

#include <QApplication>
#include <QWidget>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// Qt's xcb platform asks the X server which window is at the point, descending through the stacking order,
// so a window manager's frames and other programs' windows are seen. Qt's default lookup, which the
// offscreen platform and Wayland use, walks the program's own windows in the order they were made, whatever
// lies in front: with the help window open behind the main window it names the help window.
bool stapelVomFenstersystem() {
    return QGuiApplication::platformName() == u"xcb"_s;
}

} // namespace

const QWidget* oberstesFenster(QPoint global) {
    const QWidget* oben = QApplication::topLevelAt(global);
    if (stapelVomFenstersystem()) {
        return oben;
    }
    const QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv->frameGeometry().contains(global)) {
        return aktiv;
    }
    return oben;
}

} // namespace konzertina
