// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A second Wayland compositor of the caller's own: sway (wlroots), which draws the windows' title bars
// itself (zxdg_decoration_manager_v1) and takes input from virtual keyboards and pointers, on its headless
// back-end with the software renderer: no GPU, no seat of hardware, no login session. sway refuses to run
// as root, so where the caller is root it runs as "nobody", in a runtime folder of its own that belongs to
// that user; its clients reach its socket by its full path and keep a runtime folder of their own.
//
// The workspace is tabbed: each window fills the output below a row of title tabs, and the one in front
// has the focus, as a maximised window on a desktop. sway starts nothing of its own (no Xwayland, no bar,
// no background), and ends with its owner.

#include "prozess.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace konzertina::wayland {

class Sway final {
public:
    // `ordner` must exist and belong to the caller only; the runtime folders, the log and the screenshots
    // go there. Returns once the compositor answers on its control socket and has its output.
    Sway(const std::filesystem::path& ordner, int breite = 1366, int hoehe = 768);
    ~Sway();
    Sway(const Sway&) = delete;
    Sway& operator=(const Sway&) = delete;

    // "NAME=value" entries that make a program, Qt's or a tool, a client of this compositor.
    std::vector<std::string> umgebung() const;

    // What swaymsg answers, for example {"-t", "get_tree"}; throws when it fails.
    std::string swaymsg(const std::vector<std::string>& argumente) const;

    // The compositor's picture of its output (grim). Throws when grim fails.
    std::filesystem::path bildschirmfoto() const;

    // What the compositor printed so far.
    std::string protokoll() const;

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }

private:
    std::filesystem::path ordner_;
    std::filesystem::path laufzeit_;       // the compositor's
    std::filesystem::path clientLaufzeit_; // its clients'
    std::filesystem::path socket_;
    std::filesystem::path steuerung_; // the control socket swaymsg talks to
    int breite_;
    int hoehe_;
    std::unique_ptr<desktop::Prozess> prozess_;
};

} // namespace konzertina::wayland
