// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real (virtual) X display, as a person meets it: keys typed into the focused
// window, clicks, a drag of the root label, hovering, and closing. What it shows is read back from
// screenshots at the markers' places, in their notes' colours.

#include "akkordbalken.h"
#include "knopfliste.h"
#include "nachkommen.h"
#include "notenspalte.h"
#include "sitzung.h"

#include <QRegion>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace konzertina::desktop {
namespace {

std::string zeilen(const std::vector<std::string>& liste) {
    std::string text;
    for (const std::string& z : liste) {
        text += "\n  " + z;
    }
    return text;
}

// How long what a session started may take to end after it.
constexpr Dauer nachDemEnde{5000};

// The guide's text box in the help window's own area of this size, as the window zooms its layout: what
// the layout occupies, from the box's corner at 24, 8 to the right edge of "&zurück" at 739 and the box's
// foot at 533, at the largest zoom that keeps its shape and leaves a margin of about a hundredth of the
// window on every side, in the middle. Worked out here, not taken from the program.
QRectF anleitungsKasten(QSizeF flaeche) {
    const QRectF belegt(24, 8, 715, 525);
    const QRectF kasten(24, 8, 593, 525);
    const double faktor =
        std::min(0.98 * flaeche.width() / belegt.width(), 0.98 * flaeche.height() / belegt.height());
    const QPointF ursprung =
        QPointF(flaeche.width() - faktor * belegt.width(), flaeche.height() - faktor * belegt.height()) / 2 -
        faktor * belegt.topLeft();
    return {ursprung + faktor * kasten.topLeft(), faktor * kasten.size()};
}

// What the inner part of the guide's text box shows where it is not covered, once painted: white, with the
// guide's dark letters on it, and none of the maroon with which the X server fills a window that has not
// painted. A tenth of the box's size is left out at each side, which the box's frame and a scroll bar may
// take at any zoom; the windows above the help window, with their frames, are left out too.
std::string anleitungGemalt(const QImage& schirm, const std::vector<XFenster>& stapel, const QRect& innen) {
    std::size_t hilfe = stapel.size();
    for (std::size_t i = 0; i < stapel.size(); ++i) {
        if (stapel[i].sichtbar && stapel[i].titel == hilfeTitel) {
            hilfe = i;
        }
    }
    if (hilfe == stapel.size()) {
        return "the help window is not on the screen";
    }
    const QRectF kasten = anleitungsKasten(innen.size()).translated(innen.topLeft());
    const double rand = 0.1;
    QRegion frei = QRegion(kasten
                               .adjusted(rand * kasten.width(), rand * kasten.height(),
                                         -rand * kasten.width(), -rand * kasten.height())
                               .toRect())
                       .intersected(schirm.rect());
    for (std::size_t i = hilfe + 1; i < stapel.size(); ++i) {
        if (stapel[i].sichtbar) {
            frei -= stapel[i].rahmen;
        }
    }
    long flaeche = 0;
    long braun = 0;
    long weiss = 0;
    long dunkel = 0;
    for (const QRect& r : frei) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = schirm.pixelColor(x, y);
                ++flaeche;
                braun += std::abs(c.red() - 0x80) < 24 && c.green() < 24 && c.blue() < 24 ? 1 : 0;
                weiss += c.red() >= 0xF0 && c.green() >= 0xF0 && c.blue() >= 0xF0 ? 1 : 0;
                dunkel += qGray(c.rgb()) < 0x80 ? 1 : 0;
            }
        }
    }
    const auto anteil = [flaeche](long n) { return std::to_string(n) + " of " + std::to_string(flaeche); };
    if (flaeche < 10000) {
        return "too little of the guide's text box in view to judge: " + std::to_string(flaeche) + " pixels";
    }
    if (braun > 0) {
        return anteil(braun) + " pixels in view of the guide's text box are maroon: not painted";
    }
    if (weiss < flaeche / 2 || dunkel < flaeche / 200) {
        return "the guide's text box does not show white with dark letters: " + anteil(weiss) +
               " pixels white, " + anteil(dunkel) + " dark";
    }
    return {};
}

class Desktop : public ::testing::Test {
protected:
    virtual Schirm schirm() const { return {}; }

    void SetUp() override {
        // Whatever the session's processes leave running comes back to the test, which sees it at the end.
        waisenAufnehmen();
        sitzung_ = std::make_unique<Sitzung>(KONZERTINA_PROGRAMM, ordner_, schirm());
        ASSERT_TRUE(sitzung_->bereit());
    }
    // Once the program has ended, nothing it started runs on, though its X server does; once the session
    // has ended, nothing at all: not the X server, the window manager or the bus.
    void TearDown() override {
        std::vector<std::string> uebrig;
        std::string gedruckt;
        if (sitzung_) {
            for (const std::string& p : sitzung_->programmBeenden(nachDemEnde)) {
                uebrig.push_back(p + " (left by the program)");
            }
            gedruckt = sitzung_->protokoll();
        }
        sitzung_.reset();
        const std::vector<std::string> danach = laufendeKinder(nachDemEnde);
        uebrig.insert(uebrig.end(), danach.begin(), danach.end());
        if (!uebrig.empty()) {
            kinderBeenden();
            ADD_FAILURE() << "still running after the session ended:" << zeilen(uebrig);
        }
        if (HasFailure()) {
            ordner_.behalten();
            std::cerr << "Screenshot and logs kept in " << ordner_.pfad() << "\nThe program printed:\n"
                      << gedruckt << std::endl;
        }
    }

    Sitzung& s() { return *sitzung_; }
    SchirmPruefung zeigt(std::set<int> an, int balken) const {
        return desktop::zeigt(sitzung_->abbildung(), std::move(an), balken);
    }
    QPoint aufDemSchirm(QPointF inhalt) const { return sitzung_->aufDenSchirm(inhalt); }

    // The help window's text box shows the guide, painted, wherever it can be seen.
    ::testing::AssertionResult anleitungZuSehen() {
        return sitzung_->schirmZeigt([this](const QImage& schirm) {
            const auto hilfe = sitzung_->fenster(hilfeTitel);
            if (!hilfe || !hilfe->sichtbar) {
                return std::string("the help window is not on the screen");
            }
            return anleitungGemalt(schirm, sitzung_->x().fenster(), sitzung_->x().innen(hilfe->id));
        });
    }

    // The help window stands above the main window and has the keyboard.
    std::string hilfeVorn() const {
        const auto liste = sitzung_->x().fenster();
        int haupt = -1;
        int hilfe = -1;
        for (int i = 0; i < int(liste.size()); ++i) {
            if (liste[i].sichtbar && liste[i].titel == hauptfensterTitel) {
                haupt = i;
            }
            if (liste[i].sichtbar && liste[i].titel == hilfeTitel) {
                hilfe = i;
            }
        }
        if (haupt < 0) {
            return "the main window is not open";
        }
        if (hilfe < haupt) {
            return hilfe < 0 ? "the help window is not open" : "the help window is behind the main window";
        }
        if (sitzung_->x().fokus() != liste[std::size_t(hilfe)].id) {
            return "the help window does not have the keyboard";
        }
        return {};
    }

    ArbeitsOrdner ordner_;
    std::unique_ptr<Sitzung> sitzung_;
};

// The road of one event: "d" lights D in the bar's octave, "D" moves the bar to the root D and the column
// light with it into the low octave.
TEST_F(Desktop, TonUndGrundtonGetippt) {
    s().tippen("d");
    ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::D, Oktave::Hoch}}), balkenStartOben)));
    s().tippen("D");
    EXPECT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::D, Oktave::Tief}}), balkenOben(TGrundton::D))));
}

// Every note's lower-case key: every instrument marker and one column marker per note glow at their places,
// each in its note's colour; the other column markers stay dark.
TEST_F(Desktop, AlleToeneGetippt) {
    std::set<int> an;
    for (TTon ton : alleToene) {
        an.merge(leuchtend({{ton, oktaveFuerBalken(ton, balkenStartOben)}}));
    }
    s().tippen("cdef#gah");
    EXPECT_TRUE(s().schirmZeigt(zeigt(an, balkenStartOben)));
}

// Drops of the root label, one after the other, with D lit: where the drag ends and where the bar and
// the lights stand afterwards.
TEST_F(Desktop, GrundtonGezogen) {
    const Ablage ablagen[] = {
        {"on the left push picture", bildMitte(TBild::KonzLiDr), balkenOben(TGrundton::D)},
        {"on the low H", zeilenMitte(TTon::H, Oktave::Tief), balkenOben(TGrundton::H)},
        {"on the right pull picture", bildMitte(TBild::KonzReZu), balkenOben(TGrundton::H)},
    };
    s().tippen("dD");
    ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::D, Oktave::Tief}}), balkenOben(TGrundton::D))));
    int balken = balkenOben(TGrundton::D);
    for (std::size_t n = 1; n <= std::size(ablagen); ++n) {
        const Ablage& a = ablagen[n - 1];
        SCOPED_TRACE(a.name);
        s().ziehen(aufDemSchirm(grundtonLabelMitte(balken)), aufDemSchirm(a.ziel));
        s().tippen("h");
        ASSERT_TRUE(s().schirmZeigt(zeigt(nachAblage(n, a.balken), a.balken)));
        balken = a.balken;
    }
}

// A click on a note button puts the focus there, so "l" then presses "&Löschen": every marker goes dark and
// the bar stays where it was put.
TEST_F(Desktop, KlickDannLoeschen) {
    s().tippen("A");
    const int balken = balkenOben(TGrundton::A);
    ASSERT_TRUE(s().schirmZeigt(zeigt({}, balken)));
    s().klicken(aufDemSchirm(zeilenMitte(TTon::G, Oktave::Tief)));
    ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::G, oktaveFuerBalken(TTon::G, balken)}}), balken)));
    s().tippen("l");
    EXPECT_TRUE(s().schirmZeigt(zeigt({}, balken)));
}

// Resting the mouse on a dark marker opens a tooltip window beside the pointer.
constexpr int zitternAlle = 30;

TEST_F(Desktop, TooltipUeberDunklemMarker) {
    const int quiz = anzahlSpaltenMarker; // the first instrument marker
    const QPoint zeiger = aufDemSchirm(markerMitte(quiz));
    s().zeigen(zeiger);
    int blicke = 0;
    EXPECT_TRUE(s().warteBis([&] {
        for (const XFenster& f : s().x().fenster()) {
            if (f.sichtbar && f.ohneWm) {
                const QRect nahe = QRect(zeiger, zeiger).adjusted(-64, -64, 64, 64);
                return nahe.intersects(f.rahmen)
                           ? std::string()
                           : "a tooltip window far from the pointer, at " + std::to_string(f.rahmen.x()) +
                                 ", " + std::to_string(f.rahmen.y());
            }
        }
        // A resting hand still trembles now and then; should the first arrival have gone unseen, the next
        // small move starts the tooltip's delay again.
        if (++blicke % zitternAlle == 0) {
            s().zeigen(zeiger + QPoint(blicke / zitternAlle % 2, 0));
        }
        return "no tooltip window over " + std::string(marker(quiz).name) + " at " +
               std::to_string(zeiger.x()) + ", " + std::to_string(zeiger.y());
    }));
}

// Keys only, the pointer resting aside: Ctrl+Down from the start down to C, Ctrl+Up from there to H, so
// that the bar stands on each of the twelve roots in turn, those without a letter among them; then the quiz:
// F6 into the instrument, an arrow down its first column, and space opens the tooltip of the dark button
// that has the focus.
TEST_F(Desktop, OhneMaus) {
    s().zeigen({1, 1});
    const auto schritt = [this](const char* taste, TGrundton grundton) {
        s().taste(taste);
        return s().schirmZeigt(zeigt({}, balkenOben(grundton)));
    };
    for (int k = halbton(TGrundton::Dis); k >= 0; --k) {
        ASSERT_TRUE(schritt("ctrl+Down", grundtonAusHalbton(k)));
    }
    for (int k = 1; k < anzahlGrundtoene; ++k) {
        ASSERT_TRUE(schritt("ctrl+Up", grundtonAusHalbton(k)));
    }

    const int quiz = *markerIndex("E1_Knopf"); // below the first button of the left end's push picture
    const QPoint mitte = aufDemSchirm(markerMitte(quiz));
    s().taste("F6");
    s().taste("Down");
    s().taste("space");
    EXPECT_TRUE(s().warteBis([&] {
        for (const XFenster& f : s().x().fenster()) {
            if (f.sichtbar && f.ohneWm) {
                return QRect(mitte, mitte).adjusted(-64, -64, 64, 64).intersects(f.rahmen)
                           ? std::string()
                           : "a tooltip window far from " + std::string(marker(quiz).name);
            }
        }
        return "no tooltip window over " + std::string(marker(quiz).name);
    }));
}

// "?" presses "Hilfe &?" wherever the focus rests on a button, and brings the help window forward,
// whether it stood behind the main window or had been closed, painted: it has not been seen before.
enum class Vorher { HilfeDahinter, HilfeGeschlossen, FokusAufNotentaste };

class HilfeNachVorn : public Desktop, public ::testing::WithParamInterface<Vorher> {};

TEST_P(HilfeNachVorn, FragezeichenHoltSie) {
    switch (GetParam()) {
    case Vorher::HilfeDahinter:
        break;
    case Vorher::HilfeGeschlossen: {
        const auto hilfe = s().fenster(hilfeTitel);
        ASSERT_TRUE(hilfe);
        s().x().schliessenAnfragen(hilfe->id);
        ASSERT_TRUE(s().warteBis([&] {
            const auto jetzt = s().fenster(hilfeTitel);
            return jetzt && jetzt->sichtbar ? "the help window is still open" : std::string();
        }));
        break;
    }
    case Vorher::FokusAufNotentaste:
        s().klicken(aufDemSchirm(zeilenMitte(TTon::C, Oktave::Tief)));
        ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::C, Oktave::Hoch}}), balkenStartOben)));
        break;
    }
    s().tippen("?");
    ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
    EXPECT_TRUE(anleitungZuSehen());
}

INSTANTIATE_TEST_SUITE_P(, HilfeNachVorn,
                         ::testing::Values(Vorher::HilfeDahinter, Vorher::HilfeGeschlossen,
                                           Vorher::FokusAufNotentaste),
                         [](const auto& info) {
                             switch (info.param) {
                             case Vorher::HilfeDahinter:
                                 return "HilfeDahinter";
                             case Vorher::HilfeGeschlossen:
                                 return "HilfeGeschlossen";
                             case Vorher::FokusAufNotentaste:
                                 return "FokusAufNotentaste";
                             }
                             return "";
                         });

// Larger screens, with and without Qt's high-DPI scaling: what the content occupies fills the screen at the
// largest zoom that keeps its shape and leaves a margin of about a hundredth of the window on every side,
// stands in the middle, and a note, a chord, a drag and a click work as at any size.

class AndererSchirm : public Desktop, public ::testing::WithParamInterface<Schirm> {
protected:
    Schirm schirm() const override { return GetParam(); }
};

TEST_P(AndererSchirm, InhaltFuelltDenSchirm) {
    // The window fills the screen; no window manager takes a border. In screen pixels, whatever Qt's
    // scaling: it changes the window's logical size and the zoom's device pixels alike.
    const QSize groesse = GetParam().groesse;
    const double skalierung = GetParam().skalierung.empty() ? 1.0 : std::stod(GetParam().skalierung);
    const Abbildung soll = eingepasst(QRectF(QPointF(0, 0), QSizeF(groesse)), skalierung);
    const Abbildung& a = s().abbildung();
    EXPECT_NEAR(a.faktor, soll.faktor, 0.01 * soll.faktor);
    EXPECT_NEAR(a.ursprung.x(), soll.ursprung.x(), 2.0);
    EXPECT_NEAR(a.ursprung.y(), soll.ursprung.y(), 2.0);
}

TEST_P(AndererSchirm, TippenZiehenKlicken) {
    s().tippen("dD");
    const int d = balkenOben(TGrundton::D);
    ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::D, Oktave::Tief}}), d)));
    s().ziehen(aufDemSchirm(grundtonLabelMitte(d)), aufDemSchirm(zeilenMitte(TTon::H, Oktave::Tief)));
    const int h = balkenOben(TGrundton::H);
    ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::D, Oktave::Hoch}}), h)));
    s().klicken(aufDemSchirm(zeilenMitte(TTon::G, Oktave::Tief)));
    EXPECT_TRUE(s().schirmZeigt(
        zeigt(leuchtend({{TTon::D, Oktave::Hoch}, {TTon::G, oktaveFuerBalken(TTon::G, h)}}), h)));
}

INSTANTIATE_TEST_SUITE_P(, AndererSchirm,
                         ::testing::Values(Schirm{{1920, 1080}, {}}, Schirm{{2560, 1440}, "2"},
                                           Schirm{{1920, 1080}, "1.5"}),
                         [](const auto& info) {
                             const Schirm& p = info.param;
                             std::string name =
                                 std::to_string(p.groesse.width()) + "x" + std::to_string(p.groesse.height());
                             if (!p.skalierung.empty()) {
                                 name += "_Skalierung" + p.skalierung;
                             }
                             for (char& c : name) {
                                 if (c == '.') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// Both windows' titles read the same in both their X properties, whatever locale the program starts in:
// _NET_WM_NAME, which today's window managers show and the session finds the windows by, and the
// ICCCM's WM_NAME, which xdotool searches. Xlib encodes WM_NAME from the locale's character set; the C
// locale is a shell's without LANG, as on a fresh system.
class Gebietsschema : public Desktop, public ::testing::WithParamInterface<const char*> {
protected:
    Schirm schirm() const override {
        Schirm s;
        s.gebietsschema = GetParam();
        return s;
    }
};

TEST_P(Gebietsschema, TitelAuchNachIcccm) {
    for (const char* titel : {hauptfensterTitel, hilfeTitel}) {
        const auto f = s().fenster(titel);
        ASSERT_TRUE(f) << titel;
        EXPECT_EQ(s().x().icccmTitel(f->id), titel);
    }
}

INSTANTIATE_TEST_SUITE_P(, Gebietsschema, ::testing::Values("C", "C.UTF-8", "de_DE.UTF-8"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// "b" with the focus on "&Beenden" presses it.
TEST_F(Desktop, BBeendet) {
    s().tippen("b");
    EXPECT_TRUE(s().endetSauber());
}

// Closing the main window with the close box ends the program, also while the help window is open,
// behind it or in front.
class SchliessenMitHilfe : public Desktop, public ::testing::WithParamInterface<bool> {};

TEST_P(SchliessenMitHilfe, HauptfensterZu) {
    if (GetParam()) {
        s().tippen("?");
        ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
    }
    const auto hilfe = s().fenster(hilfeTitel);
    const auto haupt = s().fenster(hauptfensterTitel);
    ASSERT_TRUE(hilfe && hilfe->sichtbar);
    ASSERT_TRUE(haupt);
    s().x().schliessenAnfragen(haupt->id);
    EXPECT_TRUE(s().endetSauber());
}

INSTANTIATE_TEST_SUITE_P(, SchliessenMitHilfe, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HilfeVorn" : "HilfeDahinter"; });

// Each window's designed bounds: its frame's corner where the layout puts it, its own area at the layout's
// size.
struct GeplanteGrenzen {
    const char* titel;
    QRect grenzen;
};
constexpr GeplanteGrenzen hauptfensterGeplant{hauptfensterTitel, QRect(232, 109, 541, 456)};
constexpr GeplanteGrenzen hilfeGeplant{hilfeTitel, QRect(203, 152, 544, 375)};

// Under a window manager, as on a desktop: frames, windows kept above others, minimising.
class MitFensterManager : public Desktop {
protected:
    Schirm schirm() const override {
        Schirm mitWm;
        mitWm.fensterManager = true;
        return mitWm;
    }

    bool maximiert(XFensterId fenster) const {
        const auto zustand = sitzung_->x().zustand(fenster);
        return zustand.count("_NET_WM_STATE_MAXIMIZED_VERT") && zustand.count("_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    // Takes the maximised state off the window and waits until it stands at its designed bounds, inside a
    // frame the user can take by its title bar.
    ::testing::AssertionResult entmaximiertGeplant(const GeplanteGrenzen& f) {
        const auto fenster = s().fenster(f.titel);
        if (!fenster || !maximiert(fenster->id)) {
            return ::testing::AssertionFailure() << f.titel << " is not open and maximised to begin with";
        }
        s().x().maximierungAufheben(fenster->id);
        return s().warteBis([&] {
            const auto jetzt = s().fenster(f.titel);
            if (!jetzt || maximiert(jetzt->id)) {
                return std::string(f.titel) + " is still maximised";
            }
            const QRect innen = s().x().innen(jetzt->id);
            if (jetzt->rahmen.topLeft() != f.grenzen.topLeft() || innen.size() != f.grenzen.size()) {
                return std::string(f.titel) + ": frame at " + std::to_string(jetzt->rahmen.x()) + ", " +
                       std::to_string(jetzt->rahmen.y()) + ", " + std::to_string(innen.width()) + " x " +
                       std::to_string(innen.height()) + " inside";
            }
            // The title bar lies on the screen, above the window's own area.
            return innen.top() > jetzt->rahmen.top() && jetzt->rahmen.top() >= 0
                       ? std::string()
                       : std::string(f.titel) + " has no title bar on the screen";
        });
    }

    // Asks the window manager to maximise the window and waits until it is.
    ::testing::AssertionResult wiederMaximiert(const GeplanteGrenzen& f) {
        const auto fenster = s().fenster(f.titel);
        if (!fenster) {
            return ::testing::AssertionFailure() << f.titel << " is not open";
        }
        s().x().maximieren(fenster->id);
        return s().warteBis([&] {
            return maximiert(fenster->id) ? std::string() : std::string(f.titel) + " is not maximised";
        });
    }
};

// "?" brings back a minimised help window: on the screen, maximised as before, in front and with the
// keyboard.
TEST_F(MitFensterManager, MinimierteHilfeKommtZurueck) {
    s().tippen("?");
    ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
    const auto hilfe = s().fenster(hilfeTitel);
    const auto haupt = s().fenster(hauptfensterTitel);
    ASSERT_TRUE(hilfe && haupt);
    ASSERT_TRUE(maximiert(hilfe->id)) << "the help window is not maximised to begin with";

    s().minimieren(hilfe->id);
    ASSERT_TRUE(s().warteBis([&] {
        const auto jetzt = s().fenster(hilfeTitel);
        if (jetzt && jetzt->sichtbar) {
            return std::string("the help window is still on the screen");
        }
        return s().x().fokus() == haupt->id ? std::string() : "the main window does not have the keyboard";
    }));

    s().tippen("?");
    EXPECT_TRUE(s().warteBis([&] {
        const std::string vorn = hilfeVorn();
        if (!vorn.empty()) {
            return vorn;
        }
        return maximiert(hilfe->id) ? std::string() : "the help window came back, but not maximised";
    }));
}

// Both windows open maximised; un-maximised, each takes its designed bounds.
TEST_F(MitFensterManager, EntmaximiertMitGeplantenGrenzen) {
    for (const GeplanteGrenzen& f : {hauptfensterGeplant, hilfeGeplant}) {
        EXPECT_TRUE(entmaximiertGeplant(f));
    }
}

// Maximised again by the user and un-maximised once more, each window returns to its designed bounds, not
// to the whole screen it filled last.
TEST_F(MitFensterManager, NachJedemMaximierenGeplant) {
    for (const GeplanteGrenzen& f : {hauptfensterGeplant, hilfeGeplant}) {
        ASSERT_TRUE(entmaximiertGeplant(f));
        for (int runde = 0; runde < 2; ++runde) {
            ASSERT_TRUE(wiederMaximiert(f)) << "round " << runde;
            EXPECT_TRUE(entmaximiertGeplant(f)) << "round " << runde;
        }
    }
}

// The main window minimised and brought back while maximised: un-maximised, it takes its designed bounds.
TEST_F(MitFensterManager, HauptfensterNachMinimierenGeplant) {
    const auto haupt = s().fenster(hauptfensterTitel);
    ASSERT_TRUE(haupt);
    s().minimieren(haupt->id);
    ASSERT_TRUE(s().warteBis([&] {
        const auto jetzt = s().fenster(hauptfensterTitel);
        return jetzt && jetzt->sichtbar ? "the main window is still on the screen" : std::string();
    }));
    s().aktivieren(haupt->id);
    ASSERT_TRUE(s().warteBis([&] {
        const auto jetzt = s().fenster(hauptfensterTitel);
        if (!jetzt || !jetzt->sichtbar) {
            return std::string("the main window is not back on the screen");
        }
        return maximiert(jetzt->id) ? std::string() : "the main window came back, but not maximised";
    }));
    EXPECT_TRUE(entmaximiertGeplant(hauptfensterGeplant));
}

// The help window lies covered beneath the main window from the start, and it is painted as soon as it
// comes into view, whichever way it does: the main window minimised or un-maximised, so that the guide shows
// around it, "?", or the window manager's own switching with Alt+Tab. The same under a compositing manager,
// which shows a window coming into view from what it painted before, with no expose event.
enum class Aufdecken { HauptfensterMinimiert, HauptfensterEntmaximiert, Fragezeichen, AltTab };

struct Aufdeckung {
    Aufdecken wie;
    bool compositor;
};

class VerdeckteHilfe : public MitFensterManager, public ::testing::WithParamInterface<Aufdeckung> {
protected:
    Schirm schirm() const override {
        Schirm s = MitFensterManager::schirm();
        s.compositor = GetParam().compositor;
        return s;
    }
};

TEST_P(VerdeckteHilfe, GemaltSobaldZuSehen) {
    const auto hilfe = s().fenster(hilfeTitel);
    const auto haupt = s().fenster(hauptfensterTitel);
    ASSERT_TRUE(hilfe && haupt);
    const QRect hilfeInnen = s().x().innen(hilfe->id);
    ASSERT_TRUE(maximiert(hilfe->id) && maximiert(haupt->id) && haupt->rahmen.contains(hilfeInnen))
        << "the help window is not covered by the main window to begin with";
    switch (GetParam().wie) {
    case Aufdecken::HauptfensterMinimiert:
        s().minimieren(haupt->id);
        ASSERT_TRUE(s().warteBis([&] {
            const auto jetzt = s().fenster(hauptfensterTitel);
            return jetzt && jetzt->sichtbar ? "the main window is still on the screen" : std::string();
        }));
        break;
    case Aufdecken::HauptfensterEntmaximiert:
        ASSERT_TRUE(entmaximiertGeplant(hauptfensterGeplant));
        break;
    case Aufdecken::Fragezeichen:
        s().tippen("?");
        ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
        break;
    case Aufdecken::AltTab:
        s().taste("alt+Tab");
        ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
        break;
    }
    EXPECT_TRUE(anleitungZuSehen());
}

INSTANTIATE_TEST_SUITE_P(, VerdeckteHilfe,
                         ::testing::Values(Aufdeckung{Aufdecken::HauptfensterMinimiert, false},
                                           Aufdeckung{Aufdecken::HauptfensterEntmaximiert, false},
                                           Aufdeckung{Aufdecken::Fragezeichen, false},
                                           Aufdeckung{Aufdecken::AltTab, false},
                                           Aufdeckung{Aufdecken::HauptfensterMinimiert, true},
                                           Aufdeckung{Aufdecken::HauptfensterEntmaximiert, true}),
                         [](const auto& info) {
                             std::string name;
                             switch (info.param.wie) {
                             case Aufdecken::HauptfensterMinimiert:
                                 name = "HauptfensterMinimiert";
                                 break;
                             case Aufdecken::HauptfensterEntmaximiert:
                                 name = "HauptfensterEntmaximiert";
                                 break;
                             case Aufdecken::Fragezeichen:
                                 name = "Fragezeichen";
                                 break;
                             case Aufdecken::AltTab:
                                 name = "AltTab";
                                 break;
                             }
                             return info.param.compositor ? name + "_Compositor" : name;
                         });

// The guide put away while maximised ("&zurück", Escape or the window manager's close box) and opened again
// with "?": it comes back maximised, and un-maximised it takes its designed bounds, again after it has
// been maximised and put away once more.
class HilfeWiederGeoeffnet : public MitFensterManager, public ::testing::WithParamInterface<std::string> {
protected:
    void schliessen() {
        const auto hilfe = s().fenster(hilfeTitel);
        ASSERT_TRUE(hilfe);
        if (GetParam() == "Schliessfeld") {
            s().x().schliessenAnfragen(hilfe->id);
        } else {
            ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
            s().taste(GetParam() == "Zurueck" ? "alt+z" : "Escape");
        }
        // The window manager gives the keyboard back to the main window, where "?" is typed next; a
        // person, too, types once it is active.
        const auto haupt = s().fenster(hauptfensterTitel);
        ASSERT_TRUE(haupt);
        ASSERT_TRUE(s().warteBis([&] {
            const auto jetzt = s().fenster(hilfeTitel);
            if (jetzt && jetzt->sichtbar) {
                return std::string("the help window is still open");
            }
            return s().x().fokus() == haupt->id ? std::string()
                                                : "the main window does not have the keyboard";
        }));
    }
    void oeffnen() {
        s().tippen("?");
        ASSERT_TRUE(s().warteBis([&] { return hilfeVorn(); }));
    }
};

TEST_P(HilfeWiederGeoeffnet, EntmaximiertGeplant) {
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        oeffnen();
        schliessen();
        oeffnen();
        EXPECT_TRUE(entmaximiertGeplant(hilfeGeplant));
        ASSERT_TRUE(wiederMaximiert(hilfeGeplant));
    }
}

INSTANTIATE_TEST_SUITE_P(, HilfeWiederGeoeffnet, ::testing::Values("Zurueck", "Escape", "Schliessfeld"),
                         [](const auto& info) { return info.param; });

// Another program's window, kept above all others, lies over the low note keys. A drag of the root label
// onto the low D beneath it drops nothing, though the main window's D key lies under the pointer there;
// onto the E key beside it the drop works as ever. "h" typed after the first drag shows that it is over.
TEST_F(MitFensterManager, AblageUnterFremdemFenster) {
    // Over the keys of the low C, C sharp and D: clear of the column markers to their left, the bar to their
    // right and the E key above.
    const int dZeile = *zeileVon(TTon::D, Oktave::Tief);
    const QRect bedeckt(
        aufDemSchirm({zeilenLinks - 3.0, zeilenOben(dZeile) - 3.0}),
        aufDemSchirm({zeilenLinks + zeilenGroesse.breite + 3.0, zeilenOben(0) + zeilenGroesse.hoehe + 2.0}));
    const std::string fremdTitel = "Fremdes Fenster";
    s().x().fremdesFensterDarueber(bedeckt, fremdTitel);
    const QPoint d = aufDemSchirm(zeilenMitte(TTon::D, Oktave::Tief));
    const QPoint e = aufDemSchirm(zeilenMitte(TTon::E, Oktave::Tief));
    ASSERT_TRUE(s().warteBis([&] {
        const auto liste = s().x().fenster();
        int haupt = -1;
        int fremd = -1;
        for (int i = 0; i < int(liste.size()); ++i) {
            haupt = liste[std::size_t(i)].sichtbar && liste[std::size_t(i)].titel == hauptfensterTitel
                        ? i
                        : haupt;
            fremd = liste[std::size_t(i)].sichtbar && liste[std::size_t(i)].titel == fremdTitel ? i : fremd;
        }
        if (haupt < 0 || fremd < 0) {
            return std::string("the main window and the other window are not both on the screen");
        }
        if (fremd < haupt) {
            return std::string("the other window lies behind the main window");
        }
        const QRect r = liste[std::size_t(fremd)].rahmen;
        return r.contains(d) && !r.contains(e) ? std::string()
                                               : "the other window does not cover the low D alone";
    }));

    const int start = balkenStartOben;
    s().ziehen(aufDemSchirm(grundtonLabelMitte(start)), d);
    s().tippen("h");
    ASSERT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::H, oktaveFuerBalken(TTon::H, start)}}), start)));

    s().ziehen(aufDemSchirm(grundtonLabelMitte(start)), e);
    const int aufE = balkenOben(TGrundton::E);
    EXPECT_TRUE(s().schirmZeigt(zeigt(leuchtend({{TTon::H, oktaveFuerBalken(TTon::H, aufE)}}), aufE)));
}

} // namespace
} // namespace konzertina::desktop
