// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C library's character set (LC_CTYPE) in which Xlib reads the texts Qt hands it. Qt passes them in
// UTF-8 whatever the locale, and Xlib encodes the ICCCM's window title (WM_NAME) from the locale's
// character set: under the C locale, which a shell without LANG has (a fresh system, a service, a
// container), it took "Töne" byte by byte for the Latin-1 "TÃ¶ne", and every window list and tool that
// reads WM_NAME (xdotool's search among them) showed that.

namespace konzertina {

// Switches LC_CTYPE to UTF-8 where the environment's locale has another character set: the same language
// in UTF-8 where that locale exists, otherwise C.UTF-8. The other categories stay as the environment says.
// Qt 6.8 (Debian 13) does the same itself while it builds the application object; Qt 6.4 (Debian 12)
// leaves LC_CTYPE as the environment says. Call it once the application object exists, whose constructor
// sets the locale from the environment, and before the first window, while no other thread reads the
// locale.
void zeichensatzUtf8();

} // namespace konzertina
