// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The close glyph on "&Beenden" and "&zurück": a dark X like the style's own, drawn as vectors at whatever
// size and pixel ratio the button asks for, so it stays crisp as the windows zoom. The style's standard
// close icon looks much the same, but Qt first looks it up in the icon theme, which means parsing the
// theme's index while the program starts.

#include <QIcon>

class QAbstractButton;

namespace konzertina {

QIcon schliessSymbol();

// The glyph on `knopf` at the zoom `faktor`: the style's size for a button's icon, zoomed and rounded down,
// so that it never grows past the caption beside it.
void schliessSymbolZoomen(QAbstractButton& knopf, double faktor);

} // namespace konzertina
