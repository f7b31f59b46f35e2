// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frame a window manager puts round a window, learnt before the window is shown.

#include <QMargins>
#include <optional>

class QWidget;

namespace konzertina {

// On X11 under a window manager that answers the freedesktop.org request for it: the widths of the frame
// the window manager would give the hidden top-level `fenster` if it were mapped now. Creates its native
// window if need be, as showing it would anyway. Nothing on other platforms, or when the window manager
// does not offer that request or does not answer within a short time.
std::optional<QMargins> rahmenErfragen(QWidget& fenster);

} // namespace konzertina
