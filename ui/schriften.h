// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts of both windows. The layout was drawn for a small 8-point sans-serif; DejaVu Sans at a fixed
// pixel size gives the same layout on every machine. Where a caption's box is narrower than DejaVu's
// letters, the face is narrowed a little, there only, so that every caption fits its control.

#include <QFont>
#include <QSize>
#include <QStringList>

namespace konzertina {

// Buttons, labels, the guide text and tooltips, at full width.
QFont fensterSchrift(double faktor = 1.0);

// Narrowed, for captions in boxes narrower than the face: the chord bar's labels ("Grundton" and
// "Moll-Terz" are wider than theirs at full width) and the markers' labels, whose fitting starts from it.
QFont schmaleSchrift(double faktor = 1.0);

// The large blue captions "> Druck <" and "< Zug >", narrowed to fit their panels.
QFont panelSchrift(double faktor = 1.0);

// The application's font, for whatever Qt draws by itself (its menus, the guide's first empty document):
// the windows' face at full width, at the size of `vorgabe`, Qt's own choice.
QFont anwendungsSchrift(const QFont& vorgabe);

// The guide's text: the window's font at this zoom, made smaller by up to a tenth where that lets all of
// `zeilen` show in `flaeche` (the text box less its frame and margins) without wrapping or scrolling.
QFont anleitungsSchrift(double faktor, QSize flaeche, const QStringList& zeilen);

} // namespace konzertina
