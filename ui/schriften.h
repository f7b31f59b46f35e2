// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts of both windows. The layout was drawn for a small 8-point sans-serif; DejaVu Sans at a fixed
// pixel size, narrowed a little, gives the same layout on every machine and lets every caption fit its
// control.

#include <QFont>
#include <QSize>
#include <QStringList>

namespace konzertina {

// Buttons, labels, the guide text and the markers' labels.
QFont fensterSchrift(double faktor = 1.0);

// The large blue captions "> Druck <" and "< Zug >".
QFont panelSchrift(double faktor = 1.0);

// The application's font, for tooltips and whatever Qt draws by itself: the windows' narrowed face at the
// size of `vorgabe`, Qt's own choice. Then that face is the only one the program loads.
QFont anwendungsSchrift(const QFont& vorgabe);

// The guide's text: the window's font at this zoom, made smaller by up to a tenth where that lets all of
// `zeilen` show in `flaeche` (the text box less its frame and margins) without wrapping or scrolling.
QFont anleitungsSchrift(double faktor, QSize flaeche, const QStringList& zeilen);

} // namespace konzertina
