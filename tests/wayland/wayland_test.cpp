// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a client of a real Wayland compositor (Weston), read back from the compositor's own
// screenshots: after start the main window lies in front of the guide, at output scale 1 and 2, and both
// windows carry the desktop entry's name as their app id, through which desktops find the icon and the
// taskbar entry. Then real input through the compositor's seat: on its X11 back-end Weston takes the
// keyboard and pointer of an X server of its own, which xdotool drives, and passes them on as a desktop's
// compositor does: a typed key. The drags of the root label through a real seat run under sway
// (sway_test.cpp), whose virtual pointer drives them reliably.

#include "akkordbalken.h"
#include "arbeitsordner.h"
#include "bildschirm.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "notenspalte.h"
#include "protokoll.h"
#include "schirmblick.h"
#include "weston.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace konzertina::wayland {
namespace {

using desktop::bildMitte;
using desktop::Dauer;

// Generous: the sanitizer build starts slowly, and other builds may share the machine.
constexpr Dauer startFrist{120000};
constexpr Dauer nachsehen{200};

struct Aufbau {
    int skala;
    Rueckseite rueckseite;
};

class Sitzung {
protected:
    desktop::ArbeitsOrdner ordner;
    std::unique_ptr<Weston> weston;
    std::unique_ptr<desktop::Prozess> programm;

    // The program first: it should see its compositor to the end.
    ~Sitzung() {
        programm.reset();
        weston.reset();
    }

    void starten(const Aufbau& aufbau, std::vector<std::string> zusaetzlich = {}) {
        const Ausgabe ausgabe{1366, 768, aufbau.skala, aufbau.rueckseite};
        weston = std::make_unique<Weston>(ordner.pfad(), ausgabe);
        if (aufbau.rueckseite == Rueckseite::X11) {
            // The compositor draws its pointer where the X server put it first, in the middle of the
            // screen: at this size in the gap between the two rows of pictures, which it joins into one
            // region for the screen reading. In the bottom right corner it shows at most a pixel.
            xdotool({"mousemove", zahl(ausgabe.breite * ausgabe.skala - 1),
                     zahl(ausgabe.hoehe * ausgabe.skala - 1)});
        }
        std::vector<std::string> umgebung = weston->umgebung();
        umgebung.insert(umgebung.end(), zusaetzlich.begin(), zusaetzlich.end());
        programm = std::make_unique<desktop::Prozess>(
            desktop::Start{{KONZERTINA_PROGRAMM}, umgebung, ordner.pfad() / "konzertina.log"});
    }

    void xdotool(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), "xdotool");
        const desktop::Ergebnis e =
            desktop::ausfuehren({argumente, {"DISPLAY=" + weston->xAnzeige()}, {}}, Dauer{30000});
        EXPECT_TRUE(e.ende && e.ende->erfolgreich()) << "xdotool " << argumente[1] << ": " << e.ausgabe;
    }
    static std::string zahl(int n) { return std::to_string(n); }

    // Polls the compositor's screenshots until `pruefen` finds nothing wrong.
    ::testing::AssertionResult schirmZeigt(const std::function<std::string(const QImage&)>& pruefen) {
        const auto fehler = schirmAbwarten(
            *programm, ordner.pfad() / "konzertina.log", startFrist, nachsehen,
            [this] { return weston->bildschirmfoto(); },
            [](const std::filesystem::path& foto) { std::filesystem::remove_all(foto.parent_path()); },
            pruefen);
        if (!fehler) {
            return ::testing::AssertionSuccess();
        }
        ordner.behalten();
        return ::testing::AssertionFailure() << *fehler << "\n(folder kept: " << ordner.pfad() << ")";
    }
};

// The protocol log's lines as both libwayland versions write them, and lines that are no message.
struct Logzeile {
    const char* name;
    std::string text;
    std::optional<Nachricht> nachricht;
};

void PrintTo(const Logzeile& z, std::ostream* aus) {
    *aus << z.text;
}

class ProtokollZeile : public ::testing::TestWithParam<Logzeile> {};

TEST_P(ProtokollZeile, Gelesen) {
    const std::optional<Nachricht> gelesen = nachrichtLesen(GetParam().text);
    ASSERT_EQ(gelesen.has_value(), GetParam().nachricht.has_value());
    if (!gelesen) {
        return;
    }
    const Nachricht& soll = *GetParam().nachricht;
    EXPECT_EQ(gelesen->anfrage, soll.anfrage);
    EXPECT_EQ(gelesen->ziel, soll.ziel);
    EXPECT_EQ(gelesen->name, soll.name);
    EXPECT_EQ(gelesen->argumente, soll.argumente);
}

INSTANTIATE_TEST_SUITE_P(
    , ProtokollZeile,
    ::testing::Values(
        Logzeile{"Anfrage121", "[ 236535.416]  -> xdg_surface@14.get_toplevel(new id xdg_toplevel@15)",
                 Nachricht{true, {"xdg_surface", 14}, "get_toplevel", {"new id xdg_toplevel@15"}}},
        Logzeile{"Anfrage123",
                 "[4090345.756] {Default Queue}  -> xdg_surface#15.get_toplevel(new id xdg_toplevel#16)",
                 Nachricht{true, {"xdg_surface", 15}, "get_toplevel", {"new id xdg_toplevel#16"}}},
        Logzeile{"Text121", "[ 236535.433]  -> xdg_toplevel@15.set_title(\"Töne, Zug (links)\")",
                 Nachricht{true, {"xdg_toplevel", 15}, "set_title", {"\"Töne, Zug (links)\""}}},
        Logzeile{"Ereignis121", "[ 236514.428] wl_display@1.delete_id(3)",
                 Nachricht{false, {"wl_display", 1}, "delete_id", {"3"}}},
        Logzeile{"Ereignis123", "[4090330.512] {Display Queue} wl_display#1.delete_id(3)",
                 Nachricht{false, {"wl_display", 1}, "delete_id", {"3"}}},
        Logzeile{"Verworfen123", "[4090347.901] {Default Queue} discarded wl_surface#13.enter(wl_output#10)",
                 Nachricht{false, {"wl_surface", 13}, "enter", {"wl_output#10"}}},
        Logzeile{"OhneArgumente123", "[4090345.801] {Default Queue}  -> wl_surface#13.commit()",
                 Nachricht{true, {"wl_surface", 13}, "commit", {}}},
        Logzeile{"AusgabeDesProgramms", "qt.qpa.wayland: Wayland does not support QWindow::requestActivate()",
                 std::nullopt},
        Logzeile{"OhneZeit", " -> xdg_surface@14.get_toplevel(new id xdg_toplevel@15)", std::nullopt}),
    [](const ::testing::TestParamInfo<Logzeile>& info) { return std::string(info.param.name); });

// The objects an argument names, in both spellings; other arguments name none.
TEST(ProtokollArgument, NenntObjekt) {
    EXPECT_EQ(objektIn("new id xdg_toplevel@15"), (Objekt{"xdg_toplevel", 15}));
    EXPECT_EQ(objektIn("new id xdg_toplevel#16"), (Objekt{"xdg_toplevel", 16}));
    EXPECT_EQ(objektIn("wl_output#10"), (Objekt{"wl_output", 10}));
    EXPECT_EQ(objektIn("wl_output@7"), (Objekt{"wl_output", 7}));
    for (const char* keines : {"nil", "3", "\"xdg_toplevel#16\"", "array[4]", "fd 12"}) {
        EXPECT_EQ(objektIn(keines), std::nullopt) << keines;
    }
}

class Wayland : public Sitzung, public ::testing::TestWithParam<Aufbau> {};

TEST_P(Wayland, HauptfensterVornUndGanz) {
    starten(GetParam());
    EXPECT_TRUE(schirmZeigt(hauptfensterVorn));
}

// Qt's Wayland platform takes the app id from the desktop file name; the protocol log shows what the
// compositor was told for each window: every top-level the program makes is given the app id.
TEST_P(Wayland, AppIdIstDerNameDesDesktopEintrags) {
    starten(GetParam(), {"WAYLAND_DEBUG=client"});
    ASSERT_TRUE(schirmZeigt(hauptfensterVorn));
    const std::string protokoll = lesen(ordner.pfad() / "konzertina.log");
    std::size_t fenster = 0;
    // The top-levels made and not yet told their app id, by number.
    std::set<std::uint32_t> ohneId;
    std::istringstream zeilen(protokoll);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::optional<Nachricht> n = nachrichtLesen(zeile);
        if (!n || !n->anfrage) {
            continue;
        }
        if (n->ziel.schnittstelle == "xdg_surface" && n->name == "get_toplevel") {
            ++fenster;
            const std::optional<Objekt> neu = n->argumente.empty() ? std::nullopt : objektIn(n->argumente[0]);
            ASSERT_TRUE(neu && neu->schnittstelle == "xdg_toplevel") << zeile;
            ohneId.insert(neu->nummer);
        }
        if (n->ziel.schnittstelle == "xdg_toplevel" && n->name == "set_app_id") {
            EXPECT_EQ(n->argumente, std::vector<std::string>{"\"" KONZERTINA_APP_ID "\""}) << zeile;
            EXPECT_EQ(ohneId.erase(n->ziel.nummer), 1U) << "told twice, or no top-level made: " << zeile;
        }
    }
    EXPECT_EQ(fenster, 2U) << "both windows, each a top-level surface";
    EXPECT_TRUE(ohneId.empty()) << ohneId.size() << " top-level surfaces told no app id";
}

// The headless back-end at both scales, as a session without a seat; the X11 back-end, whose seat
// activates the windows, as a desktop.
INSTANTIATE_TEST_SUITE_P(, Wayland,
                         ::testing::Values(Aufbau{1, Rueckseite::Kopflos}, Aufbau{2, Rueckseite::Kopflos},
                                           Aufbau{1, Rueckseite::X11}),
                         [](const ::testing::TestParamInfo<Aufbau>& info) {
                             return std::string(info.param.rueckseite == Rueckseite::X11 ? "X11"
                                                                                         : "Kopflos") +
                                    "Skala" + std::to_string(info.param.skala);
                         });

class EchteEingabe : public Sitzung, public ::testing::Test {
protected:
    desktop::Abbildung abbildung;

    void SetUp() override {
        starten({1, Rueckseite::X11});
        ASSERT_TRUE(schirmZeigt([this](const QImage& schirm) {
            const std::string fehler = hauptfensterVorn(schirm);
            std::string befund;
            if (fehler.empty()) {
                abbildung = *desktop::inhaltFinden(schirm, befund);
            }
            return fehler;
        }));
    }

    QPoint aufDemSchirm(QPointF inhalt) const { return abbildung.aufDenSchirm(inhalt); }

    void zeigerAuf(QPoint p) { xdotool({"mousemove", zahl(p.x()), zahl(p.y())}); }
    void tippen(const std::string& text) { xdotool({"type", "--delay", "40", "--", text}); }
};

// Keys typed on the X server's keyboard reach the main window through the compositor, which gave it the
// keyboard at start: "d" lights D, "D" moves the bar and the lit column marker follows.
TEST_F(EchteEingabe, Tasten) {
    zeigerAuf(aufDemSchirm(bildMitte(TBild::KonzLiDr)));
    tippen("d");
    ASSERT_TRUE(schirmZeigt(zeigt(abbildung, leuchtend({{TTon::D, Oktave::Hoch}}), balkenStartOben)));
    tippen("D");
    EXPECT_TRUE(
        schirmZeigt(zeigt(abbildung, leuchtend({{TTon::D, Oktave::Tief}}), balkenOben(TGrundton::D))));
}

} // namespace
} // namespace konzertina::wayland
