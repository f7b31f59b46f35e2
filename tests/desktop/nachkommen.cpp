// SPDX-License-Identifier: GPL-3.0-or-later

#include "nachkommen.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace konzertina::desktop {

namespace {

// Finds the children of this process by scanning /proc and comparing each process's parent pid
// with its own. Nothing is remembered between calls, so orphans show up in the scan as soon as the
// kernel has handed them over, which needs waisenAufnehmen() to have run before they were
// orphaned. Waiting for children is a loop of reaping, scanning and sleeping for this interval.
constexpr Dauer nachsehen{20};

// The parent's pid from /proc/PID/stat: the field after the command's name, which stands in parentheses
// and may hold spaces and parentheses itself.
pid_t elternVon(const std::filesystem::path& stat) {
    std::ifstream datei(stat);
    std::string zeile;
    std::getline(datei, zeile);
    // The last parenthesis ends the name, whatever the name holds: "812 (a) b) S 640" leaves " S
    // 640", which gives state S and parent 640. A process that vanished since the listing gives an
    // empty line and so -1, which matches no parent.
    const std::size_t klammer = zeile.rfind(')');
    if (klammer == std::string::npos) {
        return -1;
    }
    std::istringstream rest(zeile.substr(klammer + 1));
    char zustand = 0;
    pid_t eltern = -1;
    rest >> zustand >> eltern;
    return zustand == 'Z' ? -1 : eltern; // an ended child waiting to be reaped runs no more
}

std::string befehlVon(pid_t pid) {
    std::ifstream datei("/proc/" + std::to_string(pid) + "/cmdline");
    std::string befehl((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // The arguments are separated and ended by null characters. Those at the end go first, so that
    // "sleep\0005\000" does not become "sleep 5" with a blank behind it.
    while (!befehl.empty() && befehl.back() == '\0') {
        befehl.pop_back();
    }
    for (char& c : befehl) {
        c = c == '\0' ? ' ' : c;
    }
    return befehl;
}

// Collects every child that has ended, whoever started it, without blocking. The loop stops at 0
// (children are left, but none has ended) as well as at -1 (no children). A status taken here can
// no longer be fetched by a Prozess.
void ernten() {
    int status = 0;
    while (::waitpid(-1, &status, WNOHANG) > 0) {
    }
}

} // namespace

std::vector<pid_t> kinderJetzt() {
    const pid_t ich = ::getpid();
    std::vector<pid_t> liste;
    std::error_code fehler;
    // With the error code, a /proc that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc", fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        if (elternVon(eintrag.path() / "stat") == ich) {
            liste.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    return liste;
}

void waisenAufnehmen() {
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        throw std::runtime_error("cannot take in orphans (PR_SET_CHILD_SUBREAPER)");
    }
}

std::vector<std::string> laufendeKinder(Dauer frist, const std::vector<pid_t>& ausser) {
    const auto bis = std::chrono::steady_clock::now() + frist;
    for (;;) {
        ernten();
        std::vector<pid_t> liste = kinderJetzt();
        std::erase_if(liste, [&ausser](pid_t pid) {
            return std::find(ausser.begin(), ausser.end(), pid) != ausser.end();
        });
        // The clock is read only after a scan, so even a `frist` of 0 gets one full look.
        if (liste.empty() || std::chrono::steady_clock::now() >= bis) {
            std::vector<std::string> beschrieben;
            for (pid_t pid : liste) {
                beschrieben.push_back(std::to_string(pid) + " " + befehlVon(pid));
            }
            return beschrieben;
        }
        std::this_thread::sleep_for(nachsehen);
    }
}

void kinderBeenden() {
    for (pid_t pid : kinderJetzt()) {
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

} // namespace konzertina::desktop
