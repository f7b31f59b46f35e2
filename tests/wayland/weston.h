// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A Wayland compositor of the caller's own: Weston with the software renderer, so it needs no GPU and no
// login session, and runs as root as well as as a user. It listens on a socket in a runtime folder of its
// own (mode 0700, as Wayland clients demand), so that compositors started side by side never meet, and it
// ends with its owner, taking its shell's helpers with it.
//
// Weston's headless back-end has no seat: no keyboard, no pointer, and so no window is ever activated.
// Where a test needs activation, focus or real input, Weston runs on its X11 back-end instead, as one window
// filling an X server of its own (Xvfb): its seat takes the X server's keyboard and pointer, which xdotool
// drives, and passes them on to its clients as a desktop's compositor does.

#include "prozess.h"
#include "xvfb.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace konzertina::wayland {

enum class Rueckseite {
    Kopflos, // headless: no seat
    X11,     // one window on an X server of its own, with that server's keyboard and pointer
};

struct Ausgabe {
    int breite = 1366; // logical pixels
    int hoehe = 768;
    int skala = 1; // the output's scale: each logical pixel is skala x skala device pixels
    Rueckseite rueckseite = Rueckseite::X11;
};

class Weston final {
public:
    // `ordner` must exist and belong to the caller only; the compositor's socket, its log and the
    // screenshots go there. Returns once the compositor accepts clients.
    Weston(const std::filesystem::path& ordner, const Ausgabe& ausgabe = {});

    // "NAME=value" entries that make a Qt program a client of this compositor.
    std::vector<std::string> umgebung() const;

    // The compositor's own picture of its output, in device pixels: what a person sees, whatever the
    // client believes it drew. Throws when the screenshot tool fails.
    std::filesystem::path bildschirmfoto() const;

    // What the compositor printed so far.
    std::string protokoll() const;

    // The X server that the X11 back-end's window fills, for xdotool: ":N"; empty on the headless
    // back-end. Its pixels are the output's device pixels.
    std::string xAnzeige() const { return xvfb_ ? xvfb_->anzeige() : std::string(); }

private:
    std::filesystem::path ordner_;
    std::string socket_;
    // Declared first, so that it ends after the compositor.
    std::unique_ptr<desktop::Xvfb> xvfb_;
    std::unique_ptr<desktop::Prozess> prozess_;
};

} // namespace konzertina::wayland
