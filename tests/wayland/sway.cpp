// SPDX-License-Identifier: GPL-3.0-or-later

#include "sway.h"

#include <chrono>
#include <fstream>
#include <pwd.h>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace konzertina::wayland {

namespace {

// Runs sway as a child process and talks to it through short-lived tools. The constructor prepares
// the runtime folders and the configuration, starts the compositor and polls until its sockets
// accept connections and an output is active. From then on the two socket paths it holds are what
// umgebung() gives to clients. swaymsg() and bildschirmfoto() each run one tool in that
// environment and throw when it fails. protokoll() reads the log from disk, so the constructor can
// quote it in its own errors.
constexpr desktop::Dauer startFrist{30000};
constexpr desktop::Dauer werkzeugFrist{30000};
constexpr desktop::Dauer nachsehen{20};

// Whether something accepts connections on the Unix socket.
bool nimmtAn(const std::filesystem::path& socket) {
    // A socket file alone does not prove that anyone listens, so this makes a real connection and
    // drops it at once.
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        return false;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string pfad = socket.string();
    // An equal length is refused too, because the terminating zero needs the last byte. copy()
    // writes none; it comes from the zeroed structure.
    if (pfad.size() >= sizeof adresse.sun_path) {
        ::close(s);
        throw std::runtime_error("socket path too long: " + pfad);
    }
    pfad.copy(adresse.sun_path, pfad.size());
    const bool verbunden = ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return verbunden;
}

// The first entry of the folder whose name starts with `anfang` and ends with `ende`; empty if none.
std::filesystem::path suchen(const std::filesystem::path& ordner, const std::string& anfang,
                             const std::string& ende) {
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        // The length test keeps the subtraction from wrapping and the two affixes from
        // overlapping. With "wayland-" and an empty ending, a lock file "wayland-1.lock" passes
        // the name tests, and is_socket() drops it.
        if (name.rfind(anfang, 0) == 0 && name.size() >= anfang.size() + ende.size() &&
            name.compare(name.size() - ende.size(), ende.size(), ende) == 0 && eintrag.is_socket()) {
            return eintrag.path();
        }
    }
    return {};
}

// A folder that already exists is accepted. The explicit chmod makes the mode independent of the
// umask; a null `besitzer` leaves the ownership alone.
void ordnerAnlegen(const std::filesystem::path& ordner, mode_t modus, const passwd* besitzer) {
    std::filesystem::create_directory(ordner);
    if (::chmod(ordner.c_str(), modus) != 0 ||
        (besitzer && ::chown(ordner.c_str(), besitzer->pw_uid, besitzer->pw_gid) != 0)) {
        throw std::runtime_error("cannot prepare " + ordner.string());
    }
}

} // namespace

Sway::Sway(const std::filesystem::path& ordner, int breite, int hoehe)
    : ordner_(ordner), laufzeit_(ordner / "sway"), clientLaufzeit_(ordner / "clients"), breite_(breite),
      hoehe_(hoehe) {
    // Where sway is told to put its control socket; otherwise it names it after its process.
    steuerung_ = laufzeit_ / "steuerung.sock";
    const bool alsRoot = ::geteuid() == 0;
    const passwd* niemand = alsRoot ? ::getpwnam("nobody") : nullptr;
    if (alsRoot && !niemand) {
        throw std::runtime_error("sway refuses root, and there is no user \"nobody\" to run it as");
    }
    // The compositor's user must pass through the caller's folder to reach its own.
    if (alsRoot && ::chmod(ordner_.c_str(), 0711) != 0) {
        throw std::runtime_error("cannot open " + ordner_.string() + " to the compositor's user");
    }
    // `niemand` is null unless the caller is root, so only then does this folder change hands. The
    // clients' folder stays with the caller in both cases.
    ordnerAnlegen(laufzeit_, 0700, niemand);
    ordnerAnlegen(clientLaufzeit_, 0700, nullptr);
    const std::filesystem::path konfiguration = ordner_ / "sway.conf";
    {
        // The inner scope closes the stream, so the whole configuration is written before sway
        // starts. With the default size the output line asks for 1366x768.
        std::ofstream aus(konfiguration);
        aus << "xwayland disable\n"
            << "output * resolution " << breite_ << 'x' << hoehe_ << " position 0 0 scale 1\n"
            << "workspace_layout tabbed\n"
            << "default_border normal\n"
            // The focused window's title tab, in a colour the tests know.
            << "client.focused #285577 #285577 #ffffff #285577 #285577\n";
    }
    ::chmod(konfiguration.c_str(), 0644);

    std::vector<std::string> befehl{"sway", "--config", konfiguration.string()};
    if (alsRoot) {
        // Changing the user clears the signal a child gets when its parent dies; setpriv sets it again.
        befehl.insert(befehl.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                       "--pdeathsig", "keep"});
    }
    // sway creates its Wayland socket in XDG_RUNTIME_DIR, which is why the loop below searches
    // `laufzeit_` for it.
    prozess_ = std::make_unique<desktop::Prozess>(
        desktop::Start{befehl,
                       {"XDG_RUNTIME_DIR=" + laufzeit_.string(), "HOME=" + laufzeit_.string(),
                        "WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
                        "WAYLAND_DISPLAY=", "DISPLAY=", "SWAYSOCK=" + steuerung_.string()},
                       ordner_ / "sway.log"});

    const auto bis = std::chrono::steady_clock::now() + startFrist;
    const std::regex aktiv(R"("active":\s*true)");
    std::string zuletzt;
    for (;;) {
        // This wait is also the loop's pause, so an early exit is noticed without a separate
        // sleep.
        if (prozess_->warten(nachsehen)) {
            throw std::runtime_error("sway ended before it was ready; it said:\n" + protokoll());
        }
        // Searched afresh on each pass, since sway picks the number in the name; the path stays
        // empty until the socket is there.
        socket_ = suchen(laufzeit_, "wayland-", "");
        if (!socket_.empty() && nimmtAn(socket_) && std::filesystem::exists(steuerung_) &&
            nimmtAn(steuerung_)) {
            // Listening sockets do not yet mean that there is an output, so sway itself is asked.
            // One active output is enough.
            const desktop::Ergebnis e = desktop::ausfuehren(
                {{"swaymsg", "-t", "get_outputs"}, {"SWAYSOCK=" + steuerung_.string()}, {}}, werkzeugFrist);
            zuletzt = e.ausgabe;
            if (e.ende && e.ende->erfolgreich() && std::regex_search(e.ausgabe, aktiv)) {
                return;
            }
        }
        // Checked only after a full attempt, so a pass begun just before the limit can still
        // succeed after it.
        if (std::chrono::steady_clock::now() > bis) {
            std::string inhalt;
            for (const auto& eintrag : std::filesystem::directory_iterator(laufzeit_)) {
                inhalt += ' ' + eintrag.path().filename().string();
            }
            throw std::runtime_error("sway was not ready within " + std::to_string(startFrist.count()) +
                                     " ms; in its runtime folder:" + inhalt + "; its outputs: " + zuletzt +
                                     "\nit said:\n" + protokoll());
        }
    }
}

// `prozess_` is declared last and therefore destroyed first, before the paths.
Sway::~Sway() = default;

std::vector<std::string> Sway::umgebung() const {
    // The clients' runtime folder does not contain the compositor's socket, so WAYLAND_DISPLAY
    // carries its path instead of a bare name.
    return {"XDG_RUNTIME_DIR=" + clientLaufzeit_.string(),
            "WAYLAND_DISPLAY=" + socket_.string(),
            "SWAYSOCK=" + steuerung_.string(),
            "QT_QPA_PLATFORM=wayland",
            "DISPLAY=",

            desktop::lsanOptionen()};
}

std::string Sway::swaymsg(const std::vector<std::string>& argumente) const {
    std::vector<std::string> befehl{"swaymsg", "--raw"};
    befehl.insert(befehl.end(), argumente.begin(), argumente.end());
    const desktop::Ergebnis e = desktop::ausfuehren({befehl, umgebung(), {}}, werkzeugFrist);
    // A missing `ende` counts as failure and must be tested before it is dereferenced.
    if (!e.ende || !e.ende->erfolgreich()) {
        throw std::runtime_error("swaymsg failed: " + e.ausgabe);
    }
    return e.ausgabe;
}

std::filesystem::path Sway::bildschirmfoto() const {
    // The clock's tick count gives successive screenshots their own names. Nothing here deletes
    // them; that is left to the caller.
    const std::filesystem::path foto =
        ordner_ /
        ("foto-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".png");
    const desktop::Ergebnis e = desktop::ausfuehren({{"grim", foto.string()}, umgebung(), {}}, werkzeugFrist);
    if (!e.ende || !e.ende->erfolgreich() || !std::filesystem::exists(foto)) {
        throw std::runtime_error("grim failed: " + e.ausgabe);
    }
    return foto;
}

std::string Sway::protokoll() const {
    // Opened anew for each call, so it returns what has been written by then, or an empty text if
    // the log cannot be opened.
    std::ifstream datei(ordner_ / "sway.log");
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

} // namespace konzertina::wayland
