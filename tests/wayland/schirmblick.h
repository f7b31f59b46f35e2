// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Wayland tests look for in a compositor's screenshot, whichever compositor made it.

#include "bildschirm.h"
#include "knopfliste.h"
#include "notenspalte.h"
#include "prozess.h"

#include <QImage>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace konzertina::wayland {

// What is wrong with the screen, or nothing once it shows the main window's content whole and as it
// starts: both rows of pictures with every marker dark, the note column with its markers, and the chord
// bar at its first place. The guide is maximised too, so any of it in front hides some of this.
std::string hauptfensterVorn(const QImage& schirm);

// What the screen shows, read as on X11.
using desktop::Ablage;
using desktop::leuchtend;
using desktop::nachAblage;
using desktop::zeigt;

// A file's whole text; empty where it cannot be read.
std::string lesen(const std::filesystem::path& datei);

// Takes screenshots with `aufnehmen` until `pruefen` finds nothing wrong in one (it answers what it found
// wrong), looking again every `abstand`; `wegraeumen` removes each screenshot once read, but not the last
// of a failed wait. Nothing when the screen showed it; otherwise what went wrong: the program ended (with
// what it wrote to `protokoll`), or `frist` passed, with the last answer and screenshot.
std::optional<std::string> schirmAbwarten(desktop::Prozess& programm, const std::filesystem::path& protokoll,
                                          desktop::Dauer frist, desktop::Dauer abstand,
                                          const std::function<std::filesystem::path()>& aufnehmen,
                                          const std::function<void(const std::filesystem::path&)>& wegraeumen,
                                          const std::function<std::string(const QImage&)>& pruefen);

} // namespace konzertina::wayland
