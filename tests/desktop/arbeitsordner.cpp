// SPDX-License-Identifier: GPL-3.0-or-later

#include "arbeitsordner.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace konzertina::desktop {

ArbeitsOrdner::ArbeitsOrdner() {
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = (std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / "konzertina-desktop-XXXXXX");
    if (!::mkdtemp(muster.data())) {
        throw std::runtime_error("mkdtemp failed for " + muster);
    }
    pfad_ = muster;
}

ArbeitsOrdner::~ArbeitsOrdner() {
    if (!behalten_) {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
}

} // namespace konzertina::desktop
