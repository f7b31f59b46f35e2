// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A D-Bus session bus of the caller's own, for the programs it starts. Without one, a Qt program on an X
// display starts a bus itself through dbus-launch, for its accessibility bridge, and that bus outlives the
// program and the X server. This one is a child like the X server: it ends with its owner, also when the
// owner is killed, which a bus that dbus-run-session started would not.

#include "prozess.h"

#include <filesystem>
#include <memory>
#include <string>

namespace konzertina::desktop {

class SitzungsBus final {
public:
    // Starts dbus-daemon with the session bus's configuration and waits until it accepts clients. Its
    // messages go to `protokoll`; when it does not start, the exception carries them.
    explicit SitzungsBus(const std::filesystem::path& protokoll);

    // "DBUS_SESSION_BUS_ADDRESS=...", for the environment of the programs that are to use it.
    std::string umgebung() const;

private:
    std::unique_ptr<Prozess> prozess_;
    std::string adresse_;
};

} // namespace konzertina::desktop
