// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program as it starts, with its main window on screen and active, for the benchmarks that measure
// inside one process.

#include "programm.h"

#include <QEvent>
#include <QString>
#include <memory>

class QWidget;

namespace konzertina::bench {

// The platform the environment names; offscreen where there is no display. Before the application object.
void plattformWaehlen();

// Sets the style and opens both windows as the program does; null when the main window does not come up.
std::unique_ptr<TProgramm> programmOeffnen();

// A typed character's press or release, sent to the focused widget as the keyboard would.
void tasteSenden(QEvent::Type art, const QString& text, Qt::Key taste,
                 Qt::KeyboardModifiers mods = Qt::NoModifier);

// A left click in the middle of `knopf`: press and release, sent straight to it.
void klicken(QWidget* knopf);

} // namespace konzertina::bench
