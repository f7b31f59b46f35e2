// SPDX-License-Identifier: GPL-3.0-or-later

#include "weston.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace konzertina::wayland {

namespace {

// On a loaded machine the compositor can take a while to listen.
constexpr desktop::Dauer startFrist{30000};
constexpr desktop::Dauer bildFrist{30000};
constexpr const char* socketName = "konzertina-wayland";

// A datagram socket in the runtime folder, on which Weston's systemd-notify module says "READY=1": Weston
// loads its modules after it listens on its socket and has loaded its shell, so the message means that
// clients may come. The module reads the path from NOTIFY_SOCKET, as a service under systemd does.
class Bereitschaft final {
public:
    explicit Bereitschaft(const std::filesystem::path& pfad) : pfad_(pfad) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const std::string text = pfad.string();
        if (text.size() >= sizeof adresse.sun_path) {
            throw std::runtime_error("socket path too long: " + text);
        }
        text.copy(adresse.sun_path, text.size());
        deskriptor_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (deskriptor_ < 0 ||
            ::bind(deskriptor_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
            const std::string fehler = std::strerror(errno);
            if (deskriptor_ >= 0) {
                ::close(deskriptor_);
            }
            throw std::runtime_error("notification socket " + text + ": " + fehler);
        }
    }
    ~Bereitschaft() {
        ::close(deskriptor_);
        std::filesystem::remove(pfad_);
    }
    Bereitschaft(const Bereitschaft&) = delete;
    Bereitschaft& operator=(const Bereitschaft&) = delete;

    std::string umgebung() const { return "NOTIFY_SOCKET=" + pfad_.string(); }

    // Until "READY=1" comes or the compositor ends; what else it says on the way (a status) is passed over.
    void abwarten(desktop::Prozess& weston, const std::function<std::string()>& protokoll) const {
        // How long the compositor may be dead before that is noticed; the message itself wakes at once.
        constexpr int nachsehen = 100;
        const auto bis = std::chrono::steady_clock::now() + startFrist;
        for (;;) {
            pollfd p{deskriptor_, POLLIN, 0};
            if (::poll(&p, 1, nachsehen) > 0) {
                char puffer[256];
                const ssize_t n = ::recv(deskriptor_, puffer, sizeof puffer, 0);
                if (n > 0 && std::string_view(puffer, static_cast<std::size_t>(n)).find("READY=1") !=
                                 std::string_view::npos) {
                    return;
                }
            }
            if (const auto ende = weston.warten(desktop::Dauer{0})) {
                throw std::runtime_error("weston " + ende->beschreibung() +
                                         " before it said it was ready; it said:\n" + protokoll());
            }
            if (std::chrono::steady_clock::now() > bis) {
                throw std::runtime_error("weston did not say it was ready within " +
                                         std::to_string(startFrist.count()) + " ms; it said:\n" +
                                         protokoll());
            }
        }
    }

private:
    std::filesystem::path pfad_;
    int deskriptor_ = -1;
};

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
    const Bereitschaft bereitschaft(ordner_ / "bereit");
    prozess_ = std::make_unique<desktop::Prozess>(desktop::Start{
        {"weston", rueckseite, "--use-pixman", "--no-config", "--idle-time=0", "--socket=" + socket_,
         "--width=" + std::to_string(ausgabe.breite), "--height=" + std::to_string(ausgabe.hoehe),
         "--scale=" + std::to_string(ausgabe.skala), "--modules=systemd-notify.so",
         // Lets the screenshot tool ask for the output's pixels.
         "--debug"},
        {"XDG_RUNTIME_DIR=" + ordner_.string(), "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=", "DISPLAY=" + anzeige,
         bereitschaft.umgebung()},
        ordner_ / "weston.log"});
    bereitschaft.abwarten(*prozess_, [this] { return protokoll(); });
}

std::vector<std::string> Weston::umgebung() const {
    // Weston leaves the title bars to the client, so Qt 6.4 loads Mesa's EGL to learn whether it may draw
    // them. Mesa's DRI driver keeps an allocation to the end and is unloaded at exit; the quick unwinder,
    // which needs the frame pointers Mesa does not keep, stops inside that driver, and the report names
    // no library. Unwound in full, the stack reaches libEGL_mesa, which stays loaded and is suppressed.
    return {"XDG_RUNTIME_DIR=" + ordner_.string(), "WAYLAND_DISPLAY=" + socket_, "QT_QPA_PLATFORM=wayland",
            "DISPLAY=", desktop::lsanOptionen("fast_unwind_on_malloc=0")};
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
