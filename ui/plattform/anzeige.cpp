// SPDX-License-Identifier: GPL-3.0-or-later

#include "anzeige.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace konzertina {

namespace {

constexpr std::string_view x11 = "xcb";
constexpr std::string_view wayland = "wayland";

std::vector<std::string> teilen(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::string::size_type anfang = 0;
    while (anfang <= text.size()) {
        const auto ende = std::min(text.find(trenner, anfang), text.size());
        teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return teile;
}

bool istWayland(const std::string& plattform) {
    return plattform.rfind(wayland, 0) == 0;
}

// What "-display" on the command line names, as Qt's X11 platform takes it, otherwise DISPLAY.
std::optional<std::string> x11Anzeige(const std::vector<std::string>& argumente, const Umgebung& umgebung) {
    for (std::size_t i = 0; i + 1 < argumente.size(); ++i) {
        if (argumente[i] == "-display" || argumente[i] == "--display") {
            return argumente[i + 1];
        }
    }
    return gesetzt(umgebung, "DISPLAY");
}

// What the look at a Wayland compositor found.
enum class Compositor {
    Fehlt,
    Da,          // reachable; it offers no server-side decorations, or did not say in time
    Dekorierend, // offers zxdg_decoration_manager_v1: it draws the windows' title bars itself
};

using Frist = std::chrono::steady_clock::time_point;

std::chrono::milliseconds restBis(Frist bis) {
    const auto rest =
        std::chrono::duration_cast<std::chrono::milliseconds>(bis - std::chrono::steady_clock::now());
    return std::max(rest, std::chrono::milliseconds(0));
}

// The globals the compositor announces, read until it has answered a sync; false where it does not
// answer by `bis`. Spoken on the wire directly, a few words in the machine's byte order: the client
// library would be loaded on X11 too, and Qt's Wayland platform loads it anyway.
bool bietetDekorationAn(int sockel, Frist bis) {
    constexpr std::uint32_t anzeige = 1; // wl_display, there from the start
    constexpr std::uint32_t registry = 2;
    constexpr std::uint32_t sync = 3;
    constexpr std::uint32_t syncAnfrage = 0;
    constexpr std::uint32_t registryAnfrage = 1;
    constexpr std::uint32_t kopf = 8; // object, then size << 16 | opcode
    constexpr std::uint32_t mitId = kopf + 4;
    const std::uint32_t anfragen[] = {anzeige, mitId << 16 | registryAnfrage, registry,
                                      anzeige, mitId << 16 | syncAnfrage,     sync};
    if (send(sockel, anfragen, sizeof anfragen, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof anfragen)) {
        return false;
    }
    const auto wort = [](const std::string& daten, std::size_t stelle) {
        std::uint32_t w = 0;
        std::memcpy(&w, daten.data() + stelle, sizeof w);
        return w;
    };
    constexpr std::string_view gesucht = "zxdg_decoration_manager_v1";
    bool dekoration = false;
    std::string puffer;
    for (;;) {
        while (puffer.size() >= kopf) {
            const std::uint32_t objekt = wort(puffer, 0);
            const std::uint32_t groesse = wort(puffer, 4) >> 16;
            const std::uint32_t ereignis = wort(puffer, 4) & 0xffff;
            if (groesse < kopf) {
                return false;
            }
            if (puffer.size() < groesse) {
                break;
            }
            if (objekt == sync) {
                return dekoration; // done: every global has been announced
            }
            if (objekt == anzeige && ereignis == 0) {
                return false; // an error
            }
            // wl_registry.global: name, the interface's name as length and text with its end, version.
            if (objekt == registry && ereignis == 0 && groesse >= kopf + 8) {
                const std::uint32_t laenge = wort(puffer, kopf + 4);
                if (laenge > 0 && laenge <= groesse - kopf - 8) {
                    dekoration =
                        dekoration || std::string_view(puffer).substr(kopf + 8, laenge - 1) == gesucht;
                }
            }
            puffer.erase(0, groesse);
        }
        const auto rest = restBis(bis);
        if (rest.count() == 0) {
            return false;
        }
        pollfd p{sockel, POLLIN, 0};
        const int bereit = poll(&p, 1, static_cast<int>(rest.count()));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        char block[4096];
        const ssize_t n = bereit > 0 ? recv(sockel, block, sizeof block, 0) : -1;
        if (n <= 0) {
            return false;
        }
        puffer.append(block, static_cast<std::size_t>(n));
    }
}

// Connects to the compositor's socket by `bis`. A compositor that accepts no connections (hung, or far
// behind) lets them queue up to its listen backlog; once that is full, a blocking connect() waits for
// room without limit. A non-blocking one does not help on a Unix socket: Linux refuses it at once with
// EAGAIN, and poll() does not wait for room either. A blocking connect() waits at most the socket's send
// timeout, and ends with EAGAIN when that runs out (Linux); the same timeout bounds the request sent after.
enum class Verbindung { Steht, Fehlt, Wartet };

Verbindung verbinden(int sockel, const sockaddr_un& adresse, Frist bis) {
    for (;;) {
        const auto rest = restBis(bis);
        if (rest.count() == 0) {
            return Verbindung::Wartet;
        }
        // Zero would be no timeout at all.
        const auto ms = std::max<std::chrono::milliseconds::rep>(rest.count(), 1);
        const timeval frist{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000)};
        if (setsockopt(sockel, SOL_SOCKET, SO_SNDTIMEO, &frist, sizeof frist) != 0) {
            return Verbindung::Fehlt;
        }
        if (connect(sockel, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0) {
            return Verbindung::Steht;
        }
        if (errno == EAGAIN || errno == EINPROGRESS) {
            return Verbindung::Wartet;
        }
        if (errno != EINTR) {
            return Verbindung::Fehlt;
        }
    }
}

// A socket handed down in WAYLAND_SOCKET, as the Wayland client library takes it: a decimal number and
// nothing else, naming an open descriptor, here one of a socket whose other end is still there. The
// library takes the variable whenever it is set, even empty, and then looks at WAYLAND_DISPLAY no more.
// The socket is not read: the compositor's first words are Qt's.
bool sockelUebergeben(const std::string& wert) {
    errno = 0;
    char* ende = nullptr;
    const long nummer = std::strtol(wert.c_str(), &ende, 10);
    if (errno != 0 || ende == wert.c_str() || *ende != '\0' || nummer < 0 || nummer > INT_MAX) {
        return false;
    }
    const int sockel = static_cast<int>(nummer);
    struct stat art{};
    if (fstat(sockel, &art) != 0 || !S_ISSOCK(art.st_mode)) {
        return false;
    }
    pollfd p{sockel, 0, 0};
    return poll(&p, 1, 0) >= 0 && (p.revents & (POLLHUP | POLLNVAL)) == 0;
}

// Whether the Qt this program runs on loads its client buffer integration on the "wayland" platform just to
// learn whether it may draw title bars: Mesa's EGL, a DRI driver and LLVM, although the windows paint into
// shared memory. Debian 12's Qt 6.4.2 does when it shows its first window, unless
// QT_WAYLAND_DISABLE_WINDOWDECORATION is set (tried). In Qt 6.8, QWaylandDisplay::supportsWindowDecoration()
// (qwaylanddisplay.cpp, read) answers without loading an integration, which Qt then loads only for OpenGL,
// never used here: there the question is moot. The versions between were not looked at and count as 6.4.
// anzeige_test checks this against the Qt it runs on.
bool qtLaedtIntegrationFuerTitelleisten() {
    return QLibraryInfo::version() < QVersionNumber(6, 8);
}

// The compositor's socket as the Wayland client library finds it: WAYLAND_SOCKET where that is set,
// otherwise WAYLAND_DISPLAY, "wayland-0" where that is not set, inside XDG_RUNTIME_DIR unless it is a path
// of its own. Whether it decorates is asked only with `dekorationFragen`. The whole look, connecting
// included, ends within waylandAntwortMs.
Compositor waylandCompositor(const Umgebung& umgebung, bool dekorationFragen) {
    if (const auto uebergeben = umgebung("WAYLAND_SOCKET")) {
        return sockelUebergeben(*uebergeben) ? Compositor::Da : Compositor::Fehlt;
    }
    const std::string name = gesetzt(umgebung, "WAYLAND_DISPLAY").value_or("wayland-0");
    std::string pfad = name;
    if (name.front() != '/') {
        const auto ordner = gesetzt(umgebung, "XDG_RUNTIME_DIR");
        if (!ordner) {
            return Compositor::Fehlt;
        }
        pfad = *ordner + '/' + name;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (pfad.size() >= sizeof adresse.sun_path) {
        return Compositor::Fehlt;
    }
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    const int sockel = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sockel < 0) {
        return Compositor::Fehlt;
    }
    const Frist bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(waylandAntwortMs);
    Compositor compositor = Compositor::Fehlt;
    switch (verbinden(sockel, adresse, bis)) {
    case Verbindung::Steht:
        compositor =
            dekorationFragen && bietetDekorationAn(sockel, bis) ? Compositor::Dekorierend : Compositor::Da;
        break;
    // A compositor that listens but has not taken the connection in time counts as absent: Qt's own
    // connect would wait for it without end.
    case Verbindung::Wartet:
    case Verbindung::Fehlt:
        break;
    }
    close(sockel);
    return compositor;
}

std::string wertOderFehlt(const std::optional<std::string>& wert) {
    return wert ? "„" + *wert + "“" : std::string("nicht gesetzt");
}

} // namespace

struct TAnzeigeSuche::X11Verbindung {
    // A connection with the whole handshake: a server that is there but refuses the program counts as
    // absent.
    explicit X11Verbindung(const std::string& anzeige) : verbindung(xcb_connect(anzeige.c_str(), nullptr)) {}
    ~X11Verbindung() { xcb_disconnect(verbindung); }
    X11Verbindung(const X11Verbindung&) = delete;
    X11Verbindung& operator=(const X11Verbindung&) = delete;
    bool steht() const { return xcb_connection_has_error(verbindung) == 0; }

    xcb_connection_t* verbindung;
};

std::optional<std::string> gesetzt(const Umgebung& umgebung, const char* name) {
    auto wert = umgebung(name);
    if (wert && wert->empty()) {
        return std::nullopt;
    }
    return wert;
}

void umgebungSetzen(const std::vector<std::string>& eintraege) {
    for (const std::string& eintrag : eintraege) {
        const auto gleich = eintrag.find('=');
        const std::string name = eintrag.substr(0, gleich);
        const std::string wert = eintrag.substr(gleich + 1);
        if (wert.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), wert.c_str(), 1);
        }
    }
}

std::optional<std::string> prozessUmgebung(const char* name) {
    const char* wert = std::getenv(name);
    if (!wert) {
        return std::nullopt;
    }
    return std::string(wert);
}

// As QGuiApplicationPrivate::createPlatformIntegration() in Qt 6.8's qguiapplication.cpp chooses (read), and
// Debian 12's Qt 6.4.2 alike (tried, in child processes on an X server and a Wayland compositor: anzeige_test
// checks this against the Qt it runs on). Qt's default platform, built in, is X11 on Debian; DISPLAY only
// puts it first, where it is already. WAYLAND_DISPLAY set at all, even empty (qEnvironmentVariableIsSet),
// or a Wayland session puts Wayland before it, on GNOME as anywhere. Qt 5.15 chose by XDG_SESSION_TYPE
// alone and left GNOME on X11; so did this function before, and refused to start where Qt 6 would have
// run on Wayland.
std::vector<std::string> qtPlattformen(const std::vector<std::string>& argumente, const Umgebung& umgebung) {
    std::string liste(x11);
    if (umgebung("WAYLAND_DISPLAY") || umgebung("XDG_SESSION_TYPE") == std::string(wayland)) {
        liste = std::string(wayland) + ';' + std::string(x11);
    }
    if (const auto gewaehlt = gesetzt(umgebung, "QT_QPA_PLATFORM")) {
        liste = *gewaehlt;
    }
    for (std::size_t i = 0; i + 1 < argumente.size(); ++i) {
        if (argumente[i] == "-platform" || argumente[i] == "--platform") {
            liste = argumente[i + 1];
        }
    }
    std::vector<std::string> plattformen;
    for (const std::string& eintrag : teilen(liste, ';')) {
        std::string name = eintrag.substr(0, eintrag.find(':'));
        if (!name.empty()) {
            plattformen.push_back(std::move(name));
        }
    }
    return plattformen;
}

TAnzeigeSuche::TAnzeigeSuche(const std::vector<std::string>& argumente, const Umgebung& umgebung) {
    bool x11Versucht = false;
    bool waylandVersucht = false;
    for (const std::string& plattform : qtPlattformen(argumente, umgebung)) {
        if (plattform == x11) {
            if (const auto anzeige = x11Anzeige(argumente, umgebung)) {
                x11_ = std::make_unique<X11Verbindung>(*anzeige);
                if (x11_->steht()) {
                    return;
                }
                x11_.reset();
            }
            x11Versucht = true;
        } else if (istWayland(plattform)) {
            // Only where Qt would load its integration for the question, for the "wayland" platform (the
            // others, as "wayland-egl", load it anyway) and where the user has chosen nothing.
            const bool fragen = qtLaedtIntegrationFuerTitelleisten() && plattform == wayland &&
                                !gesetzt(umgebung, "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") &&
                                !gesetzt(umgebung, "QT_WAYLAND_DISABLE_WINDOWDECORATION");
            const Compositor compositor = waylandCompositor(umgebung, fragen);
            if (compositor == Compositor::Dekorierend) {
                qtUmgebung_.emplace_back("QT_WAYLAND_DISABLE_WINDOWDECORATION=1");
            }
            if (compositor != Compositor::Fehlt) {
                return;
            }
            waylandVersucht = true;
        } else {
            return;
        }
    }
    std::string pruefen;
    if (x11Versucht) {
        pruefen += "DISPLAY (" + wertOderFehlt(x11Anzeige(argumente, umgebung)) + "), ";
    }
    if (waylandVersucht) {
        if (const auto uebergeben = umgebung("WAYLAND_SOCKET")) {
            pruefen += "WAYLAND_SOCKET (" + wertOderFehlt(uebergeben) + "), ";
        } else {
            pruefen += "WAYLAND_DISPLAY (" + wertOderFehlt(gesetzt(umgebung, "WAYLAND_DISPLAY")) + "), ";
        }
    }
    pruefen += "QT_QPA_PLATFORM (" + wertOderFehlt(gesetzt(umgebung, "QT_QPA_PLATFORM")) + ")";
    fehlt_ =
        "konzertina: Es konnte keine grafische Anzeige geöffnet werden. Bitte prüfen Sie " + pruefen + ".";
}

TAnzeigeSuche::~TAnzeigeSuche() = default;

void TAnzeigeSuche::qtUmgebungSetzen() const {
    umgebungSetzen(qtUmgebung_);
}

} // namespace konzertina
