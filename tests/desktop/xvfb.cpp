// SPDX-License-Identifier: GPL-3.0-or-later

#include "xvfb.h"

#include "meldeserver.h"

namespace konzertina::desktop {

namespace {

// On a loaded machine the server can take a while to accept clients.
constexpr Dauer startFrist{30000};

} // namespace

Xvfb::Xvfb(int breite, int hoehe, const std::filesystem::path& protokoll,
           const std::filesystem::path& bildspeicher) {
    const std::string groesse = std::to_string(breite) + "x" + std::to_string(hoehe) + "x24";
    Gemeldet server = startenBisGemeldet(
        [&](int deskriptor) {
            std::vector<std::string> argumente{"Xvfb",      "-displayfd", std::to_string(deskriptor),
                                               "-screen",   "0",          groesse,
                                               "-nolisten", "tcp"};
            if (!bildspeicher.empty()) {
                argumente.insert(argumente.end(), {"-fbdir", bildspeicher.string()});
            }
            return argumente;
        },
        protokoll, startFrist);
    prozess_ = std::move(server.prozess);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal + std::string at -O2 and above.
    anzeige_ = ":";
    anzeige_.append(server.zeile);
}

} // namespace konzertina::desktop
