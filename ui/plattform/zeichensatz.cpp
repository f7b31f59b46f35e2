// SPDX-License-Identifier: GPL-3.0-or-later

#include "zeichensatz.h"

#include <algorithm>
#include <clocale>
#include <langinfo.h>
#include <string>
#include <strings.h>

namespace konzertina {

void zeichensatzUtf8() {
    const char* satz = nl_langinfo(CODESET);
    if (::strcasecmp(satz, "UTF-8") == 0 || ::strcasecmp(satz, "utf8") == 0) {
        return;
    }
    // "de_DE.ISO-8859-15@euro" gives "de_DE"; "C" stays "C".
    std::string sprache = std::setlocale(LC_CTYPE, nullptr);
    sprache.resize(std::min(sprache.find_first_of(".@"), sprache.size()));
    for (const std::string& name : {sprache + ".UTF-8", std::string("C.UTF-8"), std::string("C.utf8")}) {
        if (std::setlocale(LC_CTYPE, name.c_str())) {
            return;
        }
    }
}

} // namespace konzertina
