// SPDX-License-Identifier: GPL-3.0-or-later

#include "meldeserver.h"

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

// Starts a server with the write end of a pipe and waits for the one line it writes there when it
// is ready. The parent closes its own copy of the write end right after the start, so that a
// server that ends early shows up as end of file instead of as a wait until the deadline. Reading
// stops at the first newline or when the time is up. Either failure is thrown on with the server's
// log text added.
std::string zeileLesen(int lesen, const Prozess& server, const std::string& name, Dauer frist) {
    std::string gelesen;
    const auto bis = std::chrono::steady_clock::now() + frist;
    while (gelesen.find('\n') == std::string::npos) {
        const auto rest = std::chrono::duration_cast<Dauer>(bis - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            throw std::runtime_error(name + " (pid " + std::to_string(server.pid()) +
                                     ") said nothing within " + std::to_string(frist.count()) + " ms");
        }
        pollfd p{lesen, POLLIN, 0};
        const int bereit = ::poll(&p, 1, static_cast<int>(rest.count()));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        char puffer[256];
        // A poll that runs into its timeout leaves n at 0: nothing is appended, and the next turn
        // finds no time left and throws. A readable pipe that gives 0 bytes means that no writer
        // is left.
        const ssize_t n = bereit > 0 ? ::read(lesen, puffer, sizeof puffer) : 0;
        if (n <= 0 && bereit > 0) {
            throw std::runtime_error(name + " ended before it said it accepts clients");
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

Gemeldet startenBisGemeldet(const std::function<std::vector<std::string>(int)>& argumente,
                            const std::filesystem::path& protokoll, Dauer frist) {
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    // The child keeps the descriptor under the same number, so the number put into the command
    // line here is valid on its side too.
    const std::vector<std::string> befehl = argumente(rohr[1]);
    Gemeldet server;
    try {
        server.prozess = std::make_unique<Prozess>(Start{befehl, {}, protokoll, rohr[1]});
    } catch (...) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        throw;
    }
    ::close(rohr[1]);
    try {
        server.zeile = zeileLesen(rohr[0], *server.prozess, befehl.front(), frist);
    } catch (const std::runtime_error& fehler) {
        ::close(rohr[0]);
        // The log is read while the message is built; only then does leaving the function destroy
        // `server`, which stops the child.
        throw std::runtime_error(fehler.what() + gesagt(protokoll));
    }
    ::close(rohr[0]);
    return server;
}

} // namespace konzertina::desktop
