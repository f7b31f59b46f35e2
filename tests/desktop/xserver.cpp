// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include <QString>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace konzertina::desktop {

namespace {

// The window manager is ready when it has announced itself on the root window; on a loaded machine that
// can take a while.
constexpr Dauer startFrist{30000};
constexpr Dauer nachsehen{50};
// How deep below a top-level window the program's own window may lie: a window manager's frame holds it
// directly or one level down.
constexpr int rahmenTiefe = 3;

// A window may vanish between listing and asking about it; that is no error for the test.
int fehlerUebergehen(Display*, XErrorEvent*) {
    return 0;
}

// A window property as the server holds it, read up to `laenge` 32-bit units and freed with it: its type,
// its format (8, 16 or 32) and its items, which Xlib hands out as bytes at format 8 and as longs at 32.
// Where the window has no such property, no data and the type None.
struct Eigenschaft {
    struct Freigeben {
        void operator()(unsigned char* daten) const { XFree(daten); }
    };
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0;
    std::unique_ptr<unsigned char, Freigeben> daten;

    Eigenschaft(Display* d, Window w, Atom name, Atom erwartet, long laenge) {
        unsigned long rest = 0;
        unsigned char* gelesen = nullptr;
        if (XGetWindowProperty(d, w, name, 0, laenge, False, erwartet, &typ, &format, &anzahl, &rest,
                               &gelesen) != Success) {
            typ = None;
            anzahl = 0;
        }
        daten.reset(gelesen);
    }
    // Whether it holds items of this type at format 32, `mindestens` of them at least.
    bool ist32(Atom erwartet, unsigned long mindestens) const {
        return daten && typ == erwartet && format == 32 && anzahl >= mindestens;
    }
    const unsigned long* werte32() const { return reinterpret_cast<const unsigned long*>(daten.get()); }
};

std::string titelVon(Display* d, Window w) {
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Eigenschaft netName(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 1024);
    std::string titel;
    if (netName.daten) {
        titel.assign(reinterpret_cast<const char*>(netName.daten.get()), netName.anzahl);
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

// The window a window property names (type WINDOW); nothing when there is none.
std::optional<Window> fensterVerweis(Display* d, Window w, Atom name) {
    const Eigenschaft verweis(d, w, name, XA_WINDOW, 1);
    if (!verweis.ist32(XA_WINDOW, 1)) {
        return std::nullopt;
    }
    return verweis.werte32()[0];
}

bool hatEigenschaft(Display* d, Window w, Atom name) {
    int anzahl = 0;
    Atom* namen = XListProperties(d, w, &anzahl);
    const bool hat = namen && std::find(namen, namen + anzahl, name) != namen + anzahl;
    if (namen) {
        XFree(namen);
    }
    return hat;
}

// The program's window inside a window manager's frame: the one the manager marked with WM_STATE. Without
// a window manager no window carries the mark, and the top-level window is the program's own.
Window klientIn(Display* d, Window w, Atom wmState, int tiefe) {
    if (hatEigenschaft(d, w, wmState)) {
        return w;
    }
    Window wurzel = 0;
    Window eltern = 0;
    Window* kinder = nullptr;
    unsigned int anzahl = 0;
    Window gefunden = 0;
    if (tiefe < rahmenTiefe && XQueryTree(d, w, &wurzel, &eltern, &kinder, &anzahl)) {
        for (unsigned int i = 0; i < anzahl && !gefunden; ++i) {
            gefunden = klientIn(d, kinder[i], wmState, tiefe + 1);
        }
    }
    if (kinder) {
        XFree(kinder);
    }
    return gefunden;
}

} // namespace

XServer::XServer(QSize bildschirm, const std::filesystem::path& protokoll,
                 const std::filesystem::path& bildspeicher)
    : xvfb_(bildschirm.width(), bildschirm.height(), protokoll, bildspeicher) {
    XSetErrorHandler(fehlerUebergehen);
    verbindung_ = XOpenDisplay(anzeige().c_str());
    if (!verbindung_) {
        throw std::runtime_error("cannot connect to the new X server " + anzeige());
    }
}

XServer::~XServer() {
    // The connection goes first: Xlib ends the whole test when its server disappears under it.
    if (verbindung_) {
        XCloseDisplay(verbindung_);
    }
}

void XServer::fensterManagerStarten(const std::filesystem::path& ordner) {
    if (fensterManager_) {
        return;
    }
    const std::filesystem::path protokoll = ordner / "openbox.log";
    fensterManager_ = std::make_unique<Prozess>(Start{
        {"openbox", "--sm-disable"},
        {"DISPLAY=" + anzeige(), "XDG_CONFIG_HOME=" + ordner.string(), "XDG_CACHE_HOME=" + ordner.string()},
        protokoll});
    // Never mapped; only asked about.
    struct Probe {
        Display* d;
        Window w;
        ~Probe() {
            XDestroyWindow(d, w);
            XSync(d, False);
        }
    } probe{verbindung_,
            XCreateSimpleWindow(verbindung_, DefaultRootWindow(verbindung_), 0, 0, 1, 1, 0, 0, 0)};
    const auto abwarten = [&](const std::function<bool()>& bedingung, const std::string& was) {
        const auto bis = std::chrono::steady_clock::now() + startFrist;
        while (!bedingung()) {
            if (const auto ende = fensterManager_->warten(Dauer(0))) {
                throw std::runtime_error("openbox " + ende->beschreibung() + " before it " + was + "; see " +
                                         protokoll.string());
            }
            if (std::chrono::steady_clock::now() >= bis) {
                throw std::runtime_error("openbox did not " + was + " within " +
                                         std::to_string(startFrist.count()) + " ms; see " +
                                         protokoll.string());
            }
            std::this_thread::sleep_for(nachsehen);
        }
    };
    abwarten([&] { return fensterManagerDa() && rahmenBeantwortet(probe.w); },
             "managed the screen and answered");

    // The first key that xdotool presses comes from the XTEST extension's keyboard device, and the server
    // then gives its core keyboard that device's key map and tells every client that the map changed.
    // openbox (3.6.1, on Debian 12 and 13) answers by taking its key grabs off each window and putting them
    // back one binding after another; a chord that arrives meanwhile, such as Alt+Tab, finds no grab and
    // goes to the window with the keyboard instead, as if openbox were not there. So that first key is
    // pressed here, one that nothing is bound to, before any window of the program is open, and openbox is
    // waited for until it has answered a request sent after it: it handles events in the order they come,
    // the notice of the new key map first.
    const Ergebnis taste =
        ausfuehren(Start{{"xdotool", "key", "shift"}, {"DISPLAY=" + anzeige()}, {}}, startFrist);
    if (!taste.ende || !taste.ende->erfolgreich()) {
        throw std::runtime_error("xdotool key shift " +
                                 (taste.ende ? taste.ende->beschreibung() : std::string("did not end")) +
                                 ": " + taste.ausgabe);
    }
    XDeleteProperty(verbindung_, probe.w, XInternAtom(verbindung_, "_NET_FRAME_EXTENTS", False));
    XSync(verbindung_, False);
    abwarten([&] { return rahmenBeantwortet(probe.w); }, "answered after the key map changed");
}

// A window manager that follows the desktop conventions names a window of its own on the root window, and
// that window names itself: the pair is set once the manager has taken the screen, and a stale name left by
// one that has gone points nowhere.
bool XServer::fensterManagerDa() const {
    Display* d = verbindung_;
    const Atom pruefen = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const auto fenster = fensterVerweis(d, DefaultRootWindow(d), pruefen);
    return fenster && fensterVerweis(d, *fenster, pruefen) == fenster;
}

// Named, the manager need not handle events yet. openbox (3.6.1, on Debian 12 and 13) names its check window
// early in its start-up, and events that reach it later in the start-up it moves into a queue of its own,
// which its main loop looks into only when the next event arrives: a window the program maps in that time
// stays unmapped until then, in a test for ever. Its main loop runs once it has answered a request: the
// frame it would give a window of the test's own. Each request sent again is that next event.
bool XServer::rahmenBeantwortet(XFensterId fenster) const {
    Display* d = verbindung_;
    if (Eigenschaft(d, fenster, XInternAtom(d, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 4)
            .ist32(XA_CARDINAL, 4)) {
        return true;
    }
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    return false;
}

std::vector<XFenster> XServer::fenster() const {
    Display* d = verbindung_;
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    Window wurzel = 0;
    Window eltern = 0;
    Window* kinder = nullptr;
    unsigned int anzahl = 0;
    std::vector<XFenster> liste;
    if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) {
        return liste;
    }
    for (unsigned int i = 0; i < anzahl; ++i) {
        XWindowAttributes rahmen{};
        if (!XGetWindowAttributes(d, kinder[i], &rahmen)) {
            continue;
        }
        Window klient = klientIn(d, kinder[i], wmState, 0);
        XWindowAttributes k{};
        if (!klient || !XGetWindowAttributes(d, klient, &k)) {
            klient = kinder[i];
            k = rahmen;
        }
        liste.push_back({klient, titelVon(d, klient), k.map_state == IsViewable,
                         rahmen.override_redirect != 0,
                         QRect(rahmen.x, rahmen.y, rahmen.width, rahmen.height)});
    }
    if (kinder) {
        XFree(kinder);
    }
    return liste;
}

void XServer::compositorStarten() const {
    Display* d = verbindung_;
    int ereignisse = 0;
    int fehler = 0;
    int haupt = 0;
    int neben = 2;
    if (!XCompositeQueryExtension(d, &ereignisse, &fehler) || !XCompositeQueryVersion(d, &haupt, &neben)) {
        throw std::runtime_error("the X server " + anzeige() + " has no Composite extension");
    }
    const Window wurzel = DefaultRootWindow(d);
    XCompositeRedirectSubwindows(d, wurzel, CompositeRedirectAutomatic);
    const Window besitzer = XCreateSimpleWindow(d, wurzel, -1, -1, 1, 1, 0, 0, 0);
    const std::string auswahl = "_NET_WM_CM_S" + std::to_string(DefaultScreen(d));
    XSetSelectionOwner(d, XInternAtom(d, auswahl.c_str(), False), besitzer, CurrentTime);
    XSync(d, False);
    if (XGetSelectionOwner(d, XInternAtom(d, auswahl.c_str(), False)) != besitzer) {
        throw std::runtime_error("could not take the selection " + auswahl);
    }
}

void XServer::wurzelFaerben(unsigned long farbe) const {
    Display* d = verbindung_;
    // On the server's 24-bit true-colour screen a pixel is its colour.
    XSetWindowBackground(d, DefaultRootWindow(d), farbe);
    XClearWindow(d, DefaultRootWindow(d));
    XSync(d, False);
}

QImage XServer::schirmbild() const {
    Display* d = verbindung_;
    const Window wurzel = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, wurzel, &a);
    // XDestroyImage is a macro, so the deleter calls it.
    const auto freigeben = [](XImage* b) { XDestroyImage(b); };
    const std::unique_ptr<XImage, decltype(freigeben)> bild(
        XGetImage(d, wurzel, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                  ZPixmap),
        freigeben);
    // The server's screen is 24-bit true colour in 32-bit pixels, in this machine's byte order: the layout
    // of QImage::Format_RGB32.
    if (!bild || bild->bits_per_pixel != 32 || bild->red_mask != 0xFF0000 || bild->blue_mask != 0xFF) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(bild->data), bild->width, bild->height, bild->bytes_per_line,
                  QImage::Format_RGB32)
        .copy();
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

std::set<std::string> XServer::zustand(XFensterId fenster) const {
    Display* d = verbindung_;
    const Eigenschaft zustaende(d, fenster, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 64);
    std::set<std::string> namen;
    if (zustaende.ist32(XA_ATOM, 0)) {
        for (unsigned long i = 0; i < zustaende.anzahl; ++i) {
            if (char* name = XGetAtomName(d, zustaende.werte32()[i])) {
                namen.insert(name);
                XFree(name);
            }
        }
    }
    return namen;
}

// STRING is ISO Latin-1 by the ICCCM; Xlib converts the other encodings (COMPOUND_TEXT, UTF8_STRING).
std::string XServer::icccmTitel(XFensterId fenster) const {
    Display* d = verbindung_;
    XTextProperty text{};
    std::string titel;
    if (!XGetWMName(d, fenster, &text) || !text.value) {
        return titel;
    }
    if (text.encoding == XA_STRING && text.format == 8) {
        titel = QString::fromLatin1(reinterpret_cast<const char*>(text.value), qsizetype(text.nitems))
                    .toStdString();
    } else {
        char** liste = nullptr;
        int anzahl = 0;
        if (Xutf8TextPropertyToTextList(d, &text, &liste, &anzahl) >= Success && liste) {
            for (int i = 0; i < anzahl; ++i) {
                titel += liste[i];
            }
            XFreeStringList(liste);
        }
    }
    XFree(text.value);
    return titel;
}

void XServer::maximieren(XFensterId fenster) const {
    maximiertSetzen(fenster, true);
}

void XServer::maximierungAufheben(XFensterId fenster) const {
    maximiertSetzen(fenster, false);
}

void XServer::maximiertSetzen(XFensterId fenster, bool maximiert) const {
    Display* d = verbindung_;
    constexpr long entfernen = 0;   // _NET_WM_STATE_REMOVE
    constexpr long hinzufuegen = 1; // _NET_WM_STATE_ADD
    constexpr long vonProgramm = 1;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = maximiert ? hinzufuegen : entfernen;
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = vonProgramm;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

QRect XServer::innen(XFensterId fenster) const {
    Display* d = verbindung_;
    XWindowAttributes a{};
    Window kind = 0;
    int x = 0;
    int y = 0;
    if (!XGetWindowAttributes(d, fenster, &a) ||
        !XTranslateCoordinates(d, fenster, DefaultRootWindow(d), 0, 0, &x, &y, &kind)) {
        return {};
    }
    return {x, y, a.width, a.height};
}

std::optional<QRect> XServer::sichtbarInnen(XFensterId fenster) const {
    Display* d = verbindung_;
    XWindowAttributes a{};
    Window kind = 0;
    int x = 0;
    int y = 0;
    if (!XGetWindowAttributes(d, fenster, &a) || a.map_state != IsViewable ||
        !XTranslateCoordinates(d, fenster, DefaultRootWindow(d), 0, 0, &x, &y, &kind)) {
        return std::nullopt;
    }
    return QRect(x, y, a.width, a.height);
}

XFensterId XServer::fremdesFensterDarueber(QRect bereich, const std::string& titel) const {
    Display* d = verbindung_;
    const int schirm = DefaultScreen(d);
    const unsigned long grau = 0x808080; // on the server's 24-bit true-colour screen
    const Window w = XCreateSimpleWindow(
        d, DefaultRootWindow(d), bereich.x(), bereich.y(), static_cast<unsigned int>(bereich.width()),
        static_cast<unsigned int>(bereich.height()), 0, BlackPixel(d, schirm), grau);
    XStoreName(d, w, titel.c_str());
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(titel.data()),
                    static_cast<int>(titel.size()));

    // Where it was asked to be, not where the window manager would place it.
    XSizeHints platz{};
    platz.flags = USPosition | USSize;
    platz.x = bereich.x();
    platz.y = bereich.y();
    platz.width = bereich.width();
    platz.height = bereich.height();
    XSetWMNormalHints(d, w, &platz);
    // No keyboard focus, so the program keeps it.
    XWMHints hinweise{};
    hinweise.flags = InputHint;
    hinweise.input = False;
    XSetWMHints(d, w, &hinweise);
    // No frame, so the window covers exactly the area (the Motif hints: decorations given, none of them).
    const unsigned long ohneRahmen[5] = {2, 0, 0, 0, 0};
    const Atom motif = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    XChangeProperty(d, w, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(ohneRahmen), 5);
    // Above all others: read by the window manager when it takes the window on.
    const Atom oben = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&oben), 1);

    XMapWindow(d, w);
    XFlush(d);
    return w;
}

} // namespace konzertina::desktop
