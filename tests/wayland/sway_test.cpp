// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a client of sway, a compositor that draws the windows' title bars itself: there it
// starts without Qt's EGL client integration (no Mesa, DRI driver or LLVM in its memory), both windows
// carry the compositor's title bar and the desktop entry's name as their app id, the main window is in
// front with the focus, and nothing is printed, in the C locale too. A user's own client buffer
// integration is still loaded where Qt loads one to decide about title bars (Qt 6.4).
// Then real input through the compositor's seat: keys typed with wtype (a virtual keyboard) and drags of
// the root label with a virtual pointer of the tests' own, each ending as on X11.
//
// Every process a case starts, the compositor's included, has ended when the case is over.

#include "akkordbalken.h"
#include "arbeitsordner.h"
#include "bildschirm.h"
#include "knopfkarte.h"
#include "nachkommen.h"
#include "schirmblick.h"
#include "sway.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace konzertina::wayland {
namespace {

using desktop::bildMitte;
using desktop::Dauer;
using desktop::grundtonLabelMitte;
using desktop::zeilenMitte;

constexpr Dauer startFrist{120000};
constexpr Dauer nachsehen{200};
constexpr Dauer nachDemEnde{5000};
constexpr Dauer zeigerFrist{30000};
// How long the virtual keyboard that holds the seat's keyboard stays, at most: longer than any case.
constexpr const char* tastaturHaltenMs = "3600000";
constexpr int linkerKnopf = 272; // BTN_LEFT
constexpr int rechterKnopf = 273;

const std::string hauptfensterTitel = "Töne auf der Deutschen Konzertina";
const std::string anleitungTitel = "Gebrauchsanleitung";

// The tests' pointer on the compositor's seat (virtueller_zeiger), from its start to the end of the case.
class Zeiger {
public:
    Zeiger(const Sway& sway, const std::filesystem::path& protokoll) {
        int paar[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0) {
            throw std::runtime_error("socketpair failed");
        }
        sockel_ = paar[0];
        prozess_ = std::make_unique<desktop::Prozess>(
            desktop::Start{{KONZERTINA_ZEIGER, std::to_string(paar[1]), std::to_string(sway.breite()),
                            std::to_string(sway.hoehe())},
                           sway.umgebung(),
                           protokoll,
                           paar[1]});
        ::close(paar[1]);
        if (const std::string antwort = zeile(); antwort != "bereit") {
            ::close(sockel_);
            throw std::runtime_error("the virtual pointer did not start: " + antwort +
                                     "; it said: " + lesen(protokoll));
        }
    }
    ~Zeiger() {
        ::close(sockel_);
        prozess_->warten(nachDemEnde);
    }
    Zeiger(const Zeiger&) = delete;
    Zeiger& operator=(const Zeiger&) = delete;

    // Returns once the compositor has passed the command's events on.
    ::testing::AssertionResult befehl(const std::string& text) {
        const std::string mitEnde = text + '\n';
        if (::send(sockel_, mitEnde.data(), mitEnde.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(mitEnde.size())) {
            return ::testing::AssertionFailure() << "the virtual pointer is gone: " << text;
        }
        const std::string antwort = zeile();
        if (antwort != "ok") {
            return ::testing::AssertionFailure()
                   << text << ": the virtual pointer answered \"" << antwort << '"';
        }
        return ::testing::AssertionSuccess();
    }

private:
    std::string zeile() {
        std::string text;
        const auto bis = std::chrono::steady_clock::now() + zeigerFrist;
        char c = 0;
        while (std::chrono::steady_clock::now() < bis) {
            pollfd p{sockel_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(zeigerFrist.count())) <= 0) {
                break;
            }
            if (::read(sockel_, &c, 1) != 1) {
                return text + " (then it closed its end)";
            }
            if (c == '\n') {
                return text;
            }
            text += c;
        }
        return text + " (no end of line within " + std::to_string(zeigerFrist.count()) + " ms)";
    }

    int sockel_ = -1;
    std::unique_ptr<desktop::Prozess> prozess_;
};

// The windows sway manages, each as its JSON object from get_tree.
std::vector<QJsonObject> fenster(const QJsonObject& knoten) {
    std::vector<QJsonObject> liste;
    if (knoten.contains(QStringLiteral("app_id"))) {
        liste.push_back(knoten);
    }
    for (const char* art : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& kind : knoten.value(QLatin1String(art)).toArray()) {
            const auto darunter = fenster(kind.toObject());
            liste.insert(liste.end(), darunter.begin(), darunter.end());
        }
    }
    return liste;
}

std::string text(const QJsonObject& o, const char* schluessel) {
    return o.value(QLatin1String(schluessel)).toString().toStdString();
}

// Libraries of an OpenGL implementation and Qt's EGL client integration. The dispatch libraries that Qt's
// GUI library itself links (libEGL.so.1, libOpenGL, libGLX) load nothing on their own and are there on X11
// too.
const char* const glBibliotheken[] = {
    "libEGL_mesa", "libGLX_mesa", "_dri.so",        "libgbm",
    "libLLVM",     "libglapi",    "libwayland-egl", "libqt-plugin-wayland-egl",
    "libQt6OpenGL"};

std::vector<std::string> glGeladen(pid_t pid) {
    std::vector<std::string> gefunden;
    std::istringstream zeilen(lesen("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        for (const char* name : glBibliotheken) {
            const std::string datei = zeile.substr(zeile.rfind(' ') + 1);
            if (datei.find(name) != std::string::npos &&
                std::find(gefunden.begin(), gefunden.end(), datei) == gefunden.end()) {
                gefunden.push_back(datei);
            }
        }
    }
    return gefunden;
}

class SwaySitzung : public ::testing::Test {
protected:
    desktop::ArbeitsOrdner ordner;
    std::unique_ptr<Sway> sway;
    std::unique_ptr<desktop::Prozess> tastatur;
    std::unique_ptr<Zeiger> zeiger;
    std::unique_ptr<desktop::Prozess> programm;
    desktop::Abbildung abbildung;

    void SetUp() override {
        // Whatever the compositor or its clients leave running comes back to the test.
        desktop::waisenAufnehmen();
    }

    // The program first: it should see its compositor to the end. Then nothing may run on.
    void TearDown() override {
        programm.reset();
        zeiger.reset();
        tastatur.reset();
        const std::string gesagt = sway ? sway->protokoll() : std::string();
        sway.reset();
        const std::vector<std::string> uebrig = desktop::laufendeKinder(nachDemEnde);
        if (!uebrig.empty()) {
            desktop::kinderBeenden();
            std::string liste;
            for (const std::string& p : uebrig) {
                liste += "\n  " + p;
            }
            ADD_FAILURE() << "still running after the compositor ended:" << liste;
        }
        if (HasFailure()) {
            ordner.behalten();
            std::cerr << "Logs and screenshots kept in " << ordner.pfad() << "\nsway said:\n" << gesagt;
        }
    }

    // The compositor, a keyboard and a pointer on its seat before the program starts, so that the program
    // finds them at once, and the program.
    void starten(const std::vector<std::string>& zusaetzlich = {}) {
        sway = std::make_unique<Sway>(ordner.pfad());
        tastatur = std::make_unique<desktop::Prozess>(
            desktop::Start{{"wtype", "-s", tastaturHaltenMs}, sway->umgebung(), ordner.pfad() / "wtype.log"});
        zeiger = std::make_unique<Zeiger>(*sway, ordner.pfad() / "zeiger.log");
        ASSERT_TRUE(geraeteDa());
        std::vector<std::string> umgebung = sway->umgebung();
        // The C locale of a session without LANG, whatever the caller's: Qt 6.8 warns there on standard
        // error unless the program has chosen a UTF-8 character type itself.
        umgebung.emplace_back("LC_ALL=C");
        umgebung.insert(umgebung.end(), zusaetzlich.begin(), zusaetzlich.end());
        programm = std::make_unique<desktop::Prozess>(
            desktop::Start{{KONZERTINA_PROGRAMM}, umgebung, ordner.pfad() / "konzertina.log"});
        ASSERT_TRUE(schirmZeigt([this](const QImage& schirm) {
            if (std::string fehler = hauptfensterVorn(schirm); !fehler.empty()) {
                return fehler;
            }
            std::string befund;
            const desktop::Abbildung gefunden = *desktop::inhaltFinden(schirm, befund);
            if (std::string fehler = inVollerGroesse(gefunden); !fehler.empty()) {
                return fehler;
            }
            abbildung = gefunden;
            return std::string();
        }));
    }

    // The main window's first frame has the size it asks for, and sway shows it in the middle of its tab
    // until the frame at the tab's size follows. The content counts once the screen shows it at the zoom
    // for the room the compositor gives the window, centred in that room.
    std::string inVollerGroesse(const desktop::Abbildung& gefunden) const {
        const QJsonDocument baum =
            QJsonDocument::fromJson(QByteArray::fromStdString(sway->swaymsg({"-t", "get_tree"})));
        const auto liste = fenster(baum.object());
        const auto haupt = std::find_if(liste.begin(), liste.end(), [](const QJsonObject& f) {
            return text(f, "name") == hauptfensterTitel;
        });
        if (haupt == liste.end()) {
            return "no main window in the compositor's tree";
        }
        const auto wert = [&](const char* rechteck, const char* feld) {
            return haupt->value(QLatin1String(rechteck)).toObject().value(QLatin1String(feld)).toInt();
        };
        // The room below the title tabs, on the screen.
        const QRectF raum(wert("rect", "x") + wert("window_rect", "x"),
                          wert("rect", "y") + wert("window_rect", "y"), wert("window_rect", "width"),
                          wert("window_rect", "height"));
        const auto [ursprung, faktor] = desktop::eingepasst(raum);
        const QPointF abstand = gefunden.ursprung - ursprung;
        if (std::abs(gefunden.faktor - faktor) <= 0.01 * faktor && std::abs(abstand.x()) <= 2.0 &&
            std::abs(abstand.y()) <= 2.0) {
            return {};
        }
        std::ostringstream fehler;
        fehler << "the compositor gives the main window " << raum.width() << " x " << raum.height() << " at ("
               << raum.x() << ", " << raum.y() << "), where its content has the zoom " << faktor << " from ("
               << ursprung.x() << ", " << ursprung.y() << "); the screen shows it at the zoom "
               << gefunden.faktor << " from (" << gefunden.ursprung.x() << ", " << gefunden.ursprung.y()
               << ')';
        return fehler.str();
    }

    ::testing::AssertionResult geraeteDa() {
        const auto bis = std::chrono::steady_clock::now() + startFrist;
        std::string geraete;
        while (std::chrono::steady_clock::now() < bis) {
            geraete = sway->swaymsg({"-t", "get_inputs"});
            std::set<QString> arten;
            for (const QJsonValue& g : QJsonDocument::fromJson(QByteArray::fromStdString(geraete)).array()) {
                arten.insert(g.toObject().value(QStringLiteral("type")).toString());
            }
            if (arten.count(QStringLiteral("keyboard")) && arten.count(QStringLiteral("pointer"))) {
                return ::testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(nachsehen);
        }
        return ::testing::AssertionFailure() << "no virtual keyboard and pointer on the seat: " << geraete;
    }

    // Polls the compositor's screenshots until `pruefen` finds nothing wrong.
    ::testing::AssertionResult schirmZeigt(const std::function<std::string(const QImage&)>& pruefen) {
        const auto fehler = schirmAbwarten(
            *programm, ordner.pfad() / "konzertina.log", startFrist, nachsehen,
            [this] { return sway->bildschirmfoto(); },
            [](const std::filesystem::path& foto) { std::filesystem::remove(foto); }, pruefen);
        if (fehler) {
            return ::testing::AssertionFailure() << *fehler;
        }
        return ::testing::AssertionSuccess();
    }

    QPoint aufDemSchirm(QPointF inhalt) const { return abbildung.aufDenSchirm(inhalt); }

    ::testing::AssertionResult tippen(const std::string& zeichen) { return wtype({zeichen}); }
    // A key that types nothing, held with Ctrl: "Up" is Ctrl+Up.
    ::testing::AssertionResult mitStrg(const std::string& taste) {
        return wtype({"-M", "ctrl", "-k", taste, "-m", "ctrl"});
    }
    ::testing::AssertionResult wtype(const std::vector<std::string>& argumente) {
        std::vector<std::string> befehl{"wtype"};
        befehl.insert(befehl.end(), argumente.begin(), argumente.end());
        const desktop::Ergebnis e = desktop::ausfuehren({befehl, sway->umgebung(), {}}, zeigerFrist);
        if (!e.ende || !e.ende->erfolgreich()) {
            return ::testing::AssertionFailure() << "wtype " << argumente.front() << ": " << e.ausgabe;
        }
        return ::testing::AssertionSuccess();
    }

    static std::string bewegen(QPoint p) {
        return "bewegen " + std::to_string(p.x()) + ' ' + std::to_string(p.y());
    }
    ::testing::AssertionResult zeigerAuf(QPoint p) { return zeiger->befehl(bewegen(p)); }

    // Press, a few steps of the way and the left button's release at the end; with `zweiterKnopf`, that
    // button is pressed and let go half way.
    ::testing::AssertionResult ziehen(QPoint von, QPoint nach, int zweiterKnopf = 0) {
        constexpr int schritte = 4;
        std::vector<std::string> befehle{bewegen(von), "druecken " + std::to_string(linkerKnopf)};
        for (int i = 1; i <= schritte; ++i) {
            befehle.push_back(bewegen(von + (nach - von) * i / schritte));
            if (zweiterKnopf != 0 && i == schritte / 2) {
                befehle.push_back("druecken " + std::to_string(zweiterKnopf));
                befehle.push_back("loslassen " + std::to_string(zweiterKnopf));
            }
        }
        befehle.push_back("loslassen " + std::to_string(linkerKnopf));
        for (const std::string& b : befehle) {
            if (auto ergebnis = zeiger->befehl(b); !ergebnis) {
                return ergebnis;
            }
        }
        return ::testing::AssertionSuccess();
    }
};

struct Programmstart {
    const char* name;
    std::vector<std::string> umgebung;
    bool glErwartet;
};

class SwayFenster : public SwaySitzung, public ::testing::WithParamInterface<Programmstart> {};

// The windows as the compositor sees them, and what the program has loaded once both are on the screen.
TEST_P(SwayFenster, VomCompositorDekoriertOhneGl) {
    starten(GetParam().umgebung);
    if (HasFatalFailure()) {
        return;
    }
    const QJsonDocument baum =
        QJsonDocument::fromJson(QByteArray::fromStdString(sway->swaymsg({"-t", "get_tree"})));
    std::multiset<std::string> titel;
    std::string vorn;
    for (const QJsonObject& f : fenster(baum.object())) {
        SCOPED_TRACE(text(f, "name"));
        titel.insert(text(f, "name"));
        EXPECT_EQ(text(f, "app_id"), KONZERTINA_APP_ID);
        EXPECT_EQ(text(f, "shell"), "xdg_shell");
        // "csd" where the client draws its own.
        EXPECT_EQ(text(f, "border"), "normal") << "the compositor draws the title bar";
        if (f.value(QStringLiteral("focused")).toBool()) {
            vorn = text(f, "name");
        }
    }
    EXPECT_EQ(titel, (std::multiset<std::string>{hauptfensterTitel, anleitungTitel}));
    EXPECT_EQ(vorn, hauptfensterTitel);

    const std::vector<std::string> gl = glGeladen(programm->pid());
    std::string liste;
    for (const std::string& datei : gl) {
        liste += "\n  " + datei;
    }
    EXPECT_EQ(!gl.empty(), GetParam().glErwartet) << "OpenGL libraries mapped:" << liste;
    EXPECT_EQ(lesen(ordner.pfad() / "konzertina.log"), "");
}

// Qt 6.4 (Debian 12) loads its client buffer integration to learn whether it may draw title bars, unless
// told to draw none; the program tells it so under sway, but not where the user chose an integration of
// their own. Qt 6.8 (Debian 13) leaves the integration out of that question and loads one only for
// OpenGL (a window or context that draws with it), which the program never uses: there the user's choice
// loads nothing either.
constexpr bool eigeneIntegrationGeladen = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

INSTANTIATE_TEST_SUITE_P(, SwayFenster,
                         ::testing::Values(Programmstart{"VonSelbst", {}, false},
                                           // The user's own choice wins; the compositor still decorates.
                                           Programmstart{"EigeneIntegration",
                                                         {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl"},
                                                         eigeneIntegrationGeladen}),
                         [](const ::testing::TestParamInfo<Programmstart>& info) {
                             return std::string(info.param.name);
                         });

class SwayEingabe : public SwaySitzung {};

// Keys typed on the virtual keyboard reach the main window, which has the focus from its start: "d" lights
// D, "D" moves the bar and the lit column marker follows.
TEST_F(SwayEingabe, Tasten) {
    starten();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(tippen("d"));
    ASSERT_TRUE(schirmZeigt(zeigt(abbildung, leuchtend({{TTon::D, Oktave::Hoch}}), balkenStartOben)));
    ASSERT_TRUE(tippen("D"));
    EXPECT_TRUE(
        schirmZeigt(zeigt(abbildung, leuchtend({{TTon::D, Oktave::Tief}}), balkenOben(TGrundton::D))));
}

// Ctrl+Down and Ctrl+Up from the virtual keyboard step the bar a semitone, onto roots no letter reaches.
TEST_F(SwayEingabe, GrundtonMitStrgUndPfeil) {
    starten();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(mitStrg("Down"));
    ASSERT_TRUE(schirmZeigt(zeigt(abbildung, {}, balkenOben(TGrundton::Dis))));
    ASSERT_TRUE(mitStrg("Down"));
    ASSERT_TRUE(mitStrg("Down"));
    ASSERT_TRUE(schirmZeigt(zeigt(abbildung, {}, balkenOben(TGrundton::Cis))));
    ASSERT_TRUE(mitStrg("Up"));
    EXPECT_TRUE(schirmZeigt(zeigt(abbildung, {}, balkenOben(TGrundton::D))));
}

// Drags of the root label one after the other, with D lit, each ending as on X11. The key typed after each
// drag is also what shows it over: a drag that still ran would swallow it.
TEST_F(SwayEingabe, GrundtonGezogen) {
    starten();
    if (HasFatalFailure()) {
        return;
    }
    // With a button pressed and let go on the way (an evdev code), or none.
    struct MitKnopf : Ablage {
        int zweiterKnopf;
    };
    const MitKnopf ablagen[] = {
        {{"on the low D", zeilenMitte(TTon::D, Oktave::Tief), balkenOben(TGrundton::D)}, 0},
        {{"on a picture", bildMitte(TBild::KonzLiDr), balkenOben(TGrundton::D)}, 0},
        // The row of title tabs along the top of the screen: the pointer leaves the window.
        {{"on the title tabs, outside the window", abbildung.imInhalt(QPointF(sway->breite() / 2.0, 5)),
          balkenOben(TGrundton::D)},
         0},
        {{"on the low H, the right button pressed on the way", zeilenMitte(TTon::H, Oktave::Tief),
          balkenOben(TGrundton::H)},
         rechterKnopf},
    };
    ASSERT_TRUE(tippen("d"));
    ASSERT_TRUE(schirmZeigt(zeigt(abbildung, leuchtend({{TTon::D, Oktave::Hoch}}), balkenStartOben)));
    int balken = balkenStartOben;
    for (std::size_t n = 1; n <= std::size(ablagen); ++n) {
        const MitKnopf& a = ablagen[n - 1];
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(ziehen(aufDemSchirm(grundtonLabelMitte(balken)), aufDemSchirm(a.ziel), a.zweiterKnopf));
        ASSERT_TRUE(zeigerAuf(aufDemSchirm(bildMitte(TBild::KonzLiDr))));
        ASSERT_TRUE(tippen("h"));
        ASSERT_TRUE(schirmZeigt(zeigt(abbildung, nachAblage(n, a.balken), a.balken)));
        balken = a.balken;
    }
}

} // namespace
} // namespace konzertina::wayland
