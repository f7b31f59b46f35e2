// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A virtual X server of the test's own, on a display number it picks itself, so that tests running side by
// side never meet; on request with a window manager; and the few questions about its windows that the X
// tools do not answer well: the stacking order, the keyboard focus, the window manager's state of a window,
// and a close request as a window manager's close box sends it.

#include "prozess.h"
#include "xvfb.h"

#include <QImage>
#include <QRect>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct _XDisplay;

namespace konzertina::desktop {

using XFensterId = unsigned long;

// A top-level window as the program made it. Under a window manager that is the window inside the
// manager's frame; the stacking order and the place on the screen are the frame's.
struct XFenster {
    XFensterId id = 0;
    std::string titel;
    bool sichtbar = false; // mapped and viewable: neither hidden nor minimised
    bool ohneWm = false;   // override-redirect: tooltips and menus, placed by the program itself
    QRect rahmen;          // on the screen, with the window manager's frame
};

class XServer final {
public:
    // Starts the server with one screen of this size at 24 bits; its messages go to `protokoll`. With
    // `bildspeicher`, the screen's memory is a file in that folder (see Xvfb).
    XServer(QSize bildschirm, const std::filesystem::path& protokoll,
            const std::filesystem::path& bildspeicher = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& anzeige() const { return xvfb_.anzeige(); }

    // Starts openbox on the server and returns once it manages the screen and handles the events that
    // reach it: frames, stacking, focus, minimising and maximising as on a desktop; and once its key
    // bindings stand on the key map that keys pressed through xdotool bring. It runs until the server
    // ends. Its configuration is the system's, its log and cache go to `ordner`.
    void fensterManagerStarten(const std::filesystem::path& ordner);

    // Makes the screen a composited one, as a compositing manager does: every window is drawn into a
    // picture of its own, which the server itself then puts on the screen (the Composite extension's
    // automatic redirection), so that a window coming into view is shown from what it painted last, with
    // no expose event; and the selection _NET_WM_CM_S0 that names a running compositing manager has an
    // owner. It stays so until the server ends.
    void compositorStarten() const;

    // Paints the root window, the desktop behind all windows, in one colour (0xRRGGBB).
    void wurzelFaerben(unsigned long farbe) const;

    // What the screen shows, read from the root window as a screenshot tool reads it; null where the
    // server gives no picture.
    QImage schirmbild() const;

    // The top-level windows, from the bottom of the stack to the top.
    std::vector<XFenster> fenster() const;
    // The window that has the keyboard focus; 0 when none has it.
    XFensterId fokus() const;
    // What a window manager's close box does: WM_DELETE_WINDOW, which the program may answer as it likes.
    void schliessenAnfragen(XFensterId fenster) const;
    // The window manager's state of a window (_NET_WM_STATE), as atom names such as
    // "_NET_WM_STATE_MAXIMIZED_VERT".
    std::set<std::string> zustand(XFensterId fenster) const;
    // The window's title as the ICCCM has it (WM_NAME), in UTF-8: what xdotool searches and window
    // managers show that know no _NET_WM_NAME, which `fenster` reads first.
    std::string icccmTitel(XFensterId fenster) const;

    // What a window manager's maximise and un-maximise buttons do: ask it to put the maximised state on
    // the window or to take it off.
    void maximieren(XFensterId fenster) const;
    void maximierungAufheben(XFensterId fenster) const;
    // The window's own area on the screen, inside the window manager's frame.
    QRect innen(XFensterId fenster) const;
    // The same where the window is mapped and viewable, nothing otherwise: two round trips, for tests
    // that look at every frame.
    std::optional<QRect> sichtbarInnen(XFensterId fenster) const;

    // Opens a window of another program over the given area of the screen: a plain undecorated rectangle
    // under this title, asking the window manager to keep it above all others and taking no keyboard focus.
    // It stays until the server ends.
    XFensterId fremdesFensterDarueber(QRect bereich, const std::string& titel) const;

private:
    bool fensterManagerDa() const;
    bool rahmenBeantwortet(XFensterId fenster) const;
    void maximiertSetzen(XFensterId fenster, bool maximiert) const;

    Xvfb xvfb_;
    _XDisplay* verbindung_ = nullptr;
    // Declared after the server, so that it ends first.
    std::unique_ptr<Prozess> fensterManager_;
};

} // namespace konzertina::desktop
