// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Button mnemonics as plain typed letters: while a button has the focus, typing the letter marked by "&"
// in a caption presses that button, in either case. Qt itself only knows Alt + letter.

#include <QChar>
#include <QStringView>

namespace konzertina {

// The character after the "&" of a caption, in lower case; a null QChar when the caption has none.
// "&&" is a literal ampersand and marks nothing.
QChar kuerzelVon(QStringView beschriftung);

// Whether the typed text is the one character that the caption marks, in either case.
bool trifftKuerzel(QStringView getippt, QStringView beschriftung);

} // namespace konzertina
