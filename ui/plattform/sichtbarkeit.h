// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether any of a window can be seen at this moment, as the X server stacks the windows.

#include <optional>

class QWidget;

namespace konzertina {

// On X11: whether some of the top-level window's own area lies on the screen, not covered by a window
// stacked above it, another program's included; false where it is not mapped. Nothing on other platforms,
// where a client does not learn how windows are stacked.
std::optional<bool> xTeilweiseSichtbar(const QWidget& fenster);

} // namespace konzertina
