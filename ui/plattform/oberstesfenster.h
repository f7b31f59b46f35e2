// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which window lies on top of the screen at a point: a drop counts only where the user saw the program's
// own window under the pointer, not where another window covers it.

#include <QPoint>
#include <functional>

class QWidget;

namespace konzertina {

// The program's top-level widget that is the topmost window at a global position; nullptr where another
// program's window, or none, lies on top there.
using FensterAm = std::function<const QWidget*(QPoint global)>;

// The window system's answer. On X11 the server's stacking decides, other programs' windows included.
// Elsewhere Qt's lookup sees only the program's own windows, and not how they are stacked; there the active
// window counts as the top one wherever it lies, and other programs' windows go unseen.
const QWidget* oberstesFenster(QPoint global);

} // namespace konzertina
