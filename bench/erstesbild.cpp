// SPDX-License-Identifier: GPL-3.0-or-later

#include "erstesbild.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <xcb/xcb.h>

namespace konzertina::bench {

namespace {

long long monotonNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    constexpr long long nsJeSekunde = 1'000'000'000;
    return static_cast<long long>(t.tv_sec) * nsJeSekunde + t.tv_nsec;
}

// The peak resident size so far, as the kernel keeps it; 0 where there is no /proc.
long long spitzenKib() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            return std::stoll(zeile.substr(zeile.find_first_of("0123456789")));
        }
    }
    return 0;
}

// How long after both windows are up the last peak is read.
constexpr int danachMs = 1000;

void melden(const char* wann) {
    std::printf("%s_ns %lld\n%s_kib %lld\n", wann, monotonNs(), wann, spitzenKib());
    std::fflush(stdout);
}

xcb_connection_t* xVerbindung() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t fensterNummer(const QWidget* w) {
    return static_cast<std::uint32_t>(w->winId());
}

} // namespace

TMessAnwendung::TMessAnwendung(int& argc, char** argv, QString hauptfenster)
    : QApplication(argc, argv), hauptfenster_(std::move(hauptfenster)) {
    if (xVerbindung()) {
        installNativeEventFilter(this);
    }
}

// Widgets paint inside the handling of the expose event or update request that their window received, and
// the window's frame is handed to the window system before that handling returns.
bool TMessAnwendung::notify(QObject* empfaenger, QEvent* event) {
    if (event->type() == QEvent::Paint && empfaenger->isWidgetType()) {
        gemalt_.insert(static_cast<QWidget*>(empfaenger)->window());
    }
    ++tiefe_;
    const bool ergebnis = QApplication::notify(empfaenger, event);
    --tiefe_;
    if (tiefe_ == 0 && !gemalt_.isEmpty() && !fertig_) {
        nachEreignis();
    }
    return ergebnis;
}

// Sees every X event before Qt does, in the order the server sent them; only the message sent to itself
// stops here.
bool TMessAnwendung::nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* /*ergebnis*/) {
    if (typ != "xcb_generic_event_t" || fertig_) {
        return false;
    }
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
    switch (ereignis->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        abgebildet_.insert(reinterpret_cast<const xcb_map_notify_event_t*>(ereignis)->window);
        QTimer::singleShot(0, this, [this] { nachEreignis(); });
        return false;
    case XCB_EXPOSE:
        belichtet_.insert(reinterpret_cast<const xcb_expose_event_t*>(ereignis)->window);
        return false;
    case XCB_CLIENT_MESSAGE: {
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(ereignis);
        if (markenAtom_ == 0 || m->type != markenAtom_) {
            return false;
        }
        markeZurueck_ = true;
        QTimer::singleShot(0, this, [this] { nachEreignis(); });
        return true;
    }
    default:
        return false;
    }
}

void TMessAnwendung::nachEreignis() {
    if (fertig_) {
        return;
    }
    if (!hauptfensterGemeldet_) {
        for (const QWidget* w : std::as_const(gemalt_)) {
            if (w->objectName() == hauptfenster_) {
                hauptfensterGemeldet_ = true;
                melden("erstes_bild");
            }
        }
    }
    if (!hauptfensterGemeldet_) {
        return;
    }
    if (alleGemalt() || (markeZurueck_ && alleOben())) {
        fertig_ = true;
        melden("alle_fenster");
        // What start-up still allocates once both are up (the window icon, a covered window's first
        // exposure): the peak a second later.
        QTimer::singleShot(danachMs, this, [] {
            melden("danach");
            QCoreApplication::exit(0);
        });
    } else if (!markeGesendet_ && alleOben()) {
        markeSenden();
    }
}

bool TMessAnwendung::alleGemalt() const {
    const auto fenster = QApplication::topLevelWidgets();
    for (const QWidget* w : fenster) {
        if (w->isVisible() && w->updatesEnabled() && !gemalt_.contains(w)) {
            return false;
        }
    }
    return true;
}

// Painted, or mapped with nothing to paint: never exposed, or with its updates held back.
bool TMessAnwendung::alleOben() const {
    if (!xVerbindung()) {
        return alleGemalt();
    }
    const auto fenster = QApplication::topLevelWidgets();
    for (const QWidget* w : fenster) {
        if (!w->isVisible() || gemalt_.contains(w)) {
            continue;
        }
        const std::uint32_t nummer = fensterNummer(w);
        if (!abgebildet_.contains(nummer) || (belichtet_.contains(nummer) && w->updatesEnabled())) {
            return false;
        }
    }
    return true;
}

// A client message to the main window, which the X server delivers to its owner: this program.
void TMessAnwendung::markeSenden() {
    xcb_connection_t* c = xVerbindung();
    const QWidget* haupt = nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == hauptfenster_) {
            haupt = w;
        }
    }
    if (!c || !haupt) {
        return;
    }
    static constexpr char name[] = "_KONZERTINA_BENCH_MARKE";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom) {
        return;
    }
    markenAtom_ = atom->atom;
    std::free(atom);
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = fensterNummer(haupt);
    m.type = markenAtom_;
    xcb_send_event(c, 0, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    markeGesendet_ = true;
}

} // namespace konzertina::bench
