// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frame a window manager puts round a window, learnt before the window is shown.

#include <QMargins>
#include <future>
#include <optional>

class QWidget;

namespace konzertina {

// On X11 under a window manager that answers the freedesktop.org request for it: the widths of the frame
// the window manager would give the hidden top-level `fenster` if it were mapped now. Creates its native
// window if need be, as showing it would anyway. Nothing on other platforms, or when the window manager
// does not offer that request or does not answer within a short time.
std::optional<QMargins> rahmenErfragen(QWidget& fenster);

// The same for a maximised top-level window of the program's, before any is made: what the window
// manager would leave of its work area to such a window is that area less these widths. Nothing where
// rahmenErfragen() would give nothing. The question is asked on a thread of its own where one can be
// started, otherwise when the answer is first wanted; needs the application object.
std::future<std::optional<QMargins>> maximiertenRahmenAnfragen();

} // namespace konzertina
