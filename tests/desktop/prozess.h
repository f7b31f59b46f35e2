// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Child processes of the desktop test: the X server, the program and the X tools. Each child dies with the
// test (also when the test itself is killed), and a Prozess stops its child when it goes out of scope, so a
// failing test leaves nothing running.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace konzertina::desktop {

using Dauer = std::chrono::milliseconds;

struct Start {
    std::vector<std::string> argumente; // argumente[0] is the program, looked up in PATH
    std::vector<std::string> umgebung;  // "NAME=value": replaces or extends the test's environment
    std::filesystem::path ausgabe;      // standard output and error go here; empty: nowhere
    int geerbterDeskriptor = -1;        // a descriptor of the test that the child gets under the same number
};

// How a child ended.
struct Ende {
    bool durchSignal = false;
    int wert = 0; // exit status, or the signal's number

    bool erfolgreich() const { return !durchSignal && wert == 0; }
    std::string beschreibung() const;
};

class Prozess final {
public:
    explicit Prozess(const Start& start);
    ~Prozess();
    Prozess(const Prozess&) = delete;
    Prozess& operator=(const Prozess&) = delete;

    pid_t pid() const { return pid_; }

    // The end of the child, if it comes within `frist`; nothing while it still runs.
    std::optional<Ende> warten(Dauer frist);
    // Asks the child to stop, and kills it if it does not.
    void beenden();

private:
    pid_t pid_ = -1;
    std::optional<Ende> ende_;
};

struct Ergebnis {
    std::optional<Ende> ende; // nothing: killed after the time ran out
    std::string ausgabe;      // standard output and error together
};

// Runs a tool to its end and collects what it printed.
Ergebnis ausfuehren(const Start& start, Dauer frist);

// The test's environment with the given "NAME=value" entries replacing or extending it.
std::vector<std::string> umgebungMit(const std::vector<std::string>& aenderungen);

// "LSAN_OPTIONS=...": the sanitizer build's leak check, told to pass over what system libraries (libdbus,
// libwayland-client, Mesa's EGL) keep until the end, for a Qt program started as a child; further options
// ("name=value:...") go in front of the suppressions.
std::string lsanOptionen(std::string_view weitere = {});

} // namespace konzertina::desktop
