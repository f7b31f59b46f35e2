// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and peak memory of the program against its floor, a bare Qt Widgets program that opens the same
// two windows filling the work area (bench/start_boden.cpp): both on one Xvfb display, in alternating runs,
// so that a busy machine slows both alike. Each run counts from just before the process is spawned to the
// end of its main window's first frame, and to the end of the first frame of the last window to paint,
// which the measured program reports itself. Then the same once more as clients of a Weston compositor
// (headless, software rendering) on the Wayland platform, where the compositor maximises the windows, and
// of sway, which draws the title bars itself and shows the windows tabbed, each filling the output below
// its tab: there the program loads no EGL, while the floor, a plain Qt program, does.
//
// Peak memory is read once every window has painted, so that it counts all of start-up. It grows with the
// screen, since the pictures are scaled to the pixels they cover: after the start-up comparison, each
// program runs a few times more on a small and on a large screen, each an X server of its own.
//
// Every program measured connects to one session bus of the driver's own, as on a desktop; without one,
// each would start a bus through dbus-launch that outlives the run.
//
// Usage: bench_start [runs of each program] [x11|wayland|sway]   (default: all three, in this order)

#include "arbeitsordner.h"
#include "sitzungsbus.h"
#include "statistik.h"
#include "sway.h"
#include "weston.h"
#include "xvfb.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using konzertina::bench::median;
using konzertina::desktop::ArbeitsOrdner;
using konzertina::desktop::SitzungsBus;
using konzertina::desktop::Xvfb;
using konzertina::wayland::Sway;
using konzertina::wayland::Weston;

// The screen of the X server that both programs share: the work area their windows fill.
constexpr int bildschirmBreite = 1280;
constexpr int bildschirmHoehe = 800;
constexpr int standardLaeufe = 20;
constexpr int aufwaermLaeufe = 2;
constexpr int laufWarteMs = 30'000;
constexpr long long nsJeSekunde = 1'000'000'000;
constexpr long long nsJeMillisekunde = 1'000'000;
constexpr double nsJeMs = 1e6;
constexpr double kibJeMib = 1024.0;
constexpr double zielVerhaeltnis = 1.05;
constexpr double zielMehrMib = 3.0;
// Under sway, against the program's own figure on X11 and the floor's start there.
constexpr double zielSwayMehrAlsX11Mib = 5.0;

// The screens peak memory is held at besides, with the most the program may add to the floor's there.
struct SpeicherSchirm {
    int breite;
    int hoehe;
    double zielMehrMib;
};
constexpr SpeicherSchirm speicherSchirme[] = {{1280, 1024, 2.0}, {3840, 2160, 9.0}};
// Peak memory varies by a few pages from run to run, so few runs do.
constexpr int speicherLaeufe = 5;

long long monotonNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * nsJeSekunde + t.tv_nsec;
}

// Reads what a child writes to `fd` until it closes it; nullopt when that takes longer than `ms`.
std::optional<std::string> allesLesen(int fd, int ms) {
    std::string text;
    const long long ende = monotonNs() + static_cast<long long>(ms) * nsJeMillisekunde;
    while (true) {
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
            return text;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
}

struct Lauf {
    double ms = 0;        // spawn to the end of the main window's first frame
    double mibErstes = 0; // peak resident size by then
    double alleMs = 0;    // spawn to the end of the first frame of the last window to paint
    double mib = 0;       // peak resident size by then: after start-up
};

double medianVon(const std::vector<Lauf>& laeufe, double Lauf::* feld) {
    std::vector<double> werte;
    for (const Lauf& l : laeufe) {
        werte.push_back(l.*feld);
    }
    return median(std::move(werte));
}

// Each pair ran back to back, so its ratio is the least disturbed by a machine whose speed drifts.
double medianDerVerhaeltnisse(const std::vector<Lauf>& boden, const std::vector<Lauf>& programm,
                              double Lauf::* feld) {
    std::vector<double> werte;
    for (std::size_t i = 0; i < boden.size() && i < programm.size(); ++i) {
        werte.push_back(programm[i].*feld / boden[i].*feld);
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

long long wertNach(const std::string& text, const char* schluessel) {
    const std::size_t pos = text.find(schluessel);
    if (pos == std::string::npos) {
        return -1;
    }
    return std::atoll(text.c_str() + pos + std::strlen(schluessel));
}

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
        throw std::runtime_error(std::string("startet nicht: ") + programm);
    }
    const auto ausgabe = allesLesen(fds[0], laufWarteMs);
    close(fds[0]);
    if (!ausgabe) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const char* const schluessel[] = {"erstes_bild_ns", "erstes_bild_kib", "alle_fenster_ns",
                                      "alle_fenster_kib"};
    long long werte[std::size(schluessel)] = {};
    for (std::size_t i = 0; i < std::size(schluessel); ++i) {
        werte[i] = ausgabe ? wertNach(*ausgabe, schluessel[i]) : -1;
        if (werte[i] < 0) {
            throw std::runtime_error(std::string("kein erstes Bild gemeldet von ") + programm);
        }
    }
    return {static_cast<double>(werte[0] - start) / nsJeMs, static_cast<double>(werte[1]) / kibJeMib,
            static_cast<double>(werte[2] - start) / nsJeMs, static_cast<double>(werte[3]) / kibJeMib};
}

// The medians of one comparison.
struct Mediane {
    double bodenMs = 0;
    double programmMs = 0;
    double bodenMib = 0;
    double programmMib = 0;
};

Mediane vergleichen(int laeufe, std::vector<std::string> u, const std::string& wo) {
    const char* const boden = KONZERTINA_BENCH_BODEN;
    const char* const programm = KONZERTINA_BENCH_PROGRAMM;

    // Page cache, font cache and the X server's first clients are not what we measure.
    for (int i = 0; i < aufwaermLaeufe; ++i) {
        messen(boden, u);
        messen(programm, u);
    }

    std::printf(
        "Start gegen den Boden (ein nacktes Programm mit denselben zwei Fenstern), %d Läufe je Programm "
        "abwechselnd, %s %dx%d\n",
        laeufe, wo.c_str(), bildschirmBreite, bildschirmHoehe);
    std::printf("%4s %20s %10s %20s %10s %16s\n", "", "bis Hauptfenster ms", "", "bis beide Fenster ms", "",
                "Spitzen-RSS MiB");
    std::printf("%4s %9s %10s %10s %9s %10s %10s %7s %8s\n", "lauf", "boden", "konzertina", "verhältnis",
                "boden", "konzertina", "verhältnis", "boden", "konz.");
    std::vector<Lauf> bodenLaeufe;
    std::vector<Lauf> programmLaeufe;
    for (int i = 0; i < laeufe; ++i) {
        // ABBA: neither program always runs first.
        Lauf a;
        Lauf b;
        if (i % 2 == 0) {
            a = messen(boden, u);
            b = messen(programm, u);
        } else {
            b = messen(programm, u);
            a = messen(boden, u);
        }
        bodenLaeufe.push_back(a);
        programmLaeufe.push_back(b);
        std::printf("%4d %9.1f %10.1f %10.3f %9.1f %10.1f %10.3f %7.1f %8.1f\n", i + 1, a.ms, b.ms,
                    b.ms / a.ms, a.alleMs, b.alleMs, b.alleMs / a.alleMs, a.mib, b.mib);
    }

    auto mBoden = [&](double Lauf::* feld) { return medianVon(bodenLaeufe, feld); };
    auto mProgramm = [&](double Lauf::* feld) { return medianVon(programmLaeufe, feld); };
    std::printf("\nBis zum ersten Bild des Hauptfensters (Median): Boden %.1f ms, konzertina %.1f ms\n",
                mBoden(&Lauf::ms), mProgramm(&Lauf::ms));
    std::printf("  Verhältnis der Mediane %.3f, Median der Verhältnisse je Paar %.3f (Ziel <= %.2f)\n",
                mProgramm(&Lauf::ms) / mBoden(&Lauf::ms),
                medianDerVerhaeltnisse(bodenLaeufe, programmLaeufe, &Lauf::ms), zielVerhaeltnis);
    std::printf("Bis beide Fenster gemalt sind (Median): Boden %.1f ms, konzertina %.1f ms\n",
                mBoden(&Lauf::alleMs), mProgramm(&Lauf::alleMs));
    std::printf("  Verhältnis der Mediane %.3f, Median der Verhältnisse je Paar %.3f\n",
                mProgramm(&Lauf::alleMs) / mBoden(&Lauf::alleMs),
                medianDerVerhaeltnisse(bodenLaeufe, programmLaeufe, &Lauf::alleMs));
    std::printf(
        "Spitzen-RSS, beide Fenster gemalt (Median): Boden %.1f MiB, konzertina %.1f MiB, Unterschied "
        "%+.1f MiB (Ziel <= %+.1f)\n",
        mBoden(&Lauf::mib), mProgramm(&Lauf::mib), mProgramm(&Lauf::mib) - mBoden(&Lauf::mib), zielMehrMib);
    std::printf(
        "  beim ersten Bild des Hauptfensters: Boden %.1f MiB, konzertina %.1f MiB, Unterschied %+.1f MiB\n",
        mBoden(&Lauf::mibErstes), mProgramm(&Lauf::mibErstes),
        mProgramm(&Lauf::mibErstes) - mBoden(&Lauf::mibErstes));
    return {mBoden(&Lauf::ms), mProgramm(&Lauf::ms), mBoden(&Lauf::mib), mProgramm(&Lauf::mib)};
}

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

// Peak memory alone on a screen of this size, the floor and the program in alternating runs.
void speicherVergleichen(const SpeicherSchirm& schirm, int laeufe, const ArbeitsOrdner& ordner,
                         const SitzungsBus& bus) {
    const Xvfb xvfb(schirm.breite, schirm.hoehe, ordner.pfad() / "xvfb-speicher.log");
    std::vector<std::string> u = unterX11Umgebung(xvfb, ordner, bus);
    const char* const boden = KONZERTINA_BENCH_BODEN;
    const char* const programm = KONZERTINA_BENCH_PROGRAMM;
    std::vector<Lauf> bodenLaeufe;
    std::vector<Lauf> programmLaeufe;
    for (int i = 0; i < laeufe; ++i) {
        bodenLaeufe.push_back(messen(boden, u));
        programmLaeufe.push_back(messen(programm, u));
    }
    const double b = medianVon(bodenLaeufe, &Lauf::mib);
    const double k = medianVon(programmLaeufe, &Lauf::mib);
    std::printf("Spitzen-RSS auf %dx%d (Median aus %d Läufen): Boden %.1f MiB, konzertina %.1f MiB, "
                "Unterschied %+.1f MiB (Ziel <= %+.1f)\n",
                schirm.breite, schirm.hoehe, laeufe, b, k, k - b, schirm.zielMehrMib);
}

// On an X server without a window manager: the windows fill the work area themselves.
Mediane unterX11(int laeufe, const ArbeitsOrdner& ordner, const SitzungsBus& bus) {
    const Xvfb xvfb(bildschirmBreite, bildschirmHoehe, ordner.pfad() / "xvfb.log");
    return vergleichen(laeufe, unterX11Umgebung(xvfb, ordner, bus), "Xvfb " + xvfb.anzeige());
}

// As clients of a compositor, which maximises the windows; its runtime folder is a scratch folder of its
// own.
void unterWayland(int laeufe, const SitzungsBus& bus) {
    const ArbeitsOrdner ordner;
    const Weston weston(ordner.pfad(), {bildschirmBreite, bildschirmHoehe, 1});
    std::vector<std::string> anzeige = weston.umgebung();
    anzeige.push_back(bus.umgebung());
    vergleichen(laeufe, umgebung(anzeige), "Weston (Wayland)");
}

// As clients of sway, which runs as "nobody" where the driver is root and keeps the runtime folder of its
// clients apart from its own.
void unterSway(int laeufe, const SitzungsBus& bus, const std::optional<Mediane>& x11) {
    const ArbeitsOrdner ordner;
    const Sway sway(ordner.pfad(), bildschirmBreite, bildschirmHoehe);
    std::vector<std::string> anzeige = sway.umgebung();
    anzeige.push_back(bus.umgebung());
    const Mediane m = vergleichen(laeufe, umgebung(anzeige), "sway (Wayland)");
    std::printf("Ziel unter sway: schneller als der Boden dort: %.1f ms gegen %.1f ms, %s\n", m.programmMs,
                m.bodenMs, m.programmMs < m.bodenMs ? "erreicht" : "verfehlt");
    if (x11) {
        std::printf("Ziel unter sway: Spitzen-RSS <= X11 %+.0f MiB: %.1f MiB gegen %.1f MiB unter X11, %s\n",
                    zielSwayMehrAlsX11Mib, m.programmMib, x11->programmMib,
                    m.programmMib <= x11->programmMib + zielSwayMehrAlsX11Mib ? "erreicht" : "verfehlt");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : standardLaeufe;
    const std::string nur = argc > 2 ? argv[2] : "";
    try {
        // The servers' and the bus's logs and the measured programs' runtime folder.
        const ArbeitsOrdner ordner;
        const SitzungsBus bus(ordner.pfad() / "dbus.log");
        std::optional<Mediane> x11;
        if (nur.empty() || nur == "x11") {
            x11 = unterX11(laeufe, ordner, bus);
            std::printf("\n");
            for (const SpeicherSchirm& schirm : speicherSchirme) {
                speicherVergleichen(schirm, std::min(laeufe, speicherLaeufe), ordner, bus);
            }
        }
        if (nur.empty()) {
            std::printf("\n");
        }
        if (nur.empty() || nur == "wayland") {
            unterWayland(laeufe, bus);
        }
        if (nur.empty()) {
            std::printf("\n");
        }
        if (nur.empty() || nur == "sway") {
            unterSway(laeufe, bus, x11);
        }
    } catch (const std::exception& fehler) {
        // Reported once the X server and the scratch folder are gone.
        std::fprintf(stderr, "bench_start: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
