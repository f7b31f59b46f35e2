// SPDX-License-Identifier: GPL-3.0-or-later
// Every frame the screen shows while the program starts and while a window is un-maximised, read straight
// from the X server's memory as fast as it can be read: from the moment a window of the program is on the
// screen, it shows its maroon or its content, never the desktop behind it and never black. The desktop is
// painted in a colour that no window of the program uses, so that a window that lets it through is seen.

#include "bildspeicher.h"
#include "nachkommen.h"
#include "sitzung.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace konzertina::desktop {
namespace {

using Uhr = std::chrono::steady_clock;

// A green of the desktop that neither the pictures nor any control of the program has.
constexpr QRgb wurzelFarbe = 0x17E95B;
constexpr QRgb schwarz = 0x000000;
// A window counts as showing black where more than this share of it is black: the dark panel, text and
// the pictures' shadows take far less.
constexpr double schwarzAnteil = 0.25;
// Content that has not changed for this many frames in a row is settled.
constexpr int ruhigeBilder = 30;
constexpr Dauer frist{60000};
constexpr Dauer nachDemEnde{5000};

// The program's windows, by title, once they exist: Qt makes each of them once. Their own areas, inside
// the frames, while they are on the screen.
class ProgrammFenster {
public:
    explicit ProgrammFenster(const XServer& x) : x_(x) {}

    std::map<std::string, QRect> offen() {
        if (ids_.size() < 2) {
            for (const XFenster& f : x_.fenster()) {
                if (f.titel == hauptfensterTitel || f.titel == hilfeTitel) {
                    ids_[f.titel] = f.id;
                }
            }
        }
        std::map<std::string, QRect> offen;
        for (const auto& [titel, id] : ids_) {
            if (const auto innen = x_.sichtbarInnen(id)) {
                offen[titel] = *innen;
            }
        }
        return offen;
    }

private:
    const XServer& x_;
    std::map<std::string, XFensterId> ids_;
};

// What one frame shows in one window.
struct Blick {
    long wurzel = 0;
    long schwarz = 0;
    long flaeche = 0;
    std::uint64_t pruefsumme = 0;

    bool fehlerhaft() const { return wurzel > 0 || schwarz > schwarzAnteil * flaeche; }
};

Blick ansehen(const Bildspeicher& speicher, const QRect& bereich) {
    Blick b;
    const QRect r = bereich.intersected(speicher.schirm());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = speicher.pixel(x, y);
            b.wurzel += p == wurzelFarbe ? 1 : 0;
            b.schwarz += p == schwarz ? 1 : 0;
            b.pruefsumme = b.pruefsumme * 1099511628211u + p;
        }
    }
    b.flaeche = static_cast<long>(r.width()) * r.height();
    return b;
}

// A series of frames, until the windows have settled.
struct Folge {
    int bilder = 0;     // frames looked at with a program window on the screen
    int fehlerhaft = 0; // of those, frames in which a window showed the desktop or black
    std::string erster; // the first of them
    bool ohneFensterBegonnen = false;
    std::string zuletzt; // what the last frame showed
    long von = 0;        // when the first frame with a window was read, in ms from the series' start
    long bis = 0;        // and the last
};

// With a window manager (openbox) and on a bare X server, where the windows fill the screen themselves.
class Bildfolge : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        waisenAufnehmen();
        Schirm schirm;
        schirm.groesse = QSize(1366, 768);
        schirm.fensterManager = GetParam();
        Beobachtung beobachtung;
        beobachtung.bildspeicher = ordner_.pfad();
        beobachtung.wurzelFarbe = wurzelFarbe;
        sitzung_ = std::make_unique<Sitzung>(KONZERTINA_PROGRAMM, ordner_, schirm, beobachtung);
        speicher_ = std::make_unique<Bildspeicher>(ordner_.pfad());
    }
    void TearDown() override {
        std::vector<std::string> uebrig = sitzung_->programmBeenden(nachDemEnde);
        sitzung_.reset();
        const std::vector<std::string> danach = laufendeKinder(nachDemEnde);
        uebrig.insert(uebrig.end(), danach.begin(), danach.end());
        if (!uebrig.empty()) {
            kinderBeenden();
            ADD_FAILURE() << "still running after the session ended: " << uebrig.size() << " processes";
        }
        if (HasFailure()) {
            ordner_.behalten();
            std::cerr << "Logs kept in " << ordner_.pfad() << std::endl;
        }
    }

    // Looks at frame after frame until `fertig` holds for the windows on the screen and their content has
    // not changed for a while.
    Folge aufnehmen(const std::function<bool(const std::map<std::string, QRect>&)>& fertig) {
        Folge folge;
        ProgrammFenster programm(sitzung_->x());
        const auto anfang = Uhr::now();
        std::uint64_t letzteSumme = 0;
        int ruhig = 0;
        bool erstesBild = true;
        while (Uhr::now() - anfang < frist) {
            const auto vorher = programm.offen();
            std::map<std::string, Blick> blicke;
            for (const auto& [titel, bereich] : vorher) {
                blicke[titel] = ansehen(*speicher_, bereich);
            }
            const auto nachher = programm.offen();
            if (erstesBild) {
                folge.ohneFensterBegonnen = vorher.empty();
                erstesBild = false;
            }
            // A window that moved while the frame was read is looked at in the next one.
            if (vorher != nachher || vorher.empty()) {
                ruhig = 0;
                continue;
            }
            const auto ms = static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - anfang).count());
            if (folge.bilder++ == 0) {
                folge.von = ms;
            }
            folge.bis = ms;
            std::ostringstream text;
            std::uint64_t summe = 0;
            bool fehler = false;
            for (const auto& [titel, b] : blicke) {
                const QRect& r = vorher.at(titel);
                text << "\"" << titel << "\" " << r.width() << "x" << r.height() << "+" << r.x() << "+"
                     << r.y() << ": " << b.wurzel << " pixels of the desktop, " << b.schwarz << " black of "
                     << b.flaeche << "; ";
                fehler = fehler || b.fehlerhaft();
                summe = summe * 31 + b.pruefsumme;
            }
            folge.zuletzt = "at " + std::to_string(ms) + " ms: " + text.str();
            if (fehler && folge.fehlerhaft++ == 0) {
                folge.erster = folge.zuletzt;
            }
            ruhig = summe == letzteSumme ? ruhig + 1 : 0;
            letzteSumme = summe;
            if (ruhig >= ruhigeBilder && fertig(vorher)) {
                return folge;
            }
        }
        ADD_FAILURE() << "the windows did not settle within " << frist.count() << " ms; the last frame "
                      << folge.zuletzt;
        return folge;
    }

    static void melden(const char* was, const Folge& f) {
        std::cout << was << ": " << f.bilder << " frames from " << f.von << " to " << f.bis << " ms, "
                  << f.fehlerhaft << " with a window showing the "
                  << "desktop or black" << (f.fehlerhaft ? "; the first " + f.erster : std::string()) << "\n";
    }

    ArbeitsOrdner ordner_;
    std::unique_ptr<Sitzung> sitzung_;
    std::unique_ptr<Bildspeicher> speicher_;
};

// From the program's start until both windows stand maximised with their content, and then, where a
// window manager can do it, while the main window returns to its designed size.
TEST_P(Bildfolge, StartUndEntmaximierenOhneLeeresBild) {
    const Folge start = aufnehmen([](const auto& offen) { return offen.size() == 2; });
    melden("start", start);
    EXPECT_TRUE(start.ohneFensterBegonnen) << "the series began after a window was on the screen";
    EXPECT_EQ(start.fehlerhaft, 0) << "first: " << start.erster;
    ASSERT_TRUE(sitzung_->bereit());
    if (!GetParam()) {
        return;
    }

    const auto haupt = sitzung_->fenster(hauptfensterTitel);
    ASSERT_TRUE(haupt);
    const QSize entworfen(541, 456);
    sitzung_->x().maximierungAufheben(haupt->id);
    const Folge entmaximiert = aufnehmen([&](const auto& offen) {
        const auto f = offen.find(hauptfensterTitel);
        return f != offen.end() && f->second.size() == entworfen;
    });
    melden("un-maximising", entmaximiert);
    EXPECT_EQ(entmaximiert.fehlerhaft, 0) << "first: " << entmaximiert.erster;
}

INSTANTIATE_TEST_SUITE_P(, Bildfolge, ::testing::Bool(), [](const auto& info) {
    return info.param ? "MitFensterManager" : "OhneFensterManager";
});

} // namespace
} // namespace konzertina::desktop
