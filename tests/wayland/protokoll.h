// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The messages of a Wayland client's protocol log (WAYLAND_DEBUG=client), read by what they say. One line
// is one message; libwayland 1.21 (Debian 12) writes
//     [ 236535.416]  -> xdg_surface@14.get_toplevel(new id xdg_toplevel@15)
// and libwayland 1.23 (Debian 13) names the event queue first and an object with "#":
//     [4090345.756] {Default Queue}  -> xdg_surface#15.get_toplevel(new id xdg_toplevel#16)
// A request the client sends carries the arrow; an event it receives has none, and one that arrives for
// an object already destroyed is marked "discarded".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace konzertina::wayland {

// An object of the protocol: its interface and its number on the connection.
struct Objekt {
    std::string schnittstelle;
    std::uint32_t nummer = 0;

    bool operator==(const Objekt&) const = default;
};

struct Nachricht {
    bool anfrage = false; // sent by the client; otherwise an event it received
    Objekt ziel;          // the object the message is for
    std::string name;
    std::vector<std::string> argumente; // each as written: "new id xdg_toplevel@15", "\"text\"", "3"
};

// The message on the line; nothing where the line is none (a program's own output in the same log).
std::optional<Nachricht> nachrichtLesen(const std::string& zeile);

// The object an argument names, new ("new id wl_callback@3") or existing ("wl_surface#7"); nothing for
// numbers, texts and "nil".
std::optional<Objekt> objektIn(const std::string& argument);

} // namespace konzertina::wayland
