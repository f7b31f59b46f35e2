// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A virtual X server of the test's own, on a display number it picks itself, so that tests running side by
// side never meet; and the few questions about its windows that the X tools do not answer well: the
// stacking order, the keyboard focus, and a close request as a window manager's close box sends it.

#include "prozess.h"

#include <QRect>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace konzertina::desktop {

using XFensterId = unsigned long;

struct XFenster {
    XFensterId id = 0;
    std::string titel;
    bool sichtbar = false; // mapped and viewable
    bool ohneWm = false;   // override-redirect: tooltips and menus, placed by the program itself
    QRect rahmen;          // on the screen
};

class XServer final {
public:
    // Starts the server with one screen of this size at 24 bits; its messages go to `protokoll`.
    XServer(QSize bildschirm, const std::filesystem::path& protokoll);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& anzeige() const { return anzeige_; }

    // The top-level windows, from the bottom of the stack to the top.
    std::vector<XFenster> fenster() const;
    // The window that has the keyboard focus; 0 when none has it.
    XFensterId fokus() const;
    // What a window manager's close box does: WM_DELETE_WINDOW, which the program may answer as it likes.
    void schliessenAnfragen(XFensterId fenster) const;

private:
    std::unique_ptr<Prozess> xvfb_;
    std::string anzeige_;
    _XDisplay* verbindung_ = nullptr;
};

} // namespace konzertina::desktop
