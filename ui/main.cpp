// SPDX-License-Identifier: GPL-3.0-or-later

#include "anzeige.h"
#include "programm.h"
#include "zeichentyp.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <system_error>
#include <thread>

namespace {

// The program needs threads: Qt's own (the accessibility bridge, the X11 event reader, the thread pool
// that smooth scaling and large paints wait on) and the worker that decodes the pictures. Where the process
// may start none (the user's process limit reached), the program would show no window or hang in its first
// paint, so it tries one before anything else.
bool fadenStartbar() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (!fadenStartbar()) {
        std::fprintf(stderr, "konzertina: Das Programm kann keinen Faden starten (zu viele Prozesse?) und "
                             "beendet sich.\n");
        return 1;
    }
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
