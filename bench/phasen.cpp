// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's start-up goes: from the spawn to the main window's first map and first frame, split
// into its phases. Started as `bench_phasen [runs]` on an X display with a session bus, it starts itself
// that many times (after two warm-up runs) and prints the median, the smallest and the largest duration of
// each phase. Each run takes the steps of main() and programmAusfuehren() one by one, in their order, and
// reads CLOCK_MONOTONIC after each; two of Qt's own costs that the program pays inside its first steps
// are made to happen in a step of their own, which only moves them: the accessibility bridge's look at the
// session bus, which Qt's X11 platform makes when the first widget asks whether a screen reader listens,
// and reading the font database through fontconfig, which the first text measured does. The time before
// main() (loading and relocating the shared libraries, their static constructors) counts from the
// driver's clock read just before the spawn; a run started by hand takes the process's start time from
// /proc/self/stat instead, which the kernel keeps in steps of 10 ms.

#include "anzeige.h"
#include "erstesbild.h"
#include "programm.h"
#include "statistik.h"
#include "zeichentyp.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

constexpr long long nsJeSekunde = 1'000'000'000;
constexpr double nsJeMs = 1e6;
constexpr const char* startVariable = "KONZERTINA_PHASEN_START_NS";
constexpr const char* laufSchalter = "--lauf";
constexpr int standardLaeufe = 10;
constexpr int aufwaermLaeufe = 2;

long long uhrNs(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<long long>(t.tv_sec) * nsJeSekunde + t.tv_nsec;
}

long long monotonNs() {
    return uhrNs(CLOCK_MONOTONIC);
}

// With the main thread's processor time by then: where a phase takes longer than that, it waited.
void stempeln(const char* phase, long long ns = monotonNs()) {
    std::printf("%s_ns %lld\n%s_cpu %lld\n", phase, ns, phase, uhrNs(CLOCK_THREAD_CPUTIME_ID));
    std::fflush(stdout);
}

// The process's start on the monotonic clock, from its start time since boot in /proc/self/stat (field
// 22, after the command name in parentheses, which may hold spaces).
long long prozessStartNs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto klammer = text.rfind(')');
    if (klammer == std::string::npos) {
        return 0;
    }
    std::istringstream felder(text.substr(klammer + 2));
    std::string feld;
    constexpr int vorStart = 19; // fields 3 to 21
    for (int i = 0; i < vorStart; ++i) {
        felder >> feld;
    }
    long long takte = 0;
    felder >> takte;
    const long long startBoot = takte * nsJeSekunde / sysconf(_SC_CLK_TCK);
    return monotonNs() - (uhrNs(CLOCK_BOOTTIME) - startBoot);
}

// The first MapNotify of a window, as Qt's X11 platform receives it.
class TAbbildung final : public QAbstractNativeEventFilter {
public:
    explicit TAbbildung(xcb_window_t fenster) : fenster_(fenster) {}
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (!gemeldet_ && art == "xcb_generic_event_t") {
            const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
            if ((e->response_type & ~0x80) == XCB_MAP_NOTIFY &&
                reinterpret_cast<const xcb_map_notify_event_t*>(e)->window == fenster_) {
                gemeldet_ = true;
                stempeln("abgebildet");
            }
        }
        return false;
    }

private:
    xcb_window_t fenster_;
    bool gemeldet_ = false;
};

int lauf(int argc, char* argv[]) {
    const long long mainNs = monotonNs();
    const char* gespawnt = std::getenv(startVariable);
    stempeln("start", gespawnt ? std::atoll(gespawnt) : prozessStartNs());
    stempeln("main", mainNs);

    // main()
    konzertina::utf8ZeichentypSetzen();
    stempeln("zeichentyp");
    auto suche = std::make_unique<konzertina::TAnzeigeSuche>(std::vector<std::string>(argv, argv + argc));
    if (suche->fehlt()) {
        std::fprintf(stderr, "%s\n", suche->fehlt()->c_str());
        return 1;
    }
    suche->qtUmgebungSetzen();
    stempeln("anzeige");
    konzertina::bench::TMessAnwendung app(argc, argv, QStringLiteral("Form1"));
    stempeln("anwendung");
    suche.reset();

    // programmAusfuehren(), with Qt's two costs that come inside its first steps in steps of their own.
    QAccessible::isActive();
    stempeln("zugang");
    QGuiApplication::setDesktopFileName(QStringLiteral(KONZERTINA_APP_ID));
    konzertina::qtTexteDeutsch();
    stempeln("uebersetzung");
    konzertina::stilSetzen();
    stempeln("stil");
    QFontDatabase::families();
    stempeln("schriften");
    konzertina::TProgramm programm;
    stempeln("fenster");
    TAbbildung abbildung(static_cast<xcb_window_t>(programm.form1().winId()));
    QCoreApplication::instance()->installNativeEventFilter(&abbildung);
    stempeln("nativ");
    programm.starten();
    stempeln("gezeigt");
    return QApplication::exec();
}

// What the phases are called in the table, each ending at the stamp of the same name.
struct Phase {
    const char* stempel;
    const char* name;
};
constexpr Phase phasen[] = {
    {"main", "until main(): loading and relocating the libraries, static constructors"},
    {"zeichentyp", "the UTF-8 character type chosen"},
    {"anzeige", "the program's look at the display (an X connection of its own)"},
    {"anwendung", "QApplication: the xcb platform plugin, X connection, screens, theme"},
    {"zugang", "the accessibility bridge's look at the session bus"},
    {"uebersetzung", "desktop file name and Qt's German translations"},
    {"stil", "the Fusion style and the application font"},
    {"schriften", "the font database (fontconfig)"},
    {"fenster", "building both windows (TProgramm)"},
    {"nativ", "(the benchmark's own event filter; the window ids exist already)"},
    {"gezeigt", "showing them (native windows, layout, map requests)"},
    {"abgebildet", "until the main window's MapNotify arrives"},
    {"erstes_bild", "until the end of the main window's first frame"},
    {"alle_fenster", "until the guide's first frame too"},
};

std::optional<std::map<std::string, long long>> einLauf(const char* selbst) {
    int rohr[2];
    if (pipe(rohr) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    char* argumente[] = {const_cast<char*>(selbst), const_cast<char*>(laufSchalter), nullptr};
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, startVariable, std::strlen(startVariable)) != 0) {
            umgebung.emplace_back(*e);
        }
    }
    umgebung.emplace_back(std::string(startVariable) + "=");
    std::vector<char*> zeiger;
    for (std::string& e : umgebung) {
        zeiger.push_back(e.data());
    }
    zeiger.push_back(nullptr);
    pid_t kind = 0;
    // The start is written into the last entry just before the spawn.
    std::string& start = umgebung.back();
    start += std::to_string(monotonNs());
    zeiger[zeiger.size() - 2] = start.data();
    const int fehler = posix_spawn(&kind, selbst, &aktionen, nullptr, argumente, zeiger.data());
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return std::nullopt;
    }
    std::string text;
    char puffer[512];
    for (;;) {
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    std::map<std::string, long long> werte;
    std::istringstream zeilen(text);
    std::string name;
    long long wert = 0;
    while (zeilen >> name >> wert) {
        werte[name] = wert;
    }
    return werte;
}

// The X server tears down what a client leaves (its windows, their pixmaps, the exposed screen beneath)
// once it sees the client go, and the next run would wait for that inside its own steps: a run starts
// only once the top-level windows are as many as before the first.
class TRuhe final {
public:
    TRuhe() : verbindung_(xcb_connect(nullptr, nullptr)), anzahl_(fenster()) {}
    ~TRuhe() { xcb_disconnect(verbindung_); }
    TRuhe(const TRuhe&) = delete;
    TRuhe& operator=(const TRuhe&) = delete;
    bool steht() const { return xcb_connection_has_error(verbindung_) == 0; }

    // False where they are still more after the longest a teardown takes.
    bool abwarten() const {
        constexpr long long hoechstens = 10 * nsJeSekunde;
        const long long bis = monotonNs() + hoechstens;
        while (fenster() > anzahl_) {
            if (monotonNs() > bis) {
                return false;
            }
        }
        return true;
    }

private:
    // One round trip, answered once the server has handled what came before it.
    int fenster() const {
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data->root;
        xcb_query_tree_reply_t* baum =
            xcb_query_tree_reply(verbindung_, xcb_query_tree(verbindung_, wurzel), nullptr);
        const int n = baum ? xcb_query_tree_children_length(baum) : 0;
        std::free(baum);
        return n;
    }

    xcb_connection_t* verbindung_;
    int anzahl_;
};

int treiber(const char* selbst, int laeufe) {
    const TRuhe ruhe;
    if (!ruhe.steht()) {
        std::fprintf(stderr, "bench_phasen: no X display\n");
        return 1;
    }
    std::map<std::string, std::vector<double>> dauer;
    std::map<std::string, std::vector<double>> rechnen;
    std::vector<double> gesamt;
    std::vector<double> spitze;
    for (int i = 0; i < aufwaermLaeufe + laeufe; ++i) {
        const auto werte = einLauf(selbst);
        if (!werte || !ruhe.abwarten()) {
            std::fprintf(stderr, "bench_phasen: run %d failed\n", i + 1);
            return 1;
        }
        if (i < aufwaermLaeufe) {
            continue;
        }
        long long vorher = werte->at("start_ns");
        long long vorherRechnen = 0; // the main thread's processor time at the spawn
        for (const Phase& p : phasen) {
            const auto it = werte->find(std::string(p.stempel) + "_ns");
            if (it == werte->end()) {
                std::fprintf(stderr, "bench_phasen: run %d reported no %s\n", i + 1, p.stempel);
                return 1;
            }
            dauer[p.stempel].push_back(static_cast<double>(it->second - vorher) / nsJeMs);
            vorher = it->second;
            // The frames are reported without it.
            const auto cpu = werte->find(std::string(p.stempel) + "_cpu");
            if (cpu != werte->end()) {
                rechnen[p.stempel].push_back(static_cast<double>(cpu->second - vorherRechnen) / nsJeMs);
                vorherRechnen = cpu->second;
            }
        }
        gesamt.push_back(static_cast<double>(werte->at("erstes_bild_ns") - werte->at("start_ns")) / nsJeMs);
        spitze.push_back(static_cast<double>(werte->at("erstes_bild_kib")) / 1024.0);
    }
    using konzertina::bench::median;
    std::printf("%d runs, in ms: median (smallest, largest), and the main thread's processor time in it\n",
                laeufe);
    for (const Phase& p : phasen) {
        auto& d = dauer[p.stempel];
        const auto cpu = rechnen.find(p.stempel);
        const std::string cpuText = cpu == rechnen.end() ? "    -" : std::to_string(median(cpu->second));
        std::printf("%-13s %7.2f (%6.2f, %7.2f) %6.6s  %s\n", p.stempel, median(d),
                    *std::min_element(d.begin(), d.end()), *std::max_element(d.begin(), d.end()),
                    cpuText.c_str(), p.name);
    }
    std::printf("spawn to the main window's first frame: %.1f ms; peak resident size then: %.1f MiB\n",
                median(gesamt), median(spitze));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], laufSchalter) == 0) {
        return lauf(argc, argv);
    }
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : standardLaeufe;
    // The program's own path, not /proc/self/exe: Qt names the application after it.
    char selbst[PATH_MAX] = {};
    if (readlink("/proc/self/exe", selbst, sizeof selbst - 1) <= 0) {
        return 1;
    }
    return treiber(selbst, laeufe);
}
