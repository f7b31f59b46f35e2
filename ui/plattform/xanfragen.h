// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Questions to the X server through libxcb, with no Qt: the program asks them about its window, and the
// start-up benchmark's driver, which has no toolkit of its own, asks the same of its window manager.

#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace konzertina {

// The atom of this name, made if the server has none yet; XCB_ATOM_NONE where the server does not answer.
xcb_atom_t atom(xcb_connection_t* c, const char* name);

// A property of `anzahl` 32-bit values of this type; empty where the window does not hold it so.
std::vector<std::uint32_t> zahlenLesen(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t name,
                                       xcb_atom_t typ, std::uint32_t anzahl);

// Asks the window manager, through the root window, to write on the window the widths of the frame it
// gives it or would give it (_NET_REQUEST_FRAME_EXTENTS, `anfrage`); the answer comes as a change of the
// window's _NET_FRAME_EXTENTS.
void rahmenErbitten(xcb_connection_t* c, xcb_window_t wurzel, xcb_window_t fenster, xcb_atom_t anfrage);

} // namespace konzertina
