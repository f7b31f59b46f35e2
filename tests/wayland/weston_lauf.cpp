// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one program as a client of a Weston compositor of its own and ends with it, passing on its exit
// status: the window tests run this way on the Wayland platform, as a desktop session would start them.
//
//     weston_lauf [--skala N] [--kopflos] [--frist SEKUNDEN] PROGRAMM [ARGUMENT...]
//
// Weston runs on its X11 back-end, whose seat activates windows and gives them the keyboard as a desktop
// does; --kopflos chooses the headless back-end, which has no seat.
//
// --frist bounds the program's run. A program still running then has hung: before it is ended, what it
// printed so far, the compositor's last words and where each of its threads stands (gdb, where it is
// installed) are printed, and weston_lauf fails. Given a little below the caller's own time limit (CTest's
// TIMEOUT), a hang says where it is instead of being killed without a word.
//
// The compositor, its shell's helpers and the program die with this process, also when it is killed, and
// the runtime folder is removed when it ends on its own. KONZERTINA_WAYLAND_BEHALTEN=1 keeps the folder
// with the compositor's log.

#include "arbeitsordner.h"
#include "weston.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

using namespace konzertina;

namespace {

// How long gdb may take to attach and walk the threads, on a busy machine.
constexpr desktop::Dauer stapelFrist{20000};

std::string protokollEnde(const wayland::Weston& weston) {
    const std::string protokoll = weston.protokoll();
    return protokoll.substr(protokoll.size() > 3000 ? protokoll.size() - 3000 : 0);
}

// Where each thread of the running process stands, from gdb; why not, where it cannot tell.
std::string stapel(pid_t pid) {
    try {
        const desktop::Ergebnis e = desktop::ausfuehren(
            {{"gdb", "-nx", "-batch", "-p", std::to_string(pid), "-ex", "thread apply all bt"}, {}, {}},
            stapelFrist);
        if (!e.ende) {
            return "gdb did not finish within " + std::to_string(stapelFrist.count()) + " ms; it printed:\n" +
                   e.ausgabe;
        }
        return e.ausgabe;
    } catch (const std::exception& fehler) {
        // Not installed: gdb is no dependency of the tests.
        return std::string("no stacks: ") + fehler.what();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    int i = 1;
    wayland::Ausgabe ausgabe;
    std::optional<std::chrono::seconds> frist;
    while (i < argc && std::string(argv[i]).rfind("--", 0) == 0) {
        const std::string option = argv[i];
        if (option == "--skala" && i + 1 < argc) {
            ausgabe.skala = std::stoi(argv[i + 1]);
            i += 2;
        } else if (option == "--frist" && i + 1 < argc) {
            frist = std::chrono::seconds(std::stoi(argv[i + 1]));
            i += 2;
        } else if (option == "--kopflos") {
            ausgabe.rueckseite = wayland::Rueckseite::Kopflos;
            ++i;
        } else {
            i = argc;
        }
    }
    if (i >= argc) {
        std::cerr << "usage: weston_lauf [--skala N] [--kopflos] [--frist SECONDS] PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    try {
        desktop::ArbeitsOrdner ordner;
        const char* behalten = std::getenv("KONZERTINA_WAYLAND_BEHALTEN");
        if (behalten && std::string(behalten) == "1") {
            ordner.behalten();
            std::cerr << "weston_lauf: runtime folder " << ordner.pfad() << '\n';
        }
        const auto beginn = std::chrono::steady_clock::now();
        const wayland::Weston weston(ordner.pfad(), ausgabe);
        const std::filesystem::path programmProtokoll = ordner.pfad() / "programm.log";
        desktop::Prozess programm({{argv + i, argv + argc}, weston.umgebung(), programmProtokoll});
        // Without --frist, the caller's time limit bounds the wait.
        std::optional<desktop::Ende> ende;
        while (!(ende = programm.warten(desktop::Dauer{1000}))) {
            if (frist && std::chrono::steady_clock::now() - beginn >= *frist) {
                break;
            }
        }
        if (!ende) {
            // Taken while it still hangs; then it is ended, and what it printed until then is complete.
            const std::string faeden = stapel(programm.pid());
            programm.beenden();
            std::cout << std::ifstream(programmProtokoll).rdbuf() << std::flush;
            std::cerr << "weston_lauf: " << argv[i] << " still ran after " << frist->count()
                      << " s and was ended; its threads stood here:\n"
                      << faeden << "\nweston_lauf: the compositor said, at the end:\n"
                      << protokollEnde(weston) << '\n';
            return 1;
        }
        std::cout << std::ifstream(programmProtokoll).rdbuf() << std::flush;
        if (!ende->erfolgreich()) {
            std::cerr << "weston_lauf: " << argv[i] << ' ' << ende->beschreibung()
                      << "; the compositor said, at the end:\n"
                      << protokollEnde(weston) << '\n';
        }
        return ende->durchSignal ? 128 + ende->wert : ende->wert;
    } catch (const std::exception& fehler) {
        std::cerr << "weston_lauf: " << fehler.what() << '\n';
        return 1;
    }
}
