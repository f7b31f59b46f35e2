// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a window manager looks after the program's windows: it maximises them, lets the user move them
// and restores their normal bounds. On a bare X server nobody does.

namespace konzertina {

// True on an X server while a window manager that follows the freedesktop.org conventions runs, and on
// every other platform, where the system places windows itself: a Wayland compositor always manages its
// clients' windows. Needs the application object.
bool fensterverwalterLaeuft();

// True on Wayland: there a window appears, on top of the others and active, only with its first frame,
// and a client can neither place nor raise nor activate its windows, nor bring one back from being
// minimised; the compositor alone decides. Needs the application object.
bool stapeltDerCompositor();

// True on an X server on which no compositing manager runs. There the server fills what comes into view of
// a window with its background and asks the program to paint it (an expose event), and nothing is shown of
// a window where it is covered: a window that is covered need not have painted. Where a compositing manager
// runs (it owns the selection _NET_WM_CM_Sn of a screen), as on Wayland, a window is shown from the frames it
// has handed over, also in switchers and while the windows above it move away; there every window paints as
// soon as it is shown. False on every other platform, too. Needs the application object.
bool xOhneCompositor();

} // namespace konzertina
