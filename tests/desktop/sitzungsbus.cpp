// SPDX-License-Identifier: GPL-3.0-or-later

#include "sitzungsbus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace konzertina::desktop {

namespace {

// On a loaded machine the bus can take a while to listen.
constexpr Dauer startFrist{30000};

// The bus writes its address and a line end once it accepts clients.
std::string adresseLesen(int lesen, const Prozess& bus) {
    std::string gelesen;
    const auto bis = std::chrono::steady_clock::now() + startFrist;
    while (gelesen.find('\n') == std::string::npos) {
        const auto rest = std::chrono::duration_cast<Dauer>(bis - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            throw std::runtime_error("dbus-daemon (pid " + std::to_string(bus.pid()) +
                                     ") wrote no address within " + std::to_string(startFrist.count()) +
                                     " ms");
        }
        pollfd p{lesen, POLLIN, 0};
        const int bereit = ::poll(&p, 1, static_cast<int>(rest.count()));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        char puffer[256];
        const ssize_t n = bereit > 0 ? ::read(lesen, puffer, sizeof puffer) : 0;
        if (n <= 0 && bereit > 0) {
            throw std::runtime_error("dbus-daemon ended before it told its address");
        }
        gelesen.append(puffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    }
    return gelesen.substr(0, gelesen.find('\n'));
}

std::string gesagt(const std::filesystem::path& protokoll) {
    std::ifstream datei(protokoll);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str().empty() ? std::string() : "; it said:\n" + text.str();
}

} // namespace

SitzungsBus::SitzungsBus(const std::filesystem::path& protokoll) {
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    try {
        prozess_ = std::make_unique<Prozess>(Start{{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                                    "--print-address=" + std::to_string(rohr[1])},
                                                   {},
                                                   protokoll,
                                                   rohr[1]});
    } catch (...) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        throw;
    }
    ::close(rohr[1]);
    try {
        adresse_ = adresseLesen(rohr[0], *prozess_);
    } catch (const std::runtime_error& fehler) {
        ::close(rohr[0]);
        throw std::runtime_error(fehler.what() + gesagt(protokoll));
    }
    ::close(rohr[0]);
}

std::string SitzungsBus::umgebung() const {
    return "DBUS_SESSION_BUS_ADDRESS=" + adresse_;
}

} // namespace konzertina::desktop
