// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as main.cpp starts it, the look at the display included, that says when its
// main window is first on screen and then ends.

#include "anzeige.h"
#include "erstesbild.h"
#include "programm.h"

#include <memory>

int main(int argc, char* argv[]) {
    auto suche = std::make_unique<konzertina::TAnzeigeSuche>(std::vector<std::string>(argv, argv + argc));
    suche->qtUmgebungSetzen();
    konzertina::bench::TMessAnwendung app(argc, argv, QStringLiteral("Form1"));
    suche.reset();
    return konzertina::programmAusfuehren();
}
