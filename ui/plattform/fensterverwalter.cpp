// SPDX-License-Identifier: GPL-3.0-or-later

#include "fensterverwalter.h"

#include "qtverbindung.h"
#include "xantwort.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace konzertina {

namespace {

// The window that a window property names, if it holds one.
std::optional<xcb_window_t> fensterEigenschaft(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t name) {
    const XAntwort<xcb_get_property_reply_t> antwort(
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, name, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!antwort || antwort->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(antwort.get()) < static_cast<int>(sizeof(xcb_window_t))) {
        return std::nullopt;
    }
    xcb_window_t wert = 0;
    std::memcpy(&wert, xcb_get_property_value(antwort.get()), sizeof wert);
    return wert;
}

// A running window manager names a window of its own on the root window, and that window names itself;
// one that has gone leaves the root's property behind, but not its window.
bool x11FensterverwalterLaeuft(xcb_connection_t* c) {
    static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    const XAntwort<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!schirm) {
        return false;
    }
    const auto pruefFenster = fensterEigenschaft(c, schirm->root, atom->atom);
    return pruefFenster && fensterEigenschaft(c, *pruefFenster, atom->atom) == pruefFenster;
}

// A compositing manager owns the selection _NET_WM_CM_Sn for each screen n it composites; each screen is
// asked.
bool x11CompositorLaeuft(xcb_connection_t* c) {
    const int schirme = xcb_setup_roots_length(xcb_get_setup(c));
    std::vector<xcb_intern_atom_cookie_t> namen;
    for (int n = 0; n < schirme; ++n) {
        const std::string name = "_NET_WM_CM_S" + std::to_string(n);
        namen.push_back(xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.c_str()));
    }
    std::vector<xcb_get_selection_owner_cookie_t> besitzer;
    for (const xcb_intern_atom_cookie_t frage : namen) {
        const XAntwort<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(c, frage, nullptr));
        // The name is unknown to the server where nobody has ever owned the selection.
        if (atom && atom->atom != XCB_ATOM_NONE) {
            besitzer.push_back(xcb_get_selection_owner(c, atom->atom));
        }
    }
    bool laeuft = false;
    for (const xcb_get_selection_owner_cookie_t frage : besitzer) {
        const XAntwort<xcb_get_selection_owner_reply_t> antwort(
            xcb_get_selection_owner_reply(c, frage, nullptr));
        laeuft = laeuft || (antwort && antwort->owner != XCB_WINDOW_NONE);
    }
    return laeuft;
}

} // namespace

bool stapeltDerCompositor() {
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

bool fensterverwalterLaeuft() {
    xcb_connection_t* c = qtVerbindung();
    return !c || x11FensterverwalterLaeuft(c);
}

bool xOhneCompositor() {
    xcb_connection_t* c = qtVerbindung();
    return c && !x11CompositorLaeuft(c);
}

} // namespace konzertina
