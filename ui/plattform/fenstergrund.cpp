// SPDX-License-Identifier: GPL-3.0-or-later

#include "fenstergrund.h"

#include "qtverbindung.h"
#include "xantwort.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <bit>
#include <cstdint>
#include <xcb/xcb.h>

namespace konzertina {

namespace {

// A channel of eight bits placed in a true-colour visual's mask.
std::uint32_t inMaske(int kanal, std::uint32_t maske) {
    if (maske == 0) {
        return 0;
    }
    const int breite = std::popcount(maske);
    const int verschiebung = std::countr_zero(maske);
    const auto wert = static_cast<std::uint32_t>(kanal) * ((1u << breite) - 1) / 255;
    return (wert << verschiebung) & maske;
}

const xcb_visualtype_t* visualVon(xcb_connection_t* c, xcb_visualid_t id) {
    for (auto schirm = xcb_setup_roots_iterator(xcb_get_setup(c)); schirm.rem; xcb_screen_next(&schirm)) {
        for (auto tiefe = xcb_screen_allowed_depths_iterator(schirm.data); tiefe.rem;
             xcb_depth_next(&tiefe)) {
            for (auto visual = xcb_depth_visuals_iterator(tiefe.data); visual.rem;
                 xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id) {
                    return visual.data;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

void fenstergrundSetzen(QWidget& fenster, const QColor& farbe) {
    xcb_connection_t* c = qtVerbindung();
    if (!c || !fenster.isWindow()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(fenster.winId());
    const XAntwort<xcb_get_window_attributes_reply_t> attribute(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const xcb_visualtype_t* visual = attribute ? visualVon(c, attribute->visual) : nullptr;
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) {
        return;
    }
    const std::uint32_t pixel = inMaske(farbe.red(), visual->red_mask) |
                                inMaske(farbe.green(), visual->green_mask) |
                                inMaske(farbe.blue(), visual->blue_mask);
    // In the order of their bits in the mask. Without the forgotten contents, a window that shrinks keeps
    // its old picture, cropped, until the program has painted the new one.
    const std::array<std::uint32_t, 2> werte{pixel, XCB_GRAVITY_BIT_FORGET};
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL | XCB_CW_BIT_GRAVITY, werte.data());
    xcb_flush(c);
}

} // namespace konzertina
