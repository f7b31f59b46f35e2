// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window system shows of a window before the program has painted it.

class QColor;
class QWidget;

namespace konzertina {

// On X11: the server fills the top-level window with `farbe` wherever the program has not painted yet, as
// soon as the window is mapped and again whenever it is resized, instead of leaving what lay below it or
// the window's old, cropped content. Creates the window if need be; does nothing on other platforms, where
// a window appears only with its first frame.
void fenstergrundSetzen(QWidget& fenster, const QColor& farbe);

} // namespace konzertina
