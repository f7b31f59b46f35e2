// SPDX-License-Identifier: GPL-3.0-or-later

// A pointer of the tests' own on a wlroots compositor's seat, through the virtual pointer protocol
// (zwlr_virtual_pointer_v1): it stays on the seat from start to end, so that the program under test sees a
// pointer from its start on, and carries out one command a line, read from the descriptor given as the
// only argument:
//
//     bewegen X Y      to the point X, Y of the output, in its logical pixels
//     druecken N       presses the button with the Linux event code N (272 left, 273 right)
//     loslassen N      lets it go
//
// Each command is answered with "ok" on the same descriptor once the compositor has handled it, and so
// has passed its events on to the window below; "bereit" comes first, once the pointer is on the seat.
//
//     virtueller_zeiger FD BREITE HOEHE
//
// The protocol's interfaces are written out here: Debian ships no description of it to generate them from.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <wayland-client.h>

namespace {

const wl_interface* keineTypen[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

extern const wl_interface zeigerSchnittstelle;

const wl_interface* erzeugenTypen[] = {&wl_seat_interface, &zeigerSchnittstelle};
const wl_message verwalterAnfragen[] = {
    {"create_virtual_pointer", "?on", erzeugenTypen},
    {"destroy", "", keineTypen},
};
const wl_interface verwalterSchnittstelle = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, verwalterAnfragen, 0, nullptr};

const wl_message zeigerAnfragen[] = {
    {"motion", "uff", keineTypen},   {"motion_absolute", "uuuuu", keineTypen},
    {"button", "uuu", keineTypen},   {"axis", "uuf", keineTypen},
    {"frame", "", keineTypen},       {"axis_source", "u", keineTypen},
    {"axis_stop", "uu", keineTypen}, {"axis_discrete", "uufi", keineTypen},
    {"destroy", "", keineTypen},
};
const wl_interface zeigerSchnittstelle = {"zwlr_virtual_pointer_v1", 1, 9, zeigerAnfragen, 0, nullptr};

enum Anfrage : uint32_t { motionAbsolute = 1, button = 2, frame = 4, zeigerWeg = 8 };
constexpr uint32_t verwalterWeg = 1;

struct Globale {
    wl_seat* sitz = nullptr;
    wl_proxy* verwalter = nullptr;
};

void global(void* daten, wl_registry* registry, uint32_t name, const char* schnittstelle,
            uint32_t /*version*/) {
    auto* g = static_cast<Globale*>(daten);
    if (std::strcmp(schnittstelle, wl_seat_interface.name) == 0 && !g->sitz) {
        g->sitz = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(schnittstelle, verwalterSchnittstelle.name) == 0) {
        g->verwalter = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &verwalterSchnittstelle, 1));
    }
}
void globalWeg(void* /*daten*/, wl_registry* /*registry*/, uint32_t /*name*/) {}
const wl_registry_listener registryHoerer{global, globalWeg};

uint32_t jetztMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: virtueller_zeiger FD WIDTH HEIGHT\n");
        return 2;
    }
    const int fd = std::atoi(argv[1]);
    const auto breite = static_cast<uint32_t>(std::atoi(argv[2]));
    const auto hoehe = static_cast<uint32_t>(std::atoi(argv[3]));
    FILE* befehle = fdopen(fd, "r");
    wl_display* anzeige = wl_display_connect(nullptr);
    if (!befehle || !anzeige) {
        std::fprintf(stderr, "virtueller_zeiger: no compositor\n");
        return 1;
    }
    Globale g;
    wl_registry* registry = wl_display_get_registry(anzeige);
    wl_registry_add_listener(registry, &registryHoerer, &g);
    wl_display_roundtrip(anzeige);
    if (!g.sitz || !g.verwalter) {
        std::fprintf(stderr, "virtueller_zeiger: the compositor offers no virtual pointer\n");
        return 1;
    }
    auto* zeiger = wl_proxy_marshal_flags(g.verwalter, 0, &zeigerSchnittstelle, 1, 0, g.sitz, nullptr);
    const auto antworten = [&](const char* text) {
        if (wl_display_roundtrip(anzeige) < 0) {
            return false;
        }
        const std::string zeile = std::string(text) + '\n';
        return write(fd, zeile.data(), zeile.size()) == static_cast<ssize_t>(zeile.size());
    };
    bool gut = antworten("bereit");
    char zeile[128];
    while (gut && std::fgets(zeile, sizeof zeile, befehle)) {
        unsigned a = 0;
        unsigned b = 0;
        if (std::sscanf(zeile, "bewegen %u %u", &a, &b) == 2) {
            wl_proxy_marshal_flags(zeiger, motionAbsolute, nullptr, 1, 0, jetztMs(), a, b, breite, hoehe);
        } else if (std::sscanf(zeile, "druecken %u", &a) == 1) {
            wl_proxy_marshal_flags(zeiger, button, nullptr, 1, 0, jetztMs(), a,
                                   WL_POINTER_BUTTON_STATE_PRESSED);
        } else if (std::sscanf(zeile, "loslassen %u", &a) == 1) {
            wl_proxy_marshal_flags(zeiger, button, nullptr, 1, 0, jetztMs(), a,
                                   WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            std::fprintf(stderr, "virtueller_zeiger: unknown command: %s", zeile);
            return 2;
        }
        wl_proxy_marshal_flags(zeiger, frame, nullptr, 1, 0);
        gut = antworten("ok");
    }
    wl_proxy_marshal_flags(zeiger, zeigerWeg, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_proxy_marshal_flags(g.verwalter, verwalterWeg, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_seat_destroy(g.sitz);
    wl_registry_destroy(registry);
    wl_display_roundtrip(anzeige);
    wl_display_disconnect(anzeige);
    std::fclose(befehle);
    return gut ? 0 : 1;
}
