// SPDX-License-Identifier: GPL-3.0-or-later

#include "sitzungsbus.h"

#include "meldeserver.h"

namespace konzertina::desktop {

namespace {

// On a loaded machine the bus can take a while to listen.
constexpr Dauer startFrist{30000};

} // namespace

SitzungsBus::SitzungsBus(const std::filesystem::path& protokoll) {
    Gemeldet bus = startenBisGemeldet(
        [](int deskriptor) {
            return std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                            "--print-address=" + std::to_string(deskriptor)};
        },
        protokoll, startFrist);
    prozess_ = std::move(bus.prozess);
    adresse_ = std::move(bus.zeile);
}

std::string SitzungsBus::umgebung() const {
    return "DBUS_SESSION_BUS_ADDRESS=" + adresse_;
}

} // namespace konzertina::desktop
