// SPDX-License-Identifier: GPL-3.0-or-later

#include "xanfragen.h"

#include "xantwort.h"

#include <cstring>

namespace konzertina {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const XAntwort<xcb_intern_atom_reply_t> antwort(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> zahlenLesen(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t name,
                                       xcb_atom_t typ, std::uint32_t anzahl) {
    const XAntwort<xcb_get_property_reply_t> antwort(
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, name, typ, 0, anzahl), nullptr));
    if (!antwort || antwort->type != typ || antwort->format != 32 || antwort->value_len != anzahl) {
        return {};
    }
    std::vector<std::uint32_t> zahlen(anzahl);
    std::memcpy(zahlen.data(), xcb_get_property_value(antwort.get()), anzahl * sizeof(std::uint32_t));
    return zahlen;
}

void rahmenErbitten(xcb_connection_t* c, xcb_window_t wurzel, xcb_window_t fenster, xcb_atom_t anfrage) {
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = fenster;
    nachricht.type = anfrage;
    xcb_send_event(c, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&nachricht));
    xcb_flush(c);
}

} // namespace konzertina
