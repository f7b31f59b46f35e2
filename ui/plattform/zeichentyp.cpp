// SPDX-License-Identifier: GPL-3.0-or-later

#include "zeichentyp.h"

#include <clocale>
#include <langinfo.h>
#include <optional>
#include <strings.h>

namespace konzertina {

namespace {

// The categories besides LC_CTYPE that LC_ALL stands for, as glibc has them.
constexpr const char* andereKategorien[] = {
    "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY",       "LC_NUMERIC",     "LC_TIME",      "LC_ADDRESS",
    "LC_NAME",    "LC_PAPER",    "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_TELEPHONE",
};

bool istUtf8(const std::string& zeichensatz) {
    return strcasecmp(zeichensatz.c_str(), "UTF-8") == 0 || strcasecmp(zeichensatz.c_str(), "utf8") == 0;
}

// The character set of the locale's character type; nothing where the machine has no such locale. The
// process's own character type is put back after the look. (newlocale() would leave it alone, but glibc's
// does not free the search path it builds where LOCPATH is set, which the sanitizer build reports.)
std::optional<std::string> zeichensatz(const std::string& name) {
    const std::string bisher = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, name.c_str()) == nullptr) {
        return std::nullopt;
    }
    std::string satz = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, bisher.c_str());
    return satz;
}

} // namespace

std::vector<std::string> utf8Zeichentyp(const Umgebung& umgebung) {
    const auto alle = gesetzt(umgebung, "LC_ALL");
    const std::string jetzt =
        alle.value_or(gesetzt(umgebung, "LC_CTYPE").value_or(gesetzt(umgebung, "LANG").value_or("C")));
    const auto satz = zeichensatz(jetzt);
    if (!satz || istUtf8(*satz)) {
        return {};
    }
    // Qt's own choice: the language and region without their character set and variant, in UTF-8, or
    // else the C locale's.
    const std::string sprache = jetzt.substr(0, jetzt.find_first_of(".@"));
    std::string neu;
    for (const std::string& kandidat : {sprache + ".UTF-8", std::string("C.UTF-8"), std::string("C.utf8")}) {
        const auto s = zeichensatz(kandidat);
        if (s && istUtf8(*s)) {
            neu = kandidat;
            break;
        }
    }
    if (neu.empty()) {
        return {};
    }
    std::vector<std::string> eintraege;
    if (alle) {
        eintraege.emplace_back("LC_ALL=");
        for (const char* kategorie : andereKategorien) {
            eintraege.push_back(std::string(kategorie) + '=' + *alle);
        }
    }
    eintraege.push_back("LC_CTYPE=" + neu);
    return eintraege;
}

void utf8ZeichentypSetzen() {
    umgebungSetzen(utf8Zeichentyp(prozessUmgebung));
}

} // namespace konzertina
