// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace konzertina::desktop {

// A fresh folder for logs, screenshots and the programs' runtime files; removed at the end unless asked to
// keep it.
class ArbeitsOrdner final {
public:
    ArbeitsOrdner();
    ~ArbeitsOrdner();
    ArbeitsOrdner(const ArbeitsOrdner&) = delete;
    ArbeitsOrdner& operator=(const ArbeitsOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    void behalten() { behalten_ = true; }

private:
    std::filesystem::path pfad_;
    bool behalten_ = false;
};

} // namespace konzertina::desktop
