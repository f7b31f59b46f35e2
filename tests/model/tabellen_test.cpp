// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed tables agree with what the instrument and the note column are.

#include "akkordbalken.h"
#include "invariante.h"
#include "knopfliste.h"
#include "notenspalte.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace konzertina {
namespace {

bool istInstrument(const Marker& m) {
    return m.art == MarkerArt::Instrument;
}

std::string ohneOktavZeichen(std::string_view text) {
    std::string s(text);
    std::erase(s, '\'');
    return s;
}

TEST(Knopfkarte, JedeNoteHatIhreMarkerUndNurDiese) {
    // How often each note sounds on the instrument, push and pull together.
    const std::map<TTon, int> erwartet{{TTon::C, 6},   {TTon::D, 6}, {TTon::E, 5}, {TTon::F, 2},
                                       {TTon::Fis, 3}, {TTon::G, 8}, {TTon::A, 4}, {TTon::H, 6}};
    std::map<TTon, std::vector<int>> nummern;
    for (const Marker& m : KnopfListe) {
        if (!istInstrument(m)) {
            continue;
        }
        SCOPED_TRACE(std::string(m.name));
        // The letters before the digit name the note; the rest is "<digit>_Knopf".
        const std::string prefix = std::string(daten(m.ton).name);
        EXPECT_EQ(m.name.substr(0, prefix.size()), prefix);
        EXPECT_EQ(m.name.substr(m.name.find('_')), "_Knopf");
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(m.name[prefix.size()])));
        // A label is the note's caption with octave marks only.
        EXPECT_EQ(ohneOktavZeichen(m.tonText), daten(m.ton).beschriftung);
        EXPECT_EQ(m.hinweis(), m.tonText);
        nummern[m.ton].push_back(nummerImNamen(m.name));
    }
    for (const auto& [ton, anzahl] : erwartet) {
        SCOPED_TRACE(std::string(daten(ton).name));
        std::vector<int> folge(static_cast<std::size_t>(anzahl));
        std::iota(folge.begin(), folge.end(), 1);
        // Numbered 1..n without gaps, and listed in that order.
        EXPECT_EQ(nummern[ton], folge);
    }
}

TEST(Knopfkarte, MarkerLiegenInIhremBild) {
    for (const Knopf& k : knopfKarte) {
        for (TBalgrichtung balg : {TBalgrichtung::Druck, TBalgrichtung::Zug}) {
            const InstrumentMarker& m = balg == TBalgrichtung::Druck ? k.druck : k.zug;
            SCOPED_TRACE(std::string(m.name));
            const BildDaten& bild = daten(bildVon(k.seite, balg));
            EXPECT_GE(m.pos.x, bild.pos.x);
            EXPECT_LE(m.pos.x + markerKante, bild.pos.x + bildKante);
            EXPECT_GE(m.pos.y, bild.pos.y);
            EXPECT_LE(m.pos.y + markerKante, bild.pos.y + bildKante);
            // Push markers in the upper pictures, pull markers in the lower ones.
            EXPECT_EQ(m.pos.y < 272, balg == TBalgrichtung::Druck);
        }
        // A button's pull marker lies where its push marker lies, one picture lower, give or take two pixels.
        const int abstand = bildTabelle[2].pos.y - bildTabelle[0].pos.y;
        EXPECT_LE(std::abs(k.zug.pos.x - k.druck.pos.x), 2) << k.druck.name;
        EXPECT_LE(std::abs(k.zug.pos.y - abstand - k.druck.pos.y), 2) << k.druck.name;
    }
}

TEST(Knopfkarte, KnopfspaltenStehenSchraegUntereinander) {
    // Within a column the buttons go downward from row 1 to row 5, and the right column is right of the left.
    for (const Knopf& k : knopfKarte) {
        for (const Knopf& darunter : knopfKarte) {
            if (darunter.seite == k.seite && darunter.spalte == k.spalte && darunter.reihe == k.reihe + 1) {
                EXPECT_GT(darunter.druck.pos.y, k.druck.pos.y + 15) << k.druck.name;
            }
            if (darunter.seite == k.seite && darunter.reihe == k.reihe && k.spalte == TKnopfspalte::Links &&
                darunter.spalte == TKnopfspalte::Rechts) {
                EXPECT_GT(darunter.druck.pos.x, k.druck.pos.x + 10) << k.druck.name;
            }
        }
    }
}

TEST(Knopfliste, ReihenfolgeUndSpaltenMarker) {
    const std::vector<std::string_view> spalte{"C_KnopfN", "C_KnopfH", "D_KnopfN", "D_KnopfH",   "E_KnopfN",
                                               "E_KnopfH", "F_KnopfN", "F_KnopfH", "Fis_KnopfN", "Fis_KnopfH",
                                               "G_KnopfN", "G_KnopfH", "A_KnopfN", "A_KnopfH",   "H_KnopfN"};
    ASSERT_EQ(KnopfListe.size(), 55u);
    std::set<std::string_view> namen;
    for (int i = 0; i < anzahlMarker; ++i) {
        const Marker& m = marker(i);
        namen.insert(m.name);
        EXPECT_EQ(m.art == MarkerArt::Spalte, i < anzahlSpaltenMarker) << m.name;
        if (i < anzahlSpaltenMarker) {
            EXPECT_EQ(m.name, spalte[static_cast<std::size_t>(i)]);
            EXPECT_EQ(m.pos.x, spaltenMarkerLinks);
            EXPECT_EQ(m.tonText, daten(m.ton).beschriftung);
            EXPECT_EQ(m.hinweis(), "");
        } else if (i > anzahlSpaltenMarker) {
            // Grouped by note in TTon order.
            EXPECT_LE(index(marker(i - 1).ton), index(m.ton)) << m.name;
        }
    }
    EXPECT_EQ(namen.size(), 55u) << "marker names are not unique";
    EXPECT_EQ(marker(14).name, "H_KnopfN");
    EXPECT_EQ(marker(15).name, "C1_Knopf");
    EXPECT_EQ(marker(54).name, "H6_Knopf");
}

TEST(Knopfliste, SpaltenMarkerStehenVorIhrerZeile) {
    for (int r = 0; r < anzahlZeilen; ++r) {
        const Zeile& z = notenSpalte[static_cast<std::size_t>(r)];
        SCOPED_TRACE(std::string(z.control));
        ASSERT_EQ(z.ton.has_value(), !z.spaltenMarker.empty());
        if (!z.ton) {
            continue;
        }
        const auto i = markerIndex(z.spaltenMarker);
        ASSERT_TRUE(i);
        EXPECT_EQ(marker(*i).ton, *z.ton);
        EXPECT_EQ(marker(*i).pos.y, zeilenOben(r));
        EXPECT_EQ(spaltenMarkerIndex(*z.ton, oktaveDerZeile(r)), i);
    }
    EXPECT_FALSE(spaltenMarkerIndex(TTon::H, Oktave::Hoch));
}

TEST(Knopfliste, OktavPartner) {
    for (int k = 0; k < 7; ++k) {
        const Marker& tief = marker(2 * k);
        const Marker& hoch = marker(2 * k + 1);
        SCOPED_TRACE(std::string(tief.name));
        EXPECT_EQ(oktavPartner(2 * k), 2 * k + 1);
        EXPECT_EQ(oktavPartner(2 * k + 1), 2 * k);
        EXPECT_EQ(tief.ton, hoch.ton);
        // Twelve rows of 20 pixels apart.
        EXPECT_EQ(tief.pos.y - hoch.pos.y, 240);
    }
    EXPECT_FALSE(oktavPartner(14));
    EXPECT_FALSE(oktavPartner(15));
}

TEST(Notenspalte, ZeilenUndAblageZiele) {
    // The drop target of each root, bottom to top, and the keyless roots between them.
    const std::vector<std::string_view> ziele{"C1_Button", "Cis_Panel", "D1_Button1",  "Dis_Panel",
                                              "E1_Button", "F1_Button", "Fis1_Button", "G1_Button",
                                              "Panel1",    "A_Button",  "Ais_Panel",   "H1_Button"};
    EXPECT_EQ(zeilenOben(0), 465);
    EXPECT_EQ(zeilenOben(22), 25);
    for (int r = 0; r < anzahlZeilen; ++r) {
        const Zeile& z = notenSpalte[static_cast<std::size_t>(r)];
        SCOPED_TRACE(std::string(z.control));
        const auto g = grundtonBeimAblegen(r);
        ASSERT_EQ(g.has_value(), r < 12);
        if (g) {
            EXPECT_EQ(z.control, ziele[static_cast<std::size_t>(r)]);
            EXPECT_EQ(halbton(*g), r);
        }
        // Every row an octave above a low one plays the same note, or is blank like it.
        if (r >= 12) {
            EXPECT_EQ(z.ton, notenSpalte[static_cast<std::size_t>(r - 12)].ton);
        }
    }
    EXPECT_FALSE(grundtonBeimAblegen(-1));
    EXPECT_FALSE(zeileVon(TTon::H, Oktave::Hoch));
    EXPECT_EQ(zeileVon(TTon::H, Oktave::Tief), 11);
}

// Up and Down on the note keys go by place: the nearest key above or below, past the blank panels of the
// sharps, and nowhere beyond the top and the bottom key.
TEST(Notenspalte, TasteDarueberUndDarunter) {
    constexpr int hoch = 1;
    constexpr int runter = -1;
    struct Fall {
        int zeile;
        int richtung;
        std::optional<int> ziel;
    };
    const std::vector<Fall> faelle{
        {0, hoch, 2},   // C over Cis_Panel to D
        {2, runter, 0}, // and back
        {2, hoch, 4},   // D over Dis_Panel to E, not to F as the tab order goes
        {4, hoch, 5},   // E to F: no panel between
        {5, runter, 4},
        {7, hoch, 9}, // G over Panel1 to A
        {9, runter, 7},
        {9, hoch, 11},  // A over Ais_Panel to H
        {11, hoch, 12}, // H to the C of the octave above
        {12, runter, 11},
        {19, hoch, 21},           // G over Panel5 to the top key
        {21, hoch, std::nullopt}, // Panel6 above the top key is no key
        {21, runter, 19},
        {0, runter, std::nullopt}, // the bottom key
        {1, hoch, 2},              // from a blank panel
        {1, runter, 0},
        {22, runter, 21},
        {22, hoch, std::nullopt},
        {-1, hoch, std::nullopt}, // outside the column
        {23, runter, std::nullopt},
        {2, 0, std::nullopt}, // no direction
        {2, 2, std::nullopt}, // a step of two is no direction either
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zeile) + " " + std::to_string(f.richtung));
        EXPECT_EQ(tasteDaneben(f.zeile, f.richtung), f.ziel);
    }
}

// Every bar top that can occur: the one at start and the twelve root tops.
std::vector<int> moeglicheBalkenTops() {
    std::vector<int> tops{balkenStartOben};
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        tops.push_back(balkenOben(grundtonAusHalbton(k)));
    }
    return tops;
}

TEST(Akkordbalken, GenauEinSpaltenMarkerJeNoteImBalkenUndDieSchwelleFindetIhn) {
    for (int oben : moeglicheBalkenTops()) {
        SCOPED_TRACE("Balken oben " + std::to_string(oben));
        for (TTon ton : alleToene) {
            SCOPED_TRACE(std::string(daten(ton).name));
            std::vector<int> drinnen;
            for (int i = 0; i < anzahlSpaltenMarker; ++i) {
                if (marker(i).ton == ton && imBalken(marker(i).pos.y, oben)) {
                    drinnen.push_back(i);
                }
            }
            ASSERT_EQ(drinnen.size(), 1u);
            EXPECT_EQ(spaltenMarkerIndex(ton, oktaveFuerBalken(ton, oben)), drinnen.front());
        }
    }
}

// In rows, not pixels: the bar covers the rows of its root and the eleven above it, the start those of
// D sharp, two pixels below it; each note has exactly one row there, and that row's marker is the one lit.
TEST(Akkordbalken, DecktDieGrundzeileUndDieElfDarueber) {
    std::vector<std::pair<int, int>> untersteZeileBei{{balkenStartOben, halbton(TGrundton::Dis)}};
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        untersteZeileBei.emplace_back(balkenOben(grundtonAusHalbton(k)), k);
    }
    for (const auto& [oben, unterste] : untersteZeileBei) {
        SCOPED_TRACE("Balken oben " + std::to_string(oben));
        for (TTon ton : alleToene) {
            SCOPED_TRACE(std::string(daten(ton).name));
            std::vector<Oktave> gedeckt;
            for (Oktave o : {Oktave::Tief, Oktave::Hoch}) {
                const auto zeile = zeileVon(ton, o);
                if (!zeile) {
                    continue;
                }
                const bool drin = unterste <= *zeile && *zeile < unterste + anzahlGrundtoene;
                EXPECT_EQ(imBalken(marker(*spaltenMarkerIndex(ton, o)).pos.y, oben), drin) << *zeile;
                if (drin) {
                    gedeckt.push_back(o);
                }
            }
            ASSERT_EQ(gedeckt.size(), 1u);
            EXPECT_EQ(oktaveFuerBalken(ton, oben), gedeckt.front());
        }
    }
}

TEST(Akkordbalken, GrundtonPlaetze) {
    struct Fall {
        TGrundton grundton;
        int oben;
    };
    for (const Fall& f : {Fall{TGrundton::C, 245}, Fall{TGrundton::Dis, 185}, Fall{TGrundton::Fis, 125},
                          Fall{TGrundton::A, 65}, Fall{TGrundton::H, 25}}) {
        EXPECT_EQ(balkenOben(f.grundton), f.oben) << halbton(f.grundton);
    }
    const BalkenLabel& grundton = balkenLabels[grundTonLabelIndex];
    EXPECT_EQ(grundton.name, "GrundTonLabel");
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        // The root label stands beside its row, two pixels higher, and fills the bar's bottom.
        EXPECT_EQ(balkenOben(grundtonAusHalbton(k)) + grundton.oben, zeilenOben(k) - 2);
        EXPECT_TRUE(test::istGrundtonPlatz(balkenOben(grundtonAusHalbton(k))));
    }
    EXPECT_EQ(grundton.oben + grundton.hoehe, balkenGroesse.hoehe - 2);
    EXPECT_FALSE(test::istGrundtonPlatz(balkenStartOben));
}

TEST(Akkordbalken, LabelsStehenNebenIhrenIntervallen) {
    // Semitones above the root for each interval label.
    const std::map<std::string_view, int> intervall{
        {"Moll-Terz", 3}, {"Dur-Terz", 4}, {"Quinte", 7}, {"Sept.(-)", 10}, {"Grundton", 0}};
    for (const BalkenLabel& l : balkenLabels) {
        SCOPED_TRACE(std::string(l.text));
        ASSERT_TRUE(intervall.contains(l.text));
        const int halbtoene = intervall.at(l.text);
        EXPECT_EQ(l.halbtoene, halbtoene);
        // Labels are at most two pixels above the top of their row.
        const int zeile = grundZeileImBalken - zeilenGroesse.hoehe * halbtoene;
        EXPECT_LE(zeile - l.oben, 2);
        EXPECT_GE(zeile - l.oben, 0);
        EXPECT_LE(l.hoehe, zeilenGroesse.hoehe);
    }
}

} // namespace
} // namespace konzertina
