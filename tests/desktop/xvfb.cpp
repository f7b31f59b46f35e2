// SPDX-License-Identifier: GPL-3.0-or-later

#include "xvfb.h"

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

// On a loaded machine the server can take a while to accept clients.
constexpr Dauer startFrist{30000};

std::string anzeigeNummerLesen(int lesen, const Prozess& xvfb) {
    std::string gelesen;
    const auto bis = std::chrono::steady_clock::now() + startFrist;
    while (gelesen.find('\n') == std::string::npos) {
        const auto rest = std::chrono::duration_cast<Dauer>(bis - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            throw std::runtime_error("Xvfb (pid " + std::to_string(xvfb.pid()) +
                                     ") wrote no display number within " +
                                     std::to_string(startFrist.count()) + " ms");
        }
        pollfd p{lesen, POLLIN, 0};
        const int bereit = ::poll(&p, 1, static_cast<int>(rest.count()));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        char puffer[32];
        const ssize_t n = bereit > 0 ? ::read(lesen, puffer, sizeof puffer) : 0;
        if (n <= 0 && bereit > 0) {
            throw std::runtime_error("Xvfb ended before it told its display number");
        }
        gelesen.append(puffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    }
    // Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal + std::string at -O2 and above.
    std::string anzeige(":");
    anzeige.append(gelesen, 0, gelesen.find('\n'));
    return anzeige;
}

std::string gesagt(const std::filesystem::path& protokoll) {
    std::ifstream datei(protokoll);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str().empty() ? std::string() : "; it said:\n" + text.str();
}

} // namespace

Xvfb::Xvfb(int breite, int hoehe, const std::filesystem::path& protokoll) {
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    const std::string groesse = std::to_string(breite) + "x" + std::to_string(hoehe) + "x24";
    try {
        prozess_ = std::make_unique<Prozess>(Start{
            {"Xvfb", "-displayfd", std::to_string(rohr[1]), "-screen", "0", groesse, "-nolisten", "tcp"},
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
        anzeige_ = anzeigeNummerLesen(rohr[0], *prozess_);
    } catch (const std::runtime_error& fehler) {
        ::close(rohr[0]);
        throw std::runtime_error(fehler.what() + gesagt(protokoll));
    }
    ::close(rohr[0]);
}

} // namespace konzertina::desktop
