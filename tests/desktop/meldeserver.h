// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A server child that writes one line to a descriptor it is given once it accepts clients: Xvfb its
// display number (-displayfd), dbus-daemon its address (--print-address). Waiting for that line, rather
// than for a fixed time, is what lets servers start side by side on a busy machine.

#include "prozess.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace konzertina::desktop {

struct Gemeldet {
    std::unique_ptr<Prozess> prozess;
    std::string zeile; // what the server wrote, without the line end
};

// `argumente` gives the command line for the number of the descriptor the server is to write to. The
// server's messages go to `protokoll`; when it ends or writes nothing within `frist`, the exception says
// so and carries them.
Gemeldet startenBisGemeldet(const std::function<std::vector<std::string>(int)>& argumente,
                            const std::filesystem::path& protokoll, Dauer frist);

} // namespace konzertina::desktop
