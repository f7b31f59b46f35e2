// SPDX-License-Identifier: GPL-3.0-or-later

#include "weston.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace konzertina::wayland {

namespace {

// On a loaded machine the compositor can take a while to listen.
constexpr desktop::Dauer startFrist{30000};
constexpr desktop::Dauer bildFrist{30000};
constexpr const char* socketName = "konzertina-wayland";

// Whether something accepts connections on the Unix socket: the file alone appears before the compositor
// listens on it.
bool nimmtAn(const std::filesystem::path& socket) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        return false;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string pfad = socket.string();
    if (pfad.size() >= sizeof adresse.sun_path) {
        ::close(s);
        throw std::runtime_error("socket path too long: " + pfad);
    }
    pfad.copy(adresse.sun_path, pfad.size());
    const bool verbunden = ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return verbunden;
}

} // namespace

Weston::Weston(const std::filesystem::path& ordner, const Ausgabe& ausgabe)
    : ordner_(ordner), socket_(socketName) {
    // Both back-ends take the output's size in logical pixels; the X11 back-end's window has the output's
    // device pixels.
    std::string rueckseite = "--backend=headless-backend.so";
    std::string anzeige;
    if (ausgabe.rueckseite == Rueckseite::X11) {
        xvfb_ = std::make_unique<desktop::Xvfb>(ausgabe.breite * ausgabe.skala, ausgabe.hoehe * ausgabe.skala,
                                                ordner_ / "xvfb.log");
        rueckseite = "--backend=x11-backend.so";
        anzeige = xvfb_->anzeige();
    }
    prozess_ = std::make_unique<desktop::Prozess>(desktop::Start{
        {"weston", rueckseite, "--use-pixman", "--no-config", "--idle-time=0", "--socket=" + socket_,
         "--width=" + std::to_string(ausgabe.breite), "--height=" + std::to_string(ausgabe.hoehe),
         "--scale=" + std::to_string(ausgabe.skala),
         // Lets the screenshot tool ask for the output's pixels.
         "--debug"},
        {"XDG_RUNTIME_DIR=" + ordner_.string(), "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=", "DISPLAY=" + anzeige},
        ordner_ / "weston.log"});
    const auto bis = std::chrono::steady_clock::now() + startFrist;
    while (!nimmtAn(ordner_ / socket_)) {
        if (prozess_->warten(desktop::Dauer{20})) {
            throw std::runtime_error("weston ended before it listened; it said:\n" + protokoll());
        }
        if (std::chrono::steady_clock::now() > bis) {
            throw std::runtime_error("weston did not listen within " + std::to_string(startFrist.count()) +
                                     " ms; it said:\n" + protokoll());
        }
    }
}

std::vector<std::string> Weston::umgebung() const {
    return {"XDG_RUNTIME_DIR=" + ordner_.string(), "WAYLAND_DISPLAY=" + socket_, "QT_QPA_PLATFORM=wayland",
            "DISPLAY=", desktop::lsanOptionen()};
}

std::filesystem::path Weston::bildschirmfoto() const {
    // The tool names its file after the time and writes it into its working folder: a folder of its own
    // for each picture.
    const std::filesystem::path fotoOrdner =
        ordner_ / ("foto-" + std::to_string(::getpid()) + "-" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directory(fotoOrdner);
    const desktop::Ergebnis e = desktop::ausfuehren(
        {{"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", fotoOrdner.string()}, umgebung(), {}},
        bildFrist);
    if (!e.ende || !e.ende->erfolgreich()) {
        throw std::runtime_error("weston-screenshooter failed: " + e.ausgabe);
    }
    for (const auto& eintrag : std::filesystem::directory_iterator(fotoOrdner)) {
        if (eintrag.path().extension() == ".png") {
            return eintrag.path();
        }
    }
    throw std::runtime_error("weston-screenshooter wrote no picture: " + e.ausgabe);
}

std::string Weston::protokoll() const {
    std::ifstream datei(ordner_ / "weston.log");
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

} // namespace konzertina::wayland
