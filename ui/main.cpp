// SPDX-License-Identifier: GPL-3.0-or-later

#include "anzeige.h"
#include "programm.h"
#include "zeichentyp.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    // Before anything reads the locale: Qt finds a UTF-8 character type and need not choose one aloud.
    konzertina::utf8ZeichentypSetzen();
    auto suche = std::make_unique<konzertina::TAnzeigeSuche>(std::vector<std::string>(argv, argv + argc));
    if (const auto& fehlt = suche->fehlt()) {
        std::fprintf(stderr, "%s\n", fehlt->c_str());
        return 1;
    }
    suche->qtUmgebungSetzen();
    QApplication app(argc, argv);
    // Qt's own connection holds the display now.
    suche.reset();
    return konzertina::programmAusfuehren();
}
