// SPDX-License-Identifier: GPL-3.0-or-later
// The limit for start-up: what putting the program's pictures on the screen costs without any toolkit. One
// X window fills the screen (maximised, where a window manager runs), its ground the program's maroon,
// painted by the X server; the two photographs are read from their files and decoded by TurboJPEG at the
// scaling factor whose result is the smallest that still covers what they are shown at on this screen,
// then scaled by nearest neighbour to each end's exact size in one MIT-SHM image and put four times where
// the program puts its pictures. On the first exposure it reports its frame as the measured Qt programs do
// (bench/erstesbild.h), then waits to be ended.

#include "bildlage.h"
#include "xanfragen.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/shm.h>
#include <thread>
#include <turbojpeg.h>
#include <vector>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

using namespace konzertina;
using namespace konzertina::bench;

[[noreturn]] void scheitern(const char* was) {
    std::fprintf(stderr, "start_grenze: %s\n", was);
    std::exit(1);
}

void melden(const char* wann) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::ifstream status("/proc/self/status");
    std::string zeile;
    long long kib = 0;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            kib = std::stoll(zeile.substr(zeile.find_first_of("0123456789")));
        }
    }
    std::printf("%s_ns %lld\n%s_kib %lld\n", wann, t.tv_sec * 1'000'000'000LL + t.tv_nsec, wann, kib);
}

struct Foto {
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint32_t> pixel; // 0x00RRGGBB, as a 24-bit TrueColor X server takes them
};

Foto dekodieren(tjhandle tj, const char* datei, Groesse mindestens) {
    std::ifstream ein(datei, std::ios::binary);
    const std::vector<unsigned char> daten{std::istreambuf_iterator<char>(ein), {}};
    int b = 0;
    int h = 0;
    int unter = 0;
    int raum = 0;
    if (tjDecompressHeader3(tj, daten.data(), daten.size(), &b, &h, &unter, &raum) != 0) {
        scheitern(datei);
    }
    int anzahl = 0;
    const tjscalingfactor* tjf = tjGetScalingFactors(&anzahl);
    std::vector<DctFaktor> faktoren;
    for (int i = 0; i < anzahl; ++i) {
        faktoren.push_back({tjf[i].num, tjf[i].denom});
    }
    const DctFaktor f = deckenderFaktor(faktoren, {b, h}, mindestens);
    Foto foto{dctSkaliert(b, f), dctSkaliert(h, f), {}};
    foto.pixel.resize(static_cast<std::size_t>(foto.breite) * foto.hoehe);
    if (tjDecompress2(tj, daten.data(), daten.size(), reinterpret_cast<unsigned char*>(foto.pixel.data()),
                      foto.breite, 0, foto.hoehe, TJPF_BGRX, 0) != 0) {
        scheitern(datei);
    }
    return foto;
}

} // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        scheitern("keine Verbindung zum X-Server");
    }
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (schirm->root_depth != 24) {
        scheitern("der Bildschirm hat nicht 24 Bit Farbtiefe");
    }
    int breite = schirm->width_in_pixels;
    int hoehe = schirm->height_in_pixels;
    const xcb_window_t fenster = xcb_generate_id(c);
    const std::uint32_t werte[] = {0x800000, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, schirm->root, 0, 0, breite, hoehe, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, schirm->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, werte);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 6, "Grenze");
    const xcb_atom_t maximiert[] = {atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                    atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2,
                        maximiert);
    xcb_map_window(c, fenster);
    xcb_flush(c);

    // Decoded for the whole screen while the server and the window manager map the window; the maximised
    // window is no larger.
    const BildLage schirmLage = bildLage(breite, hoehe);
    tjhandle tj = tjInitDecompress();
    const std::array<Foto, 2> fotos{
        dekodieren(tj, KONZERTINA_BENCH_BILDER "/konzertina-links.jpg", schirmLage.enden[0]),
        dekodieren(tj, KONZERTINA_BENCH_BILDER "/konzertina-rechts.jpg", schirmLage.enden[1])};
    tjDestroy(tj);

    // One shared image holds both ends side by side, the left one at x = 0.
    const int bildBreite = schirmLage.enden[0].breite + schirmLage.enden[1].breite;
    const int bildHoehe = std::max(schirmLage.enden[0].hoehe, schirmLage.enden[1].hoehe);
    const int kennung =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(bildBreite) * bildHoehe * 4, IPC_CREAT | 0600);
    auto* geteilt = static_cast<std::uint32_t*>(shmat(kennung, nullptr, 0));
    const xcb_shm_seg_t segment = xcb_generate_id(c);
    xcb_generic_error_t* fehler = xcb_request_check(c, xcb_shm_attach_checked(c, segment, kennung, 0));
    shmctl(kennung, IPC_RMID, nullptr);
    if (kennung < 0 || geteilt == reinterpret_cast<void*>(-1) || fehler) {
        scheitern("kein MIT-SHM");
    }
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, fenster, 0, nullptr);

    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const int art = e->response_type & ~0x80;
        if (art == XCB_CONFIGURE_NOTIFY) {
            const auto* k = reinterpret_cast<xcb_configure_notify_event_t*>(e);
            breite = std::min<int>(k->width, schirm->width_in_pixels);
            hoehe = std::min<int>(k->height, schirm->height_in_pixels);
        } else if (art == XCB_EXPOSE && geteilt) {
            const BildLage lage = bildLage(breite, hoehe);
            for (std::size_t s = 0; s < 2; ++s) {
                const Groesse ziel = lage.enden[s];
                const Foto& f = fotos[s];
                std::uint32_t* ecke = geteilt + (s == 0 ? 0 : schirmLage.enden[0].breite);
                for (int y = 0; y < ziel.hoehe; ++y) {
                    const std::uint32_t* zeile =
                        f.pixel.data() + static_cast<std::size_t>(y * f.hoehe / ziel.hoehe) * f.breite;
                    for (int x = 0; x < ziel.breite; ++x) {
                        ecke[y * bildBreite + x] = zeile[x * f.breite / ziel.breite];
                    }
                }
            }
            for (std::size_t i = 0; i < bildTabelle.size(); ++i) {
                const Rechteck& r = lage.bilder[i];
                const int quellX = bildTabelle[i].seite == TSeite::Links ? 0 : schirmLage.enden[0].breite;
                xcb_shm_put_image(c, fenster, gc, bildBreite, bildHoehe, quellX, 0, r.breite, r.hoehe, r.x,
                                  r.y, 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
            }
            xcb_flush(c);
            melden("erstes_bild");
            melden("alle_fenster");
            // It allocates nothing more; read a second later like the others.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            melden("danach");
            std::fflush(stdout);
            geteilt = nullptr;
        }
        std::free(e);
    }
    return 0;
}
