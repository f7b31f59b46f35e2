// SPDX-License-Identifier: GPL-3.0-or-later

#include "anzeige.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace konzertina {

namespace {

// Finds out before the start of the graphical interface whether a display can be reached, and
// otherwise prepares a message for the user. The constructor of TAnzeigeSuche walks through the
// platform names from qtPlattformen in order and stops at the first that answers: X11 is probed
// with a real connection, Wayland by connecting to its socket. Any other platform is accepted
// unprobed. Environment variables are read through the Umgebung function passed in, so the search
// itself does not depend on the process environment.
constexpr std::string_view x11 = "xcb";
constexpr std::string_view wayland = "wayland";

std::vector<std::string> teilen(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::string::size_type anfang = 0;
    // The <= lets a trailing separator yield a last empty part: "a;" becomes "a" and "". An empty
    // text gives one empty part.
    while (anfang <= text.size()) {
        const auto ende = std::min(text.find(trenner, anfang), text.size());
        teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return teile;
}

bool istWayland(const std::string& plattform) {
    // Compares only the beginning, so "wayland-egl" counts as well.
    return plattform.rfind(wayland, 0) == 0;
}

std::optional<std::string> gesetzt(const Umgebung& umgebung, const char* name) {
    auto wert = umgebung(name);
    // A variable set to the empty string counts as not set.
    if (wert && wert->empty()) {
        return std::nullopt;
    }
    return wert;
}

// What "-display" on the command line names, as Qt's X11 platform takes it, otherwise DISPLAY.
std::optional<std::string> x11Anzeige(const std::vector<std::string>& argumente, const Umgebung& umgebung) {
    // The first match wins here, and a switch standing last without a value is passed over.
    for (std::size_t i = 0; i + 1 < argumente.size(); ++i) {
        if (argumente[i] == "-display" || argumente[i] == "--display") {
            return argumente[i + 1];
        }
    }
    return gesetzt(umgebung, "DISPLAY");
}

// The compositor's socket as the Wayland client library finds it: WAYLAND_DISPLAY, "wayland-0" where that
// is not set, inside XDG_RUNTIME_DIR unless it is a path of its own. A socket handed down in
// WAYLAND_SOCKET is taken as given.
bool waylandErreichbar(const Umgebung& umgebung) {
    if (gesetzt(umgebung, "WAYLAND_SOCKET")) {
        return true;
    }
    const std::string name = gesetzt(umgebung, "WAYLAND_DISPLAY").value_or("wayland-0");
    std::string pfad = name;
    // name has at least one character, because gesetzt drops empty values, so front() is valid.
    if (name.front() != '/') {
        const auto ordner = gesetzt(umgebung, "XDG_RUNTIME_DIR");
        if (!ordner) {
            return false;
        }
        pfad = *ordner + '/' + name;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // Equal length is already too long, since the closing zero copied below needs a place in
    // sun_path too.
    if (pfad.size() >= sizeof adresse.sun_path) {
        return false;
    }
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    const int sockel = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sockel < 0) {
        return false;
    }
    // Only the connection itself is tested; no Wayland messages are exchanged, and the socket is
    // closed again at once.
    const bool erreichbar = connect(sockel, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    close(sockel);
    return erreichbar;
}

std::string wertOderFehlt(const std::optional<std::string>& wert) {
    return wert ? "„" + *wert + "“" : std::string("nicht gesetzt");
}

} // namespace

struct TAnzeigeSuche::X11Verbindung {
    // A connection with the whole handshake: a server that is there but refuses the program counts as
    // absent.
    explicit X11Verbindung(const std::string& anzeige) : verbindung(xcb_connect(anzeige.c_str(), nullptr)) {}
    // xcb_connect returns a connection object even on failure, so it has to be released in either
    // case.
    ~X11Verbindung() { xcb_disconnect(verbindung); }
    // A copy would disconnect the same connection a second time.
    X11Verbindung(const X11Verbindung&) = delete;
    X11Verbindung& operator=(const X11Verbindung&) = delete;
    bool steht() const { return xcb_connection_has_error(verbindung) == 0; }

    xcb_connection_t* verbindung;
};

std::optional<std::string> prozessUmgebung(const char* name) {
    const char* wert = std::getenv(name);
    if (!wert) {
        return std::nullopt;
    }
    return std::string(wert);
}

std::vector<std::string> qtPlattformen(const std::vector<std::string>& argumente, const Umgebung& umgebung) {
    // Each later source replaces the whole list: the X11 default, then the session type, then
    // QT_QPA_PLATFORM, and finally "-platform", where the last one given wins.
    std::string liste(x11);
    if (const auto sitzung = gesetzt(umgebung, "XDG_SESSION_TYPE")) {
        if (*sitzung == "wayland") {
            // Qt leaves GNOME on X11 unless told otherwise.
            const auto klein = [&](const char* name) {
                std::string wert = umgebung(name).value_or("");
                std::transform(wert.begin(), wert.end(), wert.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                return wert;
            };
            if (klein("XDG_CURRENT_DESKTOP").find("gnome") == std::string::npos &&
                klein("XDG_SESSION_DESKTOP").find("gnome") == std::string::npos) {
                liste = std::string(wayland) + ';' + std::string(x11);
            }
        }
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
        // Cuts off plugin options after the colon: "xcb:a=1;wayland" gives "xcb" and "wayland".
        // Empty entries are dropped, so the list can end up empty.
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
    // Returning from inside the loop means success and leaves fehlt_ without a message; only when
    // every candidate fails, or there is none, does control reach the text below.
    for (const std::string& plattform : qtPlattformen(argumente, umgebung)) {
        if (plattform == x11) {
            if (const auto anzeige = x11Anzeige(argumente, umgebung)) {
                x11_ = std::make_unique<X11Verbindung>(*anzeige);
                // On success the open connection stays in x11_; a failed one is released before
                // the next candidate is tried.
                if (x11_->steht()) {
                    return;
                }
                x11_.reset();
            }
            x11Versucht = true;
        } else if (istWayland(plattform)) {
            if (waylandErreichbar(umgebung)) {
                return;
            }
            waylandVersucht = true;
        } else {
            return;
        }
    }
    std::string pruefen;
    if (x11Versucht) {
        // Asks x11Anzeige again, so the message shows the value actually tried, including one from
        // "-display".
        pruefen += "DISPLAY (" + wertOderFehlt(x11Anzeige(argumente, umgebung)) + "), ";
    }
    if (waylandVersucht) {
        pruefen += "WAYLAND_DISPLAY (" + wertOderFehlt(gesetzt(umgebung, "WAYLAND_DISPLAY")) + "), ";
    }
    pruefen += "QT_QPA_PLATFORM (" + wertOderFehlt(gesetzt(umgebung, "QT_QPA_PLATFORM")) + ")";
    fehlt_ =
        "konzertina: Es konnte keine grafische Anzeige geöffnet werden. Bitte prüfen Sie " + pruefen + ".";
}

// Defined here because destroying x11_ needs the complete X11Verbindung type.
TAnzeigeSuche::~TAnzeigeSuche() = default;

} // namespace konzertina
