// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt needs a UTF-8 character type (LC_CTYPE), and takes the locale from the environment when the
// application object is built. Where the environment gives another, as the C locale of a session without
// LANG does, Qt switches the character type to UTF-8 itself, the same language's if the machine has it,
// otherwise C.UTF-8: Qt 6.4 (Debian 12) quietly, Qt 6.8 (Debian 13) with four English lines on standard
// error. The program makes that same choice before the application object exists, in the environment Qt
// reads, so that Qt finds UTF-8 and has nothing to say; every other category (messages, numbers, dates,
// sorting) stays as the environment set it.

#include "anzeige.h"

#include <string>
#include <vector>

namespace konzertina {

// "NAME=value" entries for the environment, an empty value for a variable to remove: none where the
// character type the environment gives is UTF-8 already, or where the machine has no such locale (Qt then
// says so, rightly); otherwise the UTF-8 character type in LC_CTYPE, and, where LC_ALL stood above every
// category, its value for each other category on its own instead. Each locale is looked at by setting the
// process's character type to it for a moment: only while no other thread reads it.
std::vector<std::string> utf8Zeichentyp(const Umgebung& umgebung);

// Puts them into this process's environment; before the application object exists.
void utf8ZeichentypSetzen();

} // namespace konzertina
