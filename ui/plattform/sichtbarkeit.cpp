// SPDX-License-Identifier: GPL-3.0-or-later

#include "sichtbarkeit.h"

#include "qtverbindung.h"
#include "xantwort.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <vector>
#include <xcb/xcb.h>

namespace konzertina {

namespace {

// The child of the root window that holds `fenster`: the window itself where no window manager has put a
// frame around it, otherwise the frame. The root's own children are stacked from the bottom up.
xcb_window_t obersteEbene(xcb_connection_t* c, xcb_window_t fenster, xcb_window_t wurzel) {
    for (;;) {
        const XAntwort<xcb_query_tree_reply_t> baum(
            xcb_query_tree_reply(c, xcb_query_tree(c, fenster), nullptr));
        if (!baum || baum->parent == XCB_WINDOW_NONE) {
            return XCB_WINDOW_NONE;
        }
        if (baum->parent == wurzel) {
            return fenster;
        }
        fenster = baum->parent;
    }
}

} // namespace

std::optional<bool> xTeilweiseSichtbar(const QWidget& fenster) {
    xcb_connection_t* c = qtVerbindung();
    if (!c || !fenster.isWindow() || !fenster.internalWinId()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(fenster.internalWinId());
    const XAntwort<xcb_get_window_attributes_reply_t> eigene(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const XAntwort<xcb_get_geometry_reply_t> groesse(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!eigene || !groesse) {
        return std::nullopt;
    }
    if (eigene->map_state != XCB_MAP_STATE_VIEWABLE) {
        return false;
    }
    const xcb_window_t wurzel = groesse->root;
    const XAntwort<xcb_translate_coordinates_reply_t> ecke(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, wurzel, 0, 0), nullptr));
    const XAntwort<xcb_get_geometry_reply_t> schirm(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, wurzel), nullptr));
    const xcb_window_t ebene = obersteEbene(c, id, wurzel);
    const XAntwort<xcb_query_tree_reply_t> stapel(
        xcb_query_tree_reply(c, xcb_query_tree(c, wurzel), nullptr));
    if (!ecke || !schirm || ebene == XCB_WINDOW_NONE || !stapel) {
        return std::nullopt;
    }
    QRegion frei = QRegion(ecke->dst_x, ecke->dst_y, groesse->width, groesse->height)
                       .intersected(QRect(0, 0, schirm->width, schirm->height));

    // Every window above it, asked all at once: those on the screen cover what they take, with their border.
    const xcb_window_t* kinder = xcb_query_tree_children(stapel.get());
    const int anzahl = xcb_query_tree_children_length(stapel.get());
    int ueber = 0;
    while (ueber < anzahl && kinder[ueber] != ebene) {
        ++ueber;
    }
    struct Frage {
        xcb_get_window_attributes_cookie_t art;
        xcb_get_geometry_cookie_t platz;
    };
    std::vector<Frage> fragen;
    for (int i = ueber + 1; i < anzahl; ++i) {
        fragen.push_back({xcb_get_window_attributes(c, kinder[i]), xcb_get_geometry(c, kinder[i])});
    }
    for (const Frage& f : fragen) {
        const XAntwort<xcb_get_window_attributes_reply_t> art(
            xcb_get_window_attributes_reply(c, f.art, nullptr));
        const XAntwort<xcb_get_geometry_reply_t> platz(xcb_get_geometry_reply(c, f.platz, nullptr));
        if (art && platz && art->map_state == XCB_MAP_STATE_VIEWABLE &&
            art->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT) {
            const int rand = 2 * platz->border_width;
            frei -= QRect(platz->x, platz->y, platz->width + rand, platz->height + rand);
        }
    }
    return !frei.isEmpty();
}

} // namespace konzertina
