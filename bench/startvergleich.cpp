// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and peak memory of the program against its floor and its limit, in alternating runs on one
// server per screen, so that a busy machine slows all alike. The floor (bench/start_boden.cpp) is a bare Qt
// Widgets program that shows what ours shows: the same two photographs, decoded by Qt's JPEG reader and
// scaled smoothly once to the size they are drawn at, 20 buttons, and the guide as a text box and a
// button. The limit (bench/start_grenze.cpp) shows the pictures with no toolkit: xcb, MIT-SHM and
// TurboJPEG. Each run counts from just before the process is spawned to the end of the main window's first
// frame, and to the moment both windows are up, which the measured program reports itself
// (bench/erstesbild.h): a window is up once it has painted or, on X11, once it is mapped with nothing to
// paint, as the guide is where it opens covered by the main window. The peak resident size (VmHWM) is read
// by the measured program from /proc/self/status at both moments.
//
// On X11 (Xvfb) at three screen sizes, each with a window manager (openbox), under which both windows open
// maximised and the guide lies covered behind the main window; at one size also without a window manager,
// where the program takes the work area itself, a path of its own that the window manager runs do not
// take. Then as clients of Weston (on its X11 back-end) and of sway, which draws the title bars itself and
// shows the windows tabbed: the limit is an X11 program and there is no Xwayland, so there the program is
// held against the floor alone.
//
// Every program measured connects to one session bus of the driver's own, as on a desktop; without one,
// each would start a bus through dbus-launch that outlives the run.
//
// Usage: bench_start [runs of each program] [x11|wayland|sway]   (default: all three, in this order)

#include "arbeitsordner.h"
#include "prozess.h"
#include "sitzungsbus.h"
#include "statistik.h"
#include "sway.h"
#include "weston.h"
#include "xanfragen.h"
#include "xvfb.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using konzertina::atom;
using konzertina::rahmenErbitten;
using konzertina::zahlenLesen;
using konzertina::bench::median;
using konzertina::desktop::ArbeitsOrdner;
using konzertina::desktop::Prozess;
using konzertina::desktop::SitzungsBus;
using konzertina::desktop::Start;
using konzertina::desktop::Xvfb;
using konzertina::wayland::Sway;
using konzertina::wayland::Weston;

constexpr int standardLaeufe = 20;
constexpr int aufwaermLaeufe = 2;
constexpr int laufWarteMs = 30'000;
constexpr long long nsJeSekunde = 1'000'000'000;
constexpr long long nsJeMillisekunde = 1'000'000;
constexpr double nsJeMs = 1e6;
constexpr double kibJeMib = 1024.0;

// The measured programs, in the order of the tables.
enum Programm : std::size_t { Boden, Konzertina, Grenze, anzahlProgramme };
constexpr const char* programmPfade[anzahlProgramme] = {KONZERTINA_BENCH_BODEN, KONZERTINA_BENCH_PROGRAMM,
                                                        KONZERTINA_BENCH_GRENZE};
constexpr const char* programmNamen[anzahlProgramme] = {"Boden", "konzertina", "Grenze"};

// What the program is held to on one platform; nothing where no target is set.
struct Ziele {
    std::optional<double> zeitGegenBoden;     // start to the main window's first frame, ratio at most
    std::optional<double> zeitGegenGrenze;    // the same against the limit
    std::optional<double> mibUnterBoden;      // peak once both are up, at least this far below the floor's
    std::optional<double> mibUeberErstemBild; // peak once both are up, at most this above the first frame's
    std::optional<double> mibHoechstens;      // peak once both are up, at most
};

struct Schirm {
    int breite;
    int hoehe;
    Ziele ziele;
};

// Start-up at most 0.8 times the floor's and 1.5 times the limit's at every size; peak memory once both
// windows are up at least 5 MiB below the floor's at 1920 x 1080 and 20 MiB at 3840 x 2160, and at most
// 3 MiB above the peak at the main window's first frame.
constexpr double zielZeitBoden = 0.8;
constexpr double zielZeitGrenze = 1.5;
constexpr double zielUeberErstemBildMib = 3.0;
const Schirm x11Schirme[] = {
    {1280, 1024, {zielZeitBoden, zielZeitGrenze, std::nullopt, zielUeberErstemBildMib, std::nullopt}},
    {1920, 1080, {zielZeitBoden, zielZeitGrenze, 5.0, zielUeberErstemBildMib, std::nullopt}},
    {3840, 2160, {zielZeitBoden, zielZeitGrenze, 20.0, zielUeberErstemBildMib, std::nullopt}},
};
constexpr int ohneFensterverwalterBreite = 1920;
constexpr int ohneFensterverwalterHoehe = 1080;
// Under Weston and sway no worse than before: start-up against the floor at most 1.11 (Weston) and 0.62
// (sway), figures from before the floor showed the pictures, and under sway a peak of at most 33.6 MiB.
// Weston's peak had been measured on a smaller screen only.
constexpr int waylandBreite = 1920;
constexpr int waylandHoehe = 1080;
const Ziele westonZiele{1.11, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
const Ziele swayZiele{0.62, std::nullopt, std::nullopt, std::nullopt, 33.6};

long long monotonNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * nsJeSekunde + t.tv_nsec;
}

const char* const schluessel[] = {"erstes_bild_ns", "erstes_bild_kib", "alle_fenster_ns", "alle_fenster_kib",
                                  "danach_kib"};

// The value after "KEY " on a line of its own; -1 while there is none.
long long wertNach(const std::string& text, const char* name) {
    const std::string suche = std::string(name) + ' ';
    for (std::size_t pos = text.find(suche); pos != std::string::npos; pos = text.find(suche, pos + 1)) {
        const std::size_t ende = text.find('\n', pos);
        if ((pos == 0 || text[pos - 1] == '\n') && ende != std::string::npos) {
            return std::atoll(text.c_str() + pos + suche.size());
        }
    }
    return -1;
}

bool allesGemeldet(const std::string& text) {
    return std::all_of(std::begin(schluessel), std::end(schluessel),
                       [&text](const char* s) { return wertNach(text, s) >= 0; });
}

// Reads what a child writes to `fd` until it has reported everything or closed it; nullopt when that
// takes longer than `ms`.
std::optional<std::string> meldungLesen(int fd, int ms) {
    std::string text;
    const long long ende = monotonNs() + static_cast<long long>(ms) * nsJeMillisekunde;
    while (!allesGemeldet(text)) {
        const long long rest = (ende - monotonNs()) / nsJeMillisekunde;
        if (rest <= 0) {
            return std::nullopt;
        }
        pollfd p{fd, POLLIN, 0};
        const int bereit = poll(&p, 1, static_cast<int>(rest));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        if (bereit <= 0) {
            return std::nullopt;
        }
        char puffer[512];
        const ssize_t n = read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
    return text;
}

struct Lauf {
    double ms = 0;        // spawn to the end of the main window's first frame
    double mibErstes = 0; // peak resident size by then
    double alleMs = 0;    // spawn to the moment both windows are up
    double mib = 0;       // peak resident size by then
    double mibDanach = 0; // peak resident size a second later: what start-up still allocated after
};

using Laeufe = std::vector<Lauf>;

double medianVon(const Laeufe& laeufe, double Lauf::* feld) {
    std::vector<double> werte;
    for (const Lauf& l : laeufe) {
        werte.push_back(l.*feld);
    }
    return median(std::move(werte));
}

// The runs of one round ran back to back, so their ratio is the least disturbed by a machine whose speed
// drifts.
double medianDerVerhaeltnisse(const Laeufe& nenner, const Laeufe& zaehler, double Lauf::* feld) {
    std::vector<double> werte;
    for (std::size_t i = 0; i < nenner.size() && i < zaehler.size(); ++i) {
        werte.push_back(zaehler[i].*feld / nenner[i].*feld);
    }
    return median(std::move(werte));
}

// The environment of the measured programs: ours, with the display, the platform plugin, the session bus
// and the runtime folder given in `anzeige`. Each entry there replaces ours of the same name.
std::vector<std::string> umgebung(const std::vector<std::string>& anzeige) {
    auto name = [](const std::string& eintrag) { return eintrag.substr(0, eintrag.find('=') + 1); };
    std::vector<std::string> u;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string eintrag(*e);
        bool ersetzt = false;
        for (const std::string& neu : anzeige) {
            ersetzt = ersetzt || eintrag.rfind(name(neu), 0) == 0;
        }
        if (!ersetzt) {
            u.push_back(eintrag);
        }
    }
    u.insert(u.end(), anzeige.begin(), anzeige.end());
    return u;
}

// Spawns the program, reads its report and ends it: a Qt program ends itself once it has reported, the
// limit waits to be ended.
Lauf messen(const char* programm, std::vector<std::string>& u) {
    std::vector<char*> envp;
    for (std::string& e : u) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string name(programm);
    char* argv[] = {name.data(), nullptr};

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2");
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, fds[1], STDOUT_FILENO);

    pid_t pid = 0;
    const long long start = monotonNs();
    const int fehler = posix_spawn(&pid, programm, &aktionen, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    close(fds[1]);
    if (fehler != 0) {
        close(fds[0]);
        throw std::runtime_error(std::string("startet nicht: ") + programm);
    }
    const auto ausgabe = meldungLesen(fds[0], laufWarteMs);
    close(fds[0]);
    kill(pid, ausgabe ? SIGTERM : SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    long long werte[std::size(schluessel)] = {};
    for (std::size_t i = 0; i < std::size(schluessel); ++i) {
        werte[i] = ausgabe ? wertNach(*ausgabe, schluessel[i]) : -1;
        if (werte[i] < 0) {
            throw std::runtime_error(std::string("kein erstes Bild gemeldet von ") + programm);
        }
    }
    return {static_cast<double>(werte[0] - start) / nsJeMs, static_cast<double>(werte[1]) / kibJeMib,
            static_cast<double>(werte[2] - start) / nsJeMs, static_cast<double>(werte[3]) / kibJeMib,
            static_cast<double>(werte[4]) / kibJeMib};
}

const char* erreicht(bool ja) {
    return ja ? "erreicht" : "verfehlt";
}

// Runs the programs in rounds, each round in another of their orders, so that none always runs first or
// last; then prints each run and the table with the targets.
void vergleichen(int laeufe, std::vector<std::string> u, const std::string& wo, bool mitGrenze,
                 const Ziele& ziele) {
    std::vector<Programm> dabei{Boden, Konzertina};
    if (mitGrenze) {
        dabei.push_back(Grenze);
    }
    // Page cache, font cache and the server's first clients are not what we measure.
    for (int i = 0; i < aufwaermLaeufe; ++i) {
        for (Programm p : dabei) {
            messen(programmPfade[p], u);
        }
    }
    std::vector<std::vector<Programm>> reihenfolgen;
    std::vector<Programm> r = dabei;
    do {
        reihenfolgen.push_back(r);
    } while (std::next_permutation(r.begin(), r.end()));

    std::printf("== %s: %d Läufe je Programm, abwechselnd\n", wo.c_str(), laeufe);
    std::printf("%4s  %-37s  %-37s\n", "", "bis Hauptfenster ms | Spitze MiB",
                "bis beide oben ms | Spitze MiB");
    std::printf("%4s ", "lauf");
    for (int teil = 0; teil < 2; ++teil) {
        for (Programm p : dabei) {
            std::printf(" %10.10s", programmNamen[p]);
        }
        std::printf("  ");
    }
    std::printf("\n");
    Laeufe je[anzahlProgramme];
    for (int i = 0; i < laeufe; ++i) {
        for (Programm p : reihenfolgen[static_cast<std::size_t>(i) % reihenfolgen.size()]) {
            je[p].push_back(messen(programmPfade[p], u));
        }
        std::printf("%4d ", i + 1);
        for (double Lauf::* zeit : {&Lauf::ms, &Lauf::alleMs}) {
            for (Programm p : dabei) {
                const Lauf& l = je[p].back();
                std::printf(" %5.1f|%4.1f", l.*zeit, zeit == &Lauf::ms ? l.mibErstes : l.mib);
            }
            std::printf("  ");
        }
        std::printf("\n");
    }

    auto m = [&je](Programm p, double Lauf::* feld) { return medianVon(je[p], feld); };
    auto zeile = [&](const char* was, double Lauf::* feld, const char* einheit) {
        std::printf("  %-36s", was);
        for (Programm p : dabei) {
            std::printf(" %10.1f", m(p, feld));
        }
        std::printf(" %s\n", einheit);
    };
    std::printf("\n  %-36s", "Median");
    for (Programm p : dabei) {
        std::printf(" %10.10s", programmNamen[p]);
    }
    std::printf("\n");
    zeile("bis zum ersten Bild des Hauptfensters", &Lauf::ms, "ms");
    zeile("bis beide Fenster oben sind", &Lauf::alleMs, "ms");
    zeile("Spitzen-RSS beim ersten Bild", &Lauf::mibErstes, "MiB");
    zeile("Spitzen-RSS, beide Fenster oben", &Lauf::mib, "MiB");
    zeile("Spitzen-RSS, eine Sekunde danach", &Lauf::mibDanach, "MiB");

    // Ratios of konzertina's medians to the other's, and the median of the ratios of each round.
    for (Programm gegen : dabei) {
        if (gegen == Konzertina) {
            continue;
        }
        for (double Lauf::* feld : {&Lauf::ms, &Lauf::alleMs}) {
            std::printf("  konzertina/%s, %s: %.3f (je Runde %.3f)", programmNamen[gegen],
                        feld == &Lauf::ms ? "erstes Bild" : "beide oben",
                        m(Konzertina, feld) / m(gegen, feld),
                        medianDerVerhaeltnisse(je[gegen], je[Konzertina], feld));
            const std::optional<double>& ziel = gegen == Boden ? ziele.zeitGegenBoden : ziele.zeitGegenGrenze;
            if (feld == &Lauf::ms && ziel) {
                std::printf(", Ziel <= %.2f: %s", *ziel,
                            erreicht(m(Konzertina, feld) / m(gegen, feld) <= *ziel));
            }
            std::printf("\n");
        }
        std::printf(
            "  konzertina - %s, Spitzen-RSS: %+.1f MiB beim ersten Bild, %+.1f MiB beide oben, %+.1f MiB "
            "danach",
            programmNamen[gegen], m(Konzertina, &Lauf::mibErstes) - m(gegen, &Lauf::mibErstes),
            m(Konzertina, &Lauf::mib) - m(gegen, &Lauf::mib),
            m(Konzertina, &Lauf::mibDanach) - m(gegen, &Lauf::mibDanach));
        if (gegen == Boden && ziele.mibUnterBoden) {
            std::printf(", Ziel <= %+.1f: %s", -*ziele.mibUnterBoden,
                        erreicht(m(Konzertina, &Lauf::mibDanach) - m(Boden, &Lauf::mibDanach) <=
                                 -*ziele.mibUnterBoden));
        }
        std::printf("\n");
    }
    const double zuwachs = m(Konzertina, &Lauf::mibDanach) - m(Konzertina, &Lauf::mibErstes);
    std::printf("  konzertina, Spitzen-RSS eine Sekunde nach beiden oben - beim ersten Bild: %+.1f MiB",
                zuwachs);
    if (ziele.mibUeberErstemBild) {
        std::printf(", Ziel <= %+.1f: %s", *ziele.mibUeberErstemBild,
                    erreicht(zuwachs <= *ziele.mibUeberErstemBild));
    }
    std::printf("\n");
    if (ziele.mibHoechstens) {
        // The figure it is held to was read once both windows were up, so this one is too.
        std::printf("  konzertina, Spitzen-RSS beide oben: %.1f MiB, Ziel <= %.1f (bisher): %s\n",
                    m(Konzertina, &Lauf::mib), *ziele.mibHoechstens,
                    erreicht(m(Konzertina, &Lauf::mib) <= *ziele.mibHoechstens));
    }
    std::printf("\n");
}

// openbox on the X server, as the desktop tests start it, once it manages the screen and handles the
// events that reach it. It names a window of its own on the root window, and that window names itself;
// events that reach it while it starts it queues until the next one comes, so it is asked for the frame it
// would give a window, again and again, until it answers.
class Fensterverwalter final {
public:
    Fensterverwalter(const std::string& anzeige, const std::filesystem::path& ordner) {
        const std::filesystem::path protokoll = ordner / "openbox.log";
        prozess_ = std::make_unique<Prozess>(Start{
            {"openbox", "--sm-disable"},
            {"DISPLAY=" + anzeige, "XDG_CONFIG_HOME=" + ordner.string(), "XDG_CACHE_HOME=" + ordner.string()},
            protokoll});
        xcb_connection_t* c = xcb_connect(anzeige.c_str(), nullptr);
        const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t probe = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, schirm->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, schirm->root_visual, 0, nullptr);
        const xcb_atom_t pruefen = atom(c, "_NET_SUPPORTING_WM_CHECK");
        const xcb_atom_t rahmen = atom(c, "_NET_FRAME_EXTENTS");
        const xcb_atom_t anfrage = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (
            !(da(c, schirm->root, pruefen) && !zahlenLesen(c, probe, rahmen, XCB_ATOM_CARDINAL, 4).empty())) {
            if (const auto ende = prozess_->warten(konzertina::desktop::Dauer(0))) {
                xcb_disconnect(c);
                throw std::runtime_error("openbox " + ende->beschreibung() + "; see " + protokoll.string());
            }
            if (std::chrono::steady_clock::now() >= bis) {
                xcb_disconnect(c);
                throw std::runtime_error("openbox did not manage the screen; see " + protokoll.string());
            }
            rahmenErbitten(c, schirm->root, probe, anfrage);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        xcb_destroy_window(c, probe);
        xcb_disconnect(c);
    }

private:
    static bool da(xcb_connection_t* c, xcb_window_t wurzel, xcb_atom_t pruefen) {
        const std::vector<std::uint32_t> fenster = zahlenLesen(c, wurzel, pruefen, XCB_ATOM_WINDOW, 1);
        return !fenster.empty() && zahlenLesen(c, fenster[0], pruefen, XCB_ATOM_WINDOW, 1) == fenster;
    }

    std::unique_ptr<Prozess> prozess_;
};

// What the programs on an X server see: the display through the X11 platform plugin, no compositor, the
// driver's session bus, and a runtime folder of their own where we have none (Qt warns on every start
// without one).
std::vector<std::string> unterX11Umgebung(const Xvfb& xvfb, const ArbeitsOrdner& ordner,
                                          const SitzungsBus& bus) {
    std::vector<std::string> anzeige{"DISPLAY=" + xvfb.anzeige(), "QT_QPA_PLATFORM=xcb",
                                     "WAYLAND_DISPLAY=", bus.umgebung()};
    if (const char* laufzeit = std::getenv("XDG_RUNTIME_DIR"); !laufzeit || !*laufzeit) {
        anzeige.push_back("XDG_RUNTIME_DIR=" + ordner.pfad().string());
    }
    return umgebung(anzeige);
}

// An X server whose last client leaves resets itself and compiles its keymap anew, which takes it longer
// than the limit's whole start; without a window manager that would happen after every run, and the next
// program would wait for it. The driver stays connected as long as the server runs.
class Verbindung final {
public:
    explicit Verbindung(const Xvfb& xvfb) : c_(xcb_connect(xvfb.anzeige().c_str(), nullptr)) {
        if (xcb_connection_has_error(c_) != 0) {
            xcb_disconnect(c_);
            throw std::runtime_error("keine Verbindung zu " + xvfb.anzeige());
        }
    }
    ~Verbindung() { xcb_disconnect(c_); }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

private:
    xcb_connection_t* c_;
};

void unterX11(int laeufe, const ArbeitsOrdner& ordner, const SitzungsBus& bus) {
    for (const Schirm& schirm : x11Schirme) {
        const Xvfb xvfb(schirm.breite, schirm.hoehe, ordner.pfad() / "xvfb.log");
        const Verbindung verbunden(xvfb);
        const ArbeitsOrdner wmOrdner;
        const Fensterverwalter openbox(xvfb.anzeige(), wmOrdner.pfad());
        vergleichen(laeufe, unterX11Umgebung(xvfb, ordner, bus),
                    "X11 (Xvfb, openbox) " + std::to_string(schirm.breite) + "x" +
                        std::to_string(schirm.hoehe),
                    true, schirm.ziele);
    }
    const Xvfb xvfb(ohneFensterverwalterBreite, ohneFensterverwalterHoehe, ordner.pfad() / "xvfb.log");
    const Verbindung verbunden(xvfb);
    vergleichen(laeufe, unterX11Umgebung(xvfb, ordner, bus),
                "X11 (Xvfb) ohne Fensterverwalter " + std::to_string(ohneFensterverwalterBreite) + "x" +
                    std::to_string(ohneFensterverwalterHoehe),
                true, {});
}

// As clients of a compositor, which maximises the windows; its runtime folder is a scratch folder of its
// own.
void unterWayland(int laeufe, const SitzungsBus& bus) {
    const ArbeitsOrdner ordner;
    const Weston weston(ordner.pfad(), {waylandBreite, waylandHoehe, 1});
    std::vector<std::string> anzeige = weston.umgebung();
    anzeige.push_back(bus.umgebung());
    vergleichen(laeufe, umgebung(anzeige),
                "Weston (Wayland) " + std::to_string(waylandBreite) + "x" + std::to_string(waylandHoehe),
                false, westonZiele);
}

// As clients of sway, which runs as "nobody" where the driver is root and keeps the runtime folder of its
// clients apart from its own.
void unterSway(int laeufe, const SitzungsBus& bus) {
    const ArbeitsOrdner ordner;
    const Sway sway(ordner.pfad(), waylandBreite, waylandHoehe);
    std::vector<std::string> anzeige = sway.umgebung();
    anzeige.push_back(bus.umgebung());
    vergleichen(laeufe, umgebung(anzeige),
                "sway (Wayland) " + std::to_string(waylandBreite) + "x" + std::to_string(waylandHoehe), false,
                swayZiele);
}

} // namespace

int main(int argc, char* argv[]) {
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : standardLaeufe;
    const std::string nur = argc > 2 ? argv[2] : "";
    try {
        // The servers' and the bus's logs and the measured programs' runtime folder.
        const ArbeitsOrdner ordner;
        const SitzungsBus bus(ordner.pfad() / "dbus.log");
        if (nur.empty() || nur == "x11") {
            unterX11(laeufe, ordner, bus);
        }
        if (nur.empty() || nur == "wayland") {
            unterWayland(laeufe, bus);
        }
        if (nur.empty() || nur == "sway") {
            unterSway(laeufe, bus);
        }
    } catch (const std::exception& fehler) {
        // Reported once the servers and the scratch folder are gone.
        std::fprintf(stderr, "bench_start: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
