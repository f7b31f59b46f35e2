// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one program as a client of a Weston compositor of its own and ends with it, passing on its exit
// status: the window tests run this way on the Wayland platform, as a desktop session would start them.
//
//     weston_lauf [--skala N] [--kopflos] PROGRAMM [ARGUMENT...]
//
// Weston runs on its X11 back-end, whose seat activates windows and gives them the keyboard as a desktop
// does; --kopflos chooses the headless back-end, which has no seat.
//
// The compositor, its shell's helpers and the program die with this process, also when it is killed, and
// the runtime folder is removed when it ends on its own. KONZERTINA_WAYLAND_BEHALTEN=1 keeps the folder
// with the compositor's log.

#include "arbeitsordner.h"
#include "weston.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

using namespace konzertina;

int main(int argc, char* argv[]) {
    int i = 1;
    wayland::Ausgabe ausgabe;
    while (i < argc && std::string(argv[i]).rfind("--", 0) == 0) {
        const std::string option = argv[i];
        if (option == "--skala" && i + 1 < argc) {
            ausgabe.skala = std::stoi(argv[i + 1]);
            i += 2;
        } else if (option == "--kopflos") {
            ausgabe.rueckseite = wayland::Rueckseite::Kopflos;
            ++i;
        } else {
            i = argc;
        }
    }
    if (i >= argc) {
        std::cerr << "usage: weston_lauf [--skala N] [--kopflos] PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    try {
        desktop::ArbeitsOrdner ordner;
        const char* behalten = std::getenv("KONZERTINA_WAYLAND_BEHALTEN");
        if (behalten && std::string(behalten) == "1") {
            ordner.behalten();
            std::cerr << "weston_lauf: runtime folder " << ordner.pfad() << '\n';
        }
        const wayland::Weston weston(ordner.pfad(), ausgabe);
        const std::filesystem::path programmProtokoll = ordner.pfad() / "programm.log";
        desktop::Prozess programm({{argv + i, argv + argc}, weston.umgebung(), programmProtokoll});
        // The caller's time limit (CTest's) bounds the wait.
        std::optional<desktop::Ende> ende;
        while (!(ende = programm.warten(desktop::Dauer{1000}))) {
        }
        std::cout << std::ifstream(programmProtokoll).rdbuf() << std::flush;
        if (!ende->erfolgreich()) {
            std::cerr << "weston_lauf: " << argv[i] << ' ' << ende->beschreibung()
                      << "; the compositor said, at the end:\n";
            const std::string protokoll = weston.protokoll();
            std::cerr << protokoll.substr(protokoll.size() > 3000 ? protokoll.size() - 3000 : 0) << '\n';
        }
        return ende->durchSignal ? 128 + ende->wert : ende->wert;
    } catch (const std::exception& fehler) {
        std::cerr << "weston_lauf: " << fehler.what() << '\n';
        return 1;
    }
}
