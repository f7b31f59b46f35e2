// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Wayland tests look for in a compositor's screenshot, whichever compositor made it.

#include "bildschirm.h"
#include "knopfliste.h"
#include "notenspalte.h"

#include <QImage>
#include <functional>
#include <set>
#include <string>

namespace konzertina::wayland {

// What is wrong with the screen, or nothing once it shows the main window's content whole and as it
// starts: both rows of pictures with every marker dark, the note column with its markers, and the chord
// bar at its first place. The guide is maximised too, so any of it in front hides some of this.
std::string hauptfensterVorn(const QImage& schirm);

// The note's instrument markers and its column marker of one octave, by index in KnopfListe.
std::set<int> leuchtend(TTon ton, Oktave oktave);

// Exactly these markers lit, the bar at this top.
std::function<std::string(const QImage&)> zeigt(const desktop::Abbildung& a, std::set<int> an, int balken);

} // namespace konzertina::wayland
