// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The close glyph on "&Beenden" and "&zurück": a dark X like the style's own, drawn as vectors at whatever
// size and pixel ratio the button asks for, so it stays crisp as the windows zoom. The style's standard
// close icon looks much the same, but Qt first looks it up in the icon theme, which means parsing the
// theme's index while the program starts.

#include <QIcon>

namespace konzertina {

QIcon schliessSymbol();

} // namespace konzertina
