// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A virtual X server of the caller's own, on a display number the server picks itself and reports once it
// accepts clients (-displayfd), so that servers started side by side never meet. It ends with its owner. It
// needs neither Qt nor Xlib, so that the start-up benchmark's driver, which must add nothing to what it
// measures, starts its server the same way as the desktop tests.

#include "prozess.h"

#include <filesystem>
#include <memory>
#include <string>

namespace konzertina::desktop {

class Xvfb final {
public:
    // One screen of this size at 24 bits. The server's messages go to `protokoll`; when it does not start,
    // the exception carries them. With `bildspeicher`, the screen's memory is a file in that folder,
    // "Xvfb_screen0" in XWD format, which others can read while the server draws into it.
    Xvfb(int breite, int hoehe, const std::filesystem::path& protokoll,
         const std::filesystem::path& bildspeicher = {});

    // ":N", for DISPLAY.
    const std::string& anzeige() const { return anzeige_; }

private:
    std::unique_ptr<Prozess> prozess_;
    std::string anzeige_;
};

} // namespace konzertina::desktop
