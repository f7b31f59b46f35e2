// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The X connection Qt runs on, for the questions the program asks the X server itself.

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace konzertina {

// Null where Qt runs on no X server; the offscreen platform offers the X11 interface too, without a
// connection.
inline xcb_connection_t* qtVerbindung() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace konzertina
