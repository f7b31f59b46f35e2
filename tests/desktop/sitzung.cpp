// SPDX-License-Identifier: GPL-3.0-or-later

#include "sitzung.h"

#include "akkordbalken.h"
#include "nachkommen.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace konzertina::desktop {

namespace {

// Generous: the sanitizer build starts slowly, and other builds may share the machine.
constexpr Dauer startFrist{120000};
constexpr Dauer frist{30000};
constexpr Dauer werkzeugFrist{30000};
constexpr Dauer nachsehen{100};
// Between typed keys, as a quick typist leaves them.
constexpr int tippPause = 40;
// A drag passes through this many points between press and release.
constexpr int zugSchritte = 4;

std::string sekunden(Dauer d) {
    return std::to_string(d.count() / 1000) + " s";
}

std::string zahl(int n) {
    return std::to_string(n);
}

std::string beschreibung(const std::vector<XFenster>& liste, XFensterId fokus) {
    std::ostringstream text;
    text << "windows (bottom to top):";
    for (const XFenster& f : liste) {
        if (f.sichtbar) {
            text << " [0x" << std::hex << f.id << std::dec << " \"" << f.titel << "\" " << f.rahmen.width()
                 << "x" << f.rahmen.height() << "+" << f.rahmen.x() << "+" << f.rahmen.y()
                 << (f.ohneWm ? " override-redirect" : "") << "]";
        }
    }
    text << "; keyboard focus on 0x" << std::hex << fokus;
    return text.str();
}

} // namespace

Sitzung::Sitzung(const std::filesystem::path& programm, const ArbeitsOrdner& ordner, const Schirm& schirm,
                 const Beobachtung& beobachtung)
    : ordner_(ordner) {
    x_ = std::make_unique<XServer>(schirm.groesse, ordner.pfad() / "xvfb.log", beobachtung.bildspeicher);
    if (schirm.fensterManager) {
        x_->fensterManagerStarten(ordner.pfad());
    }
    if (schirm.compositor) {
        x_->compositorStarten();
    }
    if (beobachtung.wurzelFarbe) {
        x_->wurzelFaerben(*beobachtung.wurzelFarbe);
    }
    // Qt's accessibility bridge talks to the session bus; without one of its own, the program would launch
    // one that outlives the test.
    bus_ = std::make_unique<SitzungsBus>(ordner.pfad() / "dbus.log");
    std::vector<std::string> umgebung{
        "DISPLAY=" + x_->anzeige(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + ordner.pfad().string(),
        bus_->umgebung(),           lsanOptionen(),        "LC_ALL=" + schirm.gebietsschema};
    if (!schirm.skalierung.empty()) {
        umgebung.push_back("QT_SCALE_FACTOR=" + schirm.skalierung);
    }
    vorDemProgramm_ = kinderJetzt();
    programm_ =
        std::make_unique<Prozess>(Start{{programm.string()}, umgebung, ordner.pfad() / "konzertina.log"});
}

// The program first: it should see its server and its bus to the end.
Sitzung::~Sitzung() {
    programm_.reset();
    bus_.reset();
    x_.reset();
}

::testing::AssertionResult Sitzung::bereit() {
    auto fensterOffen = warteBis(
        [this] {
            const auto haupt = fenster(hauptfensterTitel);
            const auto hilfe = fenster(hilfeTitel);
            const XFensterId fokus = x_->fokus();
            if (haupt && haupt->sichtbar && hilfe && hilfe->sichtbar && fokus == haupt->id) {
                return std::string();
            }
            return "both windows open, the main one with the keyboard; " + beschreibung(x_->fenster(), fokus);
        },
        startFrist);
    if (!fensterOffen) {
        return fensterOffen;
    }
    return schirmZeigt([this](const QImage& schirm) {
        std::string befund;
        const auto a = inhaltFinden(schirm, befund);
        if (!a) {
            return befund;
        }
        abbildung_ = *a;
        std::string fehler;
        for (const std::string& zeile : abweichungen(schirm, abbildung_, {})) {
            fehler += zeile + "\n";
        }
        const auto balken = balkenObenAufDemSchirm(schirm, abbildung_);
        if (balken != balkenStartOben) {
            fehler += "the chord bar is not at its start (" + zahl(balkenStartOben) + ")\n";
        }
        return fehler;
    });
}

::testing::AssertionResult Sitzung::xdotool(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), "xdotool");
    const Ergebnis e = ausfuehren(Start{argumente, {"DISPLAY=" + x_->anzeige()}, {}}, werkzeugFrist);
    if (e.ende && e.ende->erfolgreich()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "xdotool " << argumente[1] << " " << (e.ende ? e.ende->beschreibung() : "did not end") << ": "
           << e.ausgabe;
}

void Sitzung::tippen(const std::string& text) {
    EXPECT_TRUE(xdotool({"type", "--delay", zahl(tippPause), "--", text}));
}

void Sitzung::taste(const std::string& name) {
    EXPECT_TRUE(xdotool({"key", "--", name}));
}

void Sitzung::klicken(QPoint schirm) {
    EXPECT_TRUE(xdotool({"mousemove", zahl(schirm.x()), zahl(schirm.y()), "click", "1"}));
}

void Sitzung::ziehen(QPoint von, QPoint nach) {
    std::vector<std::string> schritte{"mousemove", zahl(von.x()), zahl(von.y()), "mousedown", "1"};
    for (int i = 1; i <= zugSchritte; ++i) {
        const QPoint p = von + (nach - von) * i / zugSchritte;
        schritte.insert(schritte.end(), {"mousemove", zahl(p.x()), zahl(p.y())});
    }
    schritte.insert(schritte.end(), {"mouseup", "1"});
    EXPECT_TRUE(xdotool(schritte));
}

void Sitzung::zeigen(QPoint schirm) {
    EXPECT_TRUE(xdotool({"mousemove", zahl(schirm.x()), zahl(schirm.y())}));
}

void Sitzung::minimieren(XFensterId fenster) {
    EXPECT_TRUE(xdotool({"windowminimize", std::to_string(fenster)}));
}

void Sitzung::aktivieren(XFensterId fenster) {
    EXPECT_TRUE(xdotool({"windowactivate", std::to_string(fenster)}));
}

QImage Sitzung::bildschirmfoto() {
    return x_->schirmbild();
}

std::optional<XFenster> Sitzung::fenster(const std::string& titel) const {
    std::optional<XFenster> gefunden;
    for (const XFenster& f : x_->fenster()) {
        if (f.titel == titel && (!gefunden || f.sichtbar || !gefunden->sichtbar)) {
            gefunden = f;
        }
    }
    return gefunden;
}

::testing::AssertionResult Sitzung::warteBis(const Pruefung& pruefen) {
    return warteBis(pruefen, frist);
}

::testing::AssertionResult Sitzung::warteBis(const Pruefung& pruefen, Dauer zeit) {
    const auto bis = std::chrono::steady_clock::now() + zeit;
    for (;;) {
        const std::string gesehen = pruefen();
        if (gesehen.empty()) {
            return ::testing::AssertionSuccess();
        }
        if (const auto ende = programm_->warten(Dauer(0))) {
            return ::testing::AssertionFailure()
                   << "the program " << ende->beschreibung() << " while waiting for: " << gesehen;
        }
        if (std::chrono::steady_clock::now() >= bis) {
            return ::testing::AssertionFailure()
                   << "still not so after " << sekunden(zeit) << ": " << gesehen;
        }
        std::this_thread::sleep_for(nachsehen);
    }
}

::testing::AssertionResult Sitzung::schirmZeigt(const SchirmPruefung& pruefen) {
    return warteBis([&] {
        const QImage schirm = bildschirmfoto();
        return schirm.isNull() ? std::string("no picture of the screen") : pruefen(schirm);
    });
}

::testing::AssertionResult Sitzung::endetSauber() {
    const auto ende = programm_->warten(frist);
    if (!ende) {
        return ::testing::AssertionFailure() << "the program still runs after " << sekunden(frist) << "; "
                                             << beschreibung(x_->fenster(), x_->fokus());
    }
    if (!ende->erfolgreich()) {
        return ::testing::AssertionFailure() << "the program " << ende->beschreibung();
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Sitzung::programmBeenden(Dauer frist) {
    programm_->beenden();
    return laufendeKinder(frist, vorDemProgramm_);
}

std::string Sitzung::protokoll() const {
    std::ifstream datei(ordner_.pfad() / "konzertina.log");
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

} // namespace konzertina::desktop
