// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace konzertina::desktop {

namespace {

// Xvfb is ready when it has written its display number; on a loaded machine that can take a while.
constexpr Dauer startFrist{30000};

// A window may vanish between listing and asking about it; that is no error for the test.
int fehlerUebergehen(Display*, XErrorEvent*) {
    return 0;
}

std::string anzeigeNummerLesen(int lesen, const Prozess& xvfb) {
    std::string gelesen;
    const auto bis = std::chrono::steady_clock::now() + startFrist;
    while (gelesen.find('\n') == std::string::npos) {
        const auto rest = std::chrono::duration_cast<Dauer>(bis - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            throw std::runtime_error("Xvfb (pid " + std::to_string(xvfb.pid()) +
                                     ") wrote no display number within " +
                                     std::to_string(startFrist.count()) + " ms");
        }
        pollfd p{lesen, POLLIN, 0};
        const int bereit = ::poll(&p, 1, static_cast<int>(rest.count()));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        char puffer[32];
        const ssize_t n = bereit > 0 ? ::read(lesen, puffer, sizeof puffer) : 0;
        if (n <= 0 && bereit > 0) {
            throw std::runtime_error("Xvfb ended before it told its display number");
        }
        gelesen.append(puffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    }
    // Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal + std::string at -O2 and above.
    std::string anzeige(":");
    anzeige.append(gelesen, 0, gelesen.find('\n'));
    return anzeige;
}

std::string titelVon(Display* d, Window w) {
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom typ = 0;
    int format = 0;
    unsigned long anzahl = 0;
    unsigned long rest = 0;
    unsigned char* daten = nullptr;
    std::string titel;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &typ, &format, &anzahl, &rest, &daten) ==
            Success &&
        daten) {
        titel.assign(reinterpret_cast<const char*>(daten), anzahl);
    }
    if (daten) {
        XFree(daten);
    }
    if (titel.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            titel = name;
            XFree(name);
        }
    }
    return titel;
}

} // namespace

XServer::XServer(QSize bildschirm, const std::filesystem::path& protokoll) {
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    const std::string groesse =
        std::to_string(bildschirm.width()) + "x" + std::to_string(bildschirm.height()) + "x24";
    try {
        xvfb_ = std::make_unique<Prozess>(Start{
            {"Xvfb", "-displayfd", std::to_string(rohr[1]), "-screen", "0", groesse, "-nolisten", "tcp"},
            {},
            protokoll,
            rohr[1]});
    } catch (...) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        throw;
    }
    ::close(rohr[1]);
    try {
        anzeige_ = anzeigeNummerLesen(rohr[0], *xvfb_);
    } catch (...) {
        ::close(rohr[0]);
        throw;
    }
    ::close(rohr[0]);

    XSetErrorHandler(fehlerUebergehen);
    verbindung_ = XOpenDisplay(anzeige_.c_str());
    if (!verbindung_) {
        throw std::runtime_error("cannot connect to the new X server " + anzeige_);
    }
}

XServer::~XServer() {
    // The connection goes first: Xlib ends the whole test when its server disappears under it.
    if (verbindung_) {
        XCloseDisplay(verbindung_);
    }
}

std::vector<XFenster> XServer::fenster() const {
    Display* d = verbindung_;
    Window wurzel = 0;
    Window eltern = 0;
    Window* kinder = nullptr;
    unsigned int anzahl = 0;
    std::vector<XFenster> liste;
    if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) {
        return liste;
    }
    for (unsigned int i = 0; i < anzahl; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, kinder[i], &a)) {
            continue;
        }
        liste.push_back({kinder[i], titelVon(d, kinder[i]), a.map_state == IsViewable,
                         a.override_redirect != 0, QRect(a.x, a.y, a.width, a.height)});
    }
    if (kinder) {
        XFree(kinder);
    }
    return liste;
}

XFensterId XServer::fokus() const {
    Window w = 0;
    int zurueck = 0;
    XGetInputFocus(verbindung_, &w, &zurueck);
    return w == PointerRoot ? 0 : w;
}

void XServer::schliessenAnfragen(XFensterId fenster) const {
    Display* d = verbindung_;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, fenster, False, NoEventMask, &e);
    XFlush(d);
}

} // namespace konzertina::desktop
