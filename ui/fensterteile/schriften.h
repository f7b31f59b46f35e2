// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts of both windows. The layout was drawn for a small 8-point sans-serif; DejaVu Sans at a fixed
// pixel size gives the same layout on every machine. Where a caption's box is narrower than DejaVu's
// letters, the face is narrowed a little, there only, so that every caption fits its control.

#include <QFont>
#include <QMargins>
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

// The largest of `schrift` and its narrower and smaller forms in which each of `texte` leaves at least
// `rand` pixels free on either side in a field `breite` wide: narrowed first, to three quarters of its
// width at most, then smaller, by up to a fifth.
QFont schriftMitRand(const QFont& schrift, const QStringList& texte, int breite, int rand);

// The application's font, for whatever Qt draws by itself (its menus, the guide's first empty document):
// the windows' face at full width, at the size of `vorgabe`, Qt's own choice.
QFont anwendungsSchrift(const QFont& vorgabe);

// How the guide's text is set in its box: the font, and where the text starts.
struct AnleitungsSatz {
    QFont schrift;
    // Left and top: the lines stand in the middle of the box, the empty lines at the end left out of the
    // reckoning, and the text runs on from there to the box's right and bottom edges.
    QMargins raender;
};

// The guide's text in a box whose inside is `flaeche`: the window's font at this zoom, made smaller by up
// to a tenth where that lets all of `zeilen` show without wrapping or scrolling and with at least half a
// line of margin on every side.
AnleitungsSatz anleitungSetzen(double faktor, QSize flaeche, const QStringList& zeilen);

} // namespace konzertina
