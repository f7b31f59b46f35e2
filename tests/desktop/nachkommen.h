// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a test's children leave running. A process that a child starts and leaves behind when it ends (a
// daemon, a bus that a library launched) would be handed to the system's first process and be lost from
// sight; a test that takes such orphans in sees them among its own children, and can end them.

#include "prozess.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace konzertina::desktop {

// From now on, whatever a descendant of this process leaves running becomes a child of this process.
void waisenAufnehmen();

// The children of this process that run now.
std::vector<pid_t> kinderJetzt();

// The children of this process but `ausser` that still run once none is left or `frist` has passed, each
// as its pid and command line. Children that have ended meanwhile are reaped.
std::vector<std::string> laufendeKinder(Dauer frist, const std::vector<pid_t>& ausser = {});

// Kills every child of this process and reaps it.
void kinderBeenden();

} // namespace konzertina::desktop
