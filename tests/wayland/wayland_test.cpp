// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a client of a real Wayland compositor (Weston), read back from the compositor's own
// screenshots: after start the main window lies in front of the guide, at output scale 1 and 2, and both
// windows carry the desktop entry's name as their app id, through which desktops find the icon and the
// taskbar entry.

#include "akkordbalken.h"
#include "arbeitsordner.h"
#include "bildschirm.h"
#include "weston.h"

#include <QImage>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace konzertina::wayland {
namespace {

using desktop::Dauer;

// Generous: the sanitizer build starts slowly, and other builds may share the machine.
constexpr Dauer startFrist{120000};
constexpr Dauer nachsehen{200};

std::string lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

// What is wrong with the screen, or nothing once it shows the main window's content whole and as it
// starts: both rows of pictures with every marker dark, the note column with its markers, and the chord
// bar at its first place. The guide is maximised too, so any of it in front hides some of this.
std::string hauptfensterVorn(const QImage& schirm) {
    std::string befund;
    const auto a = desktop::inhaltFinden(schirm, befund);
    if (!a) {
        return befund;
    }
    std::string fehler;
    for (const std::string& zeile : desktop::abweichungen(schirm, *a, {})) {
        fehler += "\n  " + zeile;
    }
    if (desktop::balkenObenAufDemSchirm(schirm, *a) != balkenStartOben) {
        fehler += "\n  the chord bar is not at its start";
    }
    return fehler;
}

class Wayland : public ::testing::TestWithParam<int> {
protected:
    desktop::ArbeitsOrdner ordner;
    std::unique_ptr<Weston> weston;
    std::unique_ptr<desktop::Prozess> programm;

    void starten(std::vector<std::string> zusaetzlich = {}) {
        weston = std::make_unique<Weston>(ordner.pfad(), Ausgabe{1366, 768, GetParam()});
        std::vector<std::string> umgebung = weston->umgebung();
        umgebung.insert(umgebung.end(), zusaetzlich.begin(), zusaetzlich.end());
        programm = std::make_unique<desktop::Prozess>(
            desktop::Start{{KONZERTINA_PROGRAMM}, umgebung, ordner.pfad() / "konzertina.log"});
    }

    // Polls the compositor's screenshots until `pruefen` finds nothing wrong.
    ::testing::AssertionResult schirmZeigt(const std::function<std::string(const QImage&)>& pruefen) {
        const auto bis = std::chrono::steady_clock::now() + startFrist;
        std::string zuletzt = "no screenshot";
        std::filesystem::path foto;
        while (std::chrono::steady_clock::now() < bis) {
            if (const auto ende = programm->warten(Dauer{0})) {
                return ::testing::AssertionFailure()
                       << "the program " << ende->beschreibung() << "; it said:\n"
                       << lesen(ordner.pfad() / "konzertina.log");
            }
            foto = weston->bildschirmfoto();
            const QImage schirm(QString::fromStdString(foto.string()));
            zuletzt = schirm.isNull() ? "unreadable screenshot " + foto.string() : pruefen(schirm);
            if (zuletzt.empty()) {
                return ::testing::AssertionSuccess();
            }
            std::filesystem::remove(foto);
            std::this_thread::sleep_for(nachsehen);
        }
        ordner.behalten();
        return ::testing::AssertionFailure()
               << "the screen did not show it within " << startFrist.count() << " ms; last seen: " << zuletzt
               << "\n(folder kept: " << ordner.pfad() << ")";
    }
};

TEST_P(Wayland, HauptfensterVornUndGanz) {
    starten();
    EXPECT_TRUE(schirmZeigt(hauptfensterVorn));
}

// Qt's Wayland platform takes the app id from the desktop file name; the protocol log shows what the
// compositor was told for each window.
TEST_P(Wayland, AppIdIstDerNameDesDesktopEintrags) {
    starten({"WAYLAND_DEBUG=client"});
    ASSERT_TRUE(schirmZeigt(hauptfensterVorn));
    const std::string protokoll = lesen(ordner.pfad() / "konzertina.log");
    const std::string erwartet = "xdg_toplevel@";
    std::size_t fenster = 0;
    std::size_t mitId = 0;
    std::istringstream zeilen(protokoll);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.find("xdg_surface@") != std::string::npos &&
            zeile.find(".get_toplevel(") != std::string::npos) {
            ++fenster;
        }
        if (zeile.find(".set_app_id(") != std::string::npos) {
            EXPECT_NE(zeile.find(".set_app_id(\"" KONZERTINA_APP_ID "\")"), std::string::npos) << zeile;
            ++mitId;
        }
    }
    EXPECT_EQ(fenster, 2U) << "both windows, each a top-level surface";
    EXPECT_EQ(mitId, fenster) << "every top-level surface is told the app id";
}

INSTANTIATE_TEST_SUITE_P(, Wayland, ::testing::Values(1, 2), [](const ::testing::TestParamInfo<int>& info) {
    return "Skala" + std::to_string(info.param);
});

} // namespace
} // namespace konzertina::wayland
