// SPDX-License-Identifier: GPL-3.0-or-later

#include "fensterrahmen.h"

#include "qtverbindung.h"
#include "xanfragen.h"
#include "xantwort.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <poll.h>
#include <system_error>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace konzertina {

namespace {

struct Trennen {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// A window manager answers at once; one that is busy may take a moment, and past this the window is shown
// as before.
constexpr std::chrono::milliseconds antwortFrist{500};

// Whether the window manager names the request among those it answers; one that does not is not waited
// for.
bool angeboten(xcb_connection_t* c, xcb_window_t wurzel, xcb_atom_t anfrage) {
    const XAntwort<xcb_get_property_reply_t> antwort(xcb_get_property_reply(
        c, xcb_get_property(c, 0, wurzel, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!antwort || antwort->type != XCB_ATOM_ATOM || antwort->format != 32) {
        return false;
    }
    const auto* atome = static_cast<const xcb_atom_t*>(xcb_get_property_value(antwort.get()));
    return std::find(atome, atome + antwort->value_len, anfrage) != atome + antwort->value_len;
}

// Waits for the window manager to write the frame's widths on the window; the answer comes as a change
// of that property, which this connection has asked to hear of.
bool aufRahmenWarten(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t name) {
    const auto ende = std::chrono::steady_clock::now() + antwortFrist;
    for (;;) {
        while (const XAntwort<xcb_generic_event_t> ereignis{xcb_poll_for_event(c)}) {
            if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
                continue;
            }
            const auto* aenderung = reinterpret_cast<const xcb_property_notify_event_t*>(ereignis.get());
            if (aenderung->window == fenster && aenderung->atom == name &&
                aenderung->state == XCB_PROPERTY_NEW_VALUE) {
                return true;
            }
        }
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
        if (rest.count() <= 0 || xcb_connection_has_error(c)) {
            return false;
        }
        pollfd lauschen{xcb_get_file_descriptor(c), POLLIN, 0};
        if (poll(&lauschen, 1, static_cast<int>(rest.count())) < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Asks the window manager for the frame it would give the window `id` if it were mapped now, and waits
// for the answer. Nothing where the window manager does not offer that request or does not answer.
std::optional<QMargins> rahmenAnfragen(xcb_connection_t* c, const xcb_screen_t* schirm, xcb_window_t id) {
    const xcb_atom_t rahmen = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t anfrage = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (rahmen == XCB_ATOM_NONE || anfrage == XCB_ATOM_NONE || !angeboten(c, schirm->root, anfrage)) {
        return std::nullopt;
    }
    const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &maske);
    rahmenErbitten(c, schirm->root, id, anfrage);
    if (!aufRahmenWarten(c, id, rahmen)) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> breiten = zahlenLesen(c, id, rahmen, XCB_ATOM_CARDINAL, 4);
    if (breiten.empty()) {
        return std::nullopt;
    }
    return QMargins(static_cast<int>(breiten[0]), static_cast<int>(breiten[2]), static_cast<int>(breiten[1]),
                    static_cast<int>(breiten[3]));
}

} // namespace

// The request goes through a connection of its own: the program's connection hands its events to Qt,
// which would take the answer away. That connection reaches the display the environment names, as Qt
// does unless told another one; a window there that is not this program's is left alone.
std::optional<QMargins> rahmenErfragen(QWidget& fenster) {
    xcb_connection_t* eigene = qtVerbindung();
    if (!eigene || !fenster.isWindow()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(fenster.winId());
    // One round trip on the program's connection: the server has then made the window and its properties
    // before the other connection asks for them.
    const XAntwort<xcb_get_input_focus_reply_t> erledigt(
        xcb_get_input_focus_reply(eigene, xcb_get_input_focus(eigene), nullptr));
    const std::unique_ptr<xcb_connection_t, Trennen> verbindung(xcb_connect(nullptr, nullptr));
    xcb_connection_t* c = verbindung.get();
    if (xcb_connection_has_error(c)) {
        return std::nullopt;
    }
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::vector<std::uint32_t> prozess =
        zahlenLesen(c, id, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 1);
    if (!schirm || prozess.empty() || prozess[0] != static_cast<std::uint32_t>(getpid())) {
        return std::nullopt;
    }
    return rahmenAnfragen(c, schirm, id);
}

namespace {

// A window of its own, never mapped, that asks as a maximised top-level window of the program would: the
// window manager reads its state and its type as it would read them of a window it is about to map. A
// window manager may leave the border off a maximised window, so the frame may be narrower than that of
// a window at its normal bounds. Touches nothing of Qt's, so it may run on any thread.
std::optional<QMargins> maximiertenRahmenErfragen() {
    const std::unique_ptr<xcb_connection_t, Trennen> verbindung(xcb_connect(nullptr, nullptr));
    xcb_connection_t* c = verbindung.get();
    if (xcb_connection_has_error(c)) {
        return std::nullopt;
    }
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!schirm) {
        return std::nullopt;
    }
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, schirm->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto setzen = [c, probe](const char* name, xcb_atom_t typ, std::vector<std::uint32_t> werte) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, atom(c, name), typ, 32,
                            static_cast<std::uint32_t>(werte.size()), werte.data());
    };
    setzen("_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom(c, "_NET_WM_WINDOW_TYPE_NORMAL")});
    setzen("_NET_WM_STATE", XCB_ATOM_ATOM,
           {atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")});
    auto breiten = rahmenAnfragen(c, schirm, probe);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return breiten;
}

} // namespace

// Most of the time goes in waiting for the window manager, which the caller spends on other work.
std::future<std::optional<QMargins>> maximiertenRahmenAnfragen() {
    if (!qtVerbindung()) {
        std::promise<std::optional<QMargins>> nichts;
        nichts.set_value(std::nullopt);
        return nichts.get_future();
    }
    try {
        return std::async(std::launch::async, maximiertenRahmenErfragen);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, maximiertenRahmenErfragen);
    }
}

} // namespace konzertina
