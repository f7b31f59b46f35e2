// SPDX-License-Identifier: GPL-3.0-or-later
// Switching notes, clearing, placing the chord bar and keeping lit column markers beside it, with the
// redraw requests each operation makes.

#include "aufzeichnung.h"
#include "operationen.h"
#include "tasten.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace konzertina {
namespace {

using Namen = std::vector<std::string_view>;

class Operationen : public ::testing::Test {
protected:
    Zustand z;
    Aufzeichnung n;

    void tippen(std::u32string_view zeichen) {
        for (char32_t c : zeichen) {
            FormKeyPress(z, c, n);
        }
    }
    void grundton(TGrundton g) {
        GrundtonSetzen(z, g, n);
        BalkenAbgleich(z, n);
    }
};

TEST_F(Operationen, WegEinesEreignisses) {
    tippen(U"d");
    EXPECT_EQ(n.anfragen, (std::vector{An("D_KnopfH"), An("D1_Knopf"), An("D2_Knopf"), An("D3_Knopf"),
                                       An("D4_Knopf"), An("D5_Knopf"), An("D6_Knopf")}));
    EXPECT_EQ(leuchtend(z),
              (Namen{"D_KnopfH", "D1_Knopf", "D2_Knopf", "D3_Knopf", "D4_Knopf", "D5_Knopf", "D6_Knopf"}));

    n.anfragen.clear();
    tippen(U"D");
    EXPECT_EQ(z.balkenOben, 205);
    EXPECT_EQ(n.anfragen, (std::vector{Balken(205), Aus("D_KnopfH"), An("D_KnopfN")}));
    EXPECT_EQ(leuchtend(z).front(), "D_KnopfN");
    EXPECT_FALSE(z.istSichtbar(*markerIndex("D_KnopfH")));
}

TEST_F(Operationen, ZweimalSchaltenLaesstAllesDunkel) {
    for (TTon ton : alleToene) {
        TonUmschalten(z, ton, n);
        EXPECT_FALSE(leuchtend(z).empty());
        TonUmschalten(z, ton, n);
        EXPECT_TRUE(leuchtend(z).empty()) << daten(ton).name;
    }
}

TEST_F(Operationen, SchaltenWaehltDenSpaltenMarkerNachDemBalken) {
    struct Fall {
        int balkenOben;
        TTon ton;
        std::string_view spaltenMarker;
    };
    const Fall faelle[] = {
        {183, TTon::C, "C_KnopfH"}, {183, TTon::D, "D_KnopfH"},     {183, TTon::E, "E_KnopfN"},
        {183, TTon::F, "F_KnopfN"}, {183, TTon::Fis, "Fis_KnopfN"}, {183, TTon::G, "G_KnopfN"},
        {183, TTon::A, "A_KnopfN"}, {183, TTon::H, "H_KnopfN"},     {245, TTon::C, "C_KnopfN"},
        {225, TTon::C, "C_KnopfH"}, {25, TTon::H, "H_KnopfN"},      {245, TTon::H, "H_KnopfN"},
        {25, TTon::A, "A_KnopfH"},  {65, TTon::A, "A_KnopfN"},      {165, TTon::E, "E_KnopfN"},
        {145, TTon::E, "E_KnopfH"},
    };
    for (const Fall& f : faelle) {
        Zustand frisch;
        frisch.balkenOben = f.balkenOben;
        Aufzeichnung a;
        TonUmschalten(frisch, f.ton, a);
        SCOPED_TRACE(std::to_string(f.balkenOben) + " " + std::string(daten(f.ton).name));
        ASSERT_FALSE(a.anfragen.empty());
        EXPECT_EQ(a.anfragen.front(), An(f.spaltenMarker));
        EXPECT_EQ(leuchtend(frisch).front(), f.spaltenMarker);
    }
}

TEST_F(Operationen, FisUndGSchaltenAlleIhreKnoepfe) {
    TonUmschalten(z, TTon::Fis, n);
    EXPECT_EQ(n.anfragen,
              (std::vector{An("Fis_KnopfN"), An("Fis1_Knopf"), An("Fis2_Knopf"), An("Fis3_Knopf")}));
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        if (marker(i).ton == TTon::Fis) {
            EXPECT_EQ(marker(i).balg, TBalgrichtung::Zug) << marker(i).name;
        }
    }

    // The three low G's light together with every other G.
    TonUmschalten(z, TTon::G, n);
    int tiefeG = 0;
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        if (marker(i).ton == TTon::G) {
            EXPECT_TRUE(z.istSichtbar(i)) << marker(i).name;
            tiefeG += marker(i).tonText == "''G";
        }
    }
    EXPECT_EQ(tiefeG, 3);
}

TEST_F(Operationen, UmschaltenKipptNurDenEinenMarker) {
    const int i = *markerIndex("E4_Knopf");
    Umschalten(z, i, n);
    EXPECT_EQ(leuchtend(z), Namen{"E4_Knopf"});
    Umschalten(z, i, n);
    EXPECT_TRUE(leuchtend(z).empty());
    EXPECT_EQ(n.anfragen, (std::vector{An(i), Aus(i)}));
}

TEST_F(Operationen, LoeschenMachtAllesDunkelUndLaesstDenBalken) {
    using ProBild = std::array<Markermenge, anzahlBilder>;
    // The column markers dark in index order, then the pictures in their order, each with what it lost.
    const auto erwartet = [](const ProBild& ausgeschaltet) {
        std::vector<Anfrage> anfragen;
        for (int i = 0; i < anzahlSpaltenMarker; ++i) {
            anfragen.push_back(Aus(i));
        }
        for (TBild b : {TBild::KonzLiDr, TBild::KonzReDr, TBild::KonzLiZu, TBild::KonzReZu}) {
            anfragen.push_back(B(b, ausgeschaltet[static_cast<std::size_t>(b)]));
        }
        return anfragen;
    };
    ProBild darueber;
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        darueber[static_cast<std::size_t>(bildVon(marker(i).seite, marker(i).balg))].set(
            static_cast<std::size_t>(i));
    }

    // Clearing when nothing is lit makes the same requests, switches nothing off and changes nothing.
    ResetButtonClick(z, n);
    EXPECT_EQ(n.anfragen, erwartet({}));
    EXPECT_TRUE(leuchtend(z).empty());

    // With every note on, each picture loses every marker over it.
    tippen(U"cdefgah#G");
    ASSERT_EQ(z.balkenOben, 105);
    n.anfragen.clear();
    ResetButtonClick(z, n);
    EXPECT_EQ(n.anfragen, erwartet(darueber));
    EXPECT_TRUE(leuchtend(z).empty());
    EXPECT_EQ(z.balkenOben, 105);

    // With D on, the pictures lose D's six markers, each the ones over it, and nothing else.
    tippen(U"d");
    n.anfragen.clear();
    ResetButtonClick(z, n);
    ASSERT_EQ(n.anfragen.size(), std::size_t{anzahlSpaltenMarker + anzahlBilder});
    Markermenge alle;
    for (const Anfrage& a : n.anfragen) {
        if (a.art == Anfrage::Art::Bild) {
            EXPECT_EQ(a.ausgeschaltet & ~darueber[static_cast<std::size_t>(a.wert)], Markermenge())
                << daten(static_cast<TBild>(a.wert)).name;
            alle |= a.ausgeschaltet;
        }
    }
    Markermenge d;
    for (std::string_view name : {"D1_Knopf", "D2_Knopf", "D3_Knopf", "D4_Knopf", "D5_Knopf", "D6_Knopf"}) {
        d.set(static_cast<std::size_t>(*markerIndex(name)));
    }
    EXPECT_EQ(alle, d);
}

TEST_F(Operationen, GrundtonSetzenBewegtNurDenBalken) {
    tippen(U"d");
    n.anfragen.clear();
    GrundtonSetzen(z, TGrundton::Gis, n);
    EXPECT_EQ(z.balkenOben, 85);
    EXPECT_EQ(n.anfragen, std::vector{Balken(85)});
    // The same place again changes nothing and asks for nothing.
    GrundtonSetzen(z, TGrundton::Gis, n);
    EXPECT_EQ(n.anfragen.size(), 1u);
    EXPECT_TRUE(z.istSichtbar(*markerIndex("D_KnopfH")));
}

TEST_F(Operationen, BalkenAbgleichFolgtDemBalken) {
    tippen(U"d");
    grundton(TGrundton::D);
    EXPECT_TRUE(z.istSichtbar(*markerIndex("D_KnopfN")));
    EXPECT_FALSE(z.istSichtbar(*markerIndex("D_KnopfH")));
    grundton(TGrundton::H);
    EXPECT_TRUE(z.istSichtbar(*markerIndex("D_KnopfH")));
    EXPECT_FALSE(z.istSichtbar(*markerIndex("D_KnopfN")));

    // Dark notes stay dark; instrument markers are never touched.
    const auto vorher = z.sehen;
    grundton(TGrundton::C);
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        EXPECT_EQ(z.istSichtbar(i), vorher[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(leuchtend(z).front(), "D_KnopfN");
    EXPECT_EQ(std::count(z.sehen.begin(), z.sehen.begin() + anzahlSpaltenMarker, true), 1);
}

TEST_F(Operationen, BalkenAbgleichGehtDieSpaltenMarkerDerReiheNachDurch) {
    // Root H: the seven high column markers and H_KnopfN stand beside the bar.
    grundton(TGrundton::H);
    tippen(U"cgah");
    n.anfragen.clear();
    grundton(TGrundton::C);
    EXPECT_EQ(n.anfragen, (std::vector{Balken(245), Aus("C_KnopfH"), An("C_KnopfN"), Aus("G_KnopfH"),
                                       An("G_KnopfN"), Aus("A_KnopfH"), An("A_KnopfN")}));
    // H_KnopfN lies inside every span that can occur and stays lit.
    EXPECT_TRUE(z.istSichtbar(*markerIndex("H_KnopfN")));

    // A low marker moved up is visited next and, now inside the span, left alone.
    n.anfragen.clear();
    grundton(TGrundton::H);
    EXPECT_EQ(n.anfragen, (std::vector{Balken(25), Aus("C_KnopfN"), An("C_KnopfH"), Aus("G_KnopfN"),
                                       An("G_KnopfH"), Aus("A_KnopfN"), An("A_KnopfH")}));
}

TEST_F(Operationen, BalkenAbgleichAufDemselbenPlatzAendertNichts) {
    tippen(U"cdefgah#D");
    const auto vorher = z.sehen;
    n.anfragen.clear();
    tippen(U"D");
    EXPECT_TRUE(n.anfragen.empty());
    EXPECT_EQ(z.sehen, vorher);
}

TEST_F(Operationen, ApostrophSetztFisUndHoltDasLichtNachUnten) {
    tippen(U"H#");
    ASSERT_TRUE(z.istSichtbar(*markerIndex("Fis_KnopfH")));
    tippen(U"'");
    EXPECT_EQ(z.balkenOben, 125);
    EXPECT_TRUE(z.istSichtbar(*markerIndex("Fis_KnopfN")));
    EXPECT_FALSE(z.istSichtbar(*markerIndex("Fis_KnopfH")));
}

// Every end of a drag of the root label runs here: with a root the bar moves and the column markers follow
// it, and without one they are adjusted all the same. The last rows start from what moving the bar alone
// leaves behind, a lit D far below the bar, which only the adjustment brings up.
TEST_F(Operationen, BalkenAbsetzenGleichtNachJedemEndeAb) {
    struct Fall {
        const char* name;
        std::u32string_view getippt;
        std::optional<TGrundton> nurVerschoben; // the bar moved without the adjustment, after typing
        std::optional<TGrundton> ablage;
        std::vector<Anfrage> anfragen;
        int balkenOben;
        Namen spalteLeuchtet;
    };
    const Fall faelle[] = {
        {"auf D abgelegt, D folgt",
         U"d",
         {},
         TGrundton::D,
         {Balken(205), Aus("D_KnopfH"), An("D_KnopfN")},
         205,
         {"D_KnopfN"}},
        {"auf Gis abgelegt, nichts an", U"", {}, TGrundton::Gis, {Balken(85)}, 85, {}},
        {"wo er schon steht", U"Dd", {}, TGrundton::D, {}, 205, {"D_KnopfN"}},
        {"nirgends abgelegt, nichts zu tun", U"d", {}, {}, {}, balkenStartOben, {"D_KnopfH"}},
        {"nirgends abgelegt, D holt es nach",
         U"Dd",
         TGrundton::H,
         {},
         {Aus("D_KnopfN"), An("D_KnopfH")},
         25,
         {"D_KnopfH"}},
        {"abgelegt, wo er schon steht, D holt es nach",
         U"Dd",
         TGrundton::H,
         TGrundton::H,
         {Aus("D_KnopfN"), An("D_KnopfH")},
         25,
         {"D_KnopfH"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        z = Zustand{};
        tippen(f.getippt);
        if (f.nurVerschoben) {
            GrundtonSetzen(z, *f.nurVerschoben, n);
        }
        const auto instrumentVorher = z.sehen;
        n.anfragen.clear();
        BalkenAbsetzen(z, f.ablage, n);
        EXPECT_EQ(n.anfragen, f.anfragen);
        EXPECT_EQ(z.balkenOben, f.balkenOben);
        Namen spalte;
        for (int i = 0; i < anzahlSpaltenMarker; ++i) {
            if (z.istSichtbar(i)) {
                spalte.push_back(marker(i).name);
            }
        }
        EXPECT_EQ(spalte, f.spalteLeuchtet);
        for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
            EXPECT_EQ(z.istSichtbar(i), instrumentVorher[static_cast<std::size_t>(i)]) << marker(i).name;
        }
    }
}

} // namespace
} // namespace konzertina
