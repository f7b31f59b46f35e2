// SPDX-License-Identifier: GPL-3.0-or-later
// Switching notes, clearing, placing the chord bar and keeping lit column markers beside it, with the
// redraw requests each operation makes.

#include "aufzeichnung.h"
#include "operationen.h"
#include "tasten.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
    Namen alleInstrumentMarker;
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        alleInstrumentMarker.push_back(marker(i).name);
    }
    struct Fall {
        std::string_view name;
        std::u32string_view tippen;
        int balkenOben;
        Namen ausgehen; // the instrument markers clearing switches off, each on the picture it lies over
    };
    const Fall faelle[] = {
        // Clearing when nothing is lit makes the same requests, switches nothing off and changes nothing.
        {"nichts leuchtet", U"", balkenStartOben, {}},
        {"alles leuchtet", U"cdefgah#G", 105, alleInstrumentMarker},
        {"nur D", U"Gd", 105, {"D1_Knopf", "D2_Knopf", "D3_Knopf", "D4_Knopf", "D5_Knopf", "D6_Knopf"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name));
        z = Zustand{};
        tippen(f.tippen);
        ASSERT_EQ(z.balkenOben, f.balkenOben);
        ProBild ausgeschaltet;
        for (std::string_view name : f.ausgehen) {
            const int i = *markerIndex(name);
            ASSERT_TRUE(z.istSichtbar(i)) << name;
            ausgeschaltet[static_cast<std::size_t>(bildVon(marker(i).seite, marker(i).balg))].set(
                static_cast<std::size_t>(i));
        }
        n.anfragen.clear();
        ResetButtonClick(z, n);
        EXPECT_EQ(n.anfragen, erwartet(ausgeschaltet));
        EXPECT_TRUE(leuchtend(z).empty());
        EXPECT_EQ(z.balkenOben, f.balkenOben);
    }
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

// The bar moves, by setting a root with the adjustment after it or by a key; the lit column markers
// follow it, and nothing else changes.
TEST_F(Operationen, BalkenAbgleich) {
    struct Fall {
        std::string_view name;
        std::u32string_view vorher; // typed first; upper-case keys move the bar there
        std::variant<TGrundton, char32_t> zug;
        Namen spalteVorher; // the lit column markers before the move
        int oben;
        std::vector<Anfrage> anfragen;
        Namen spalteNachher;
    };
    // The requests of a move to `oben`: the bar, then per column marker that leaves it the one that goes
    // dark and its partner that lights.
    const auto bewegt = [](int oben,
                           std::initializer_list<std::pair<std::string_view, std::string_view>> wechsel) {
        std::vector<Anfrage> anfragen{Balken(oben)};
        for (const auto& [aus, an] : wechsel) {
            anfragen.push_back(Aus(aus));
            anfragen.push_back(An(an));
        }
        return anfragen;
    };
    // Every note lit with the bar on D.
    const Namen alleAufD{"C_KnopfH",   "D_KnopfN", "E_KnopfN", "F_KnopfN",
                         "Fis_KnopfN", "G_KnopfN", "A_KnopfN", "H_KnopfN"};
    const Namen hoch{"C_KnopfH", "G_KnopfH", "A_KnopfH", "H_KnopfN"};
    const Namen tief{"C_KnopfN", "G_KnopfN", "A_KnopfN", "H_KnopfN"};
    // clang-format off
    const Fall faelle[] = {
        {"D folgt auf D", U"d", TGrundton::D, {"D_KnopfH"},
         205, bewegt(205, {{"D_KnopfH", "D_KnopfN"}}), {"D_KnopfN"}},
        {"D folgt auf H", U"dD", TGrundton::H, {"D_KnopfN"},
         25, bewegt(25, {{"D_KnopfN", "D_KnopfH"}}), {"D_KnopfH"}},
        // Dark notes stay dark.
        {"nur D folgt auf C", U"dDH", TGrundton::C, {"D_KnopfH"},
         245, bewegt(245, {{"D_KnopfH", "D_KnopfN"}}), {"D_KnopfN"}},
        // Root H: the seven high column markers and H_KnopfN stand beside the bar. H_KnopfN lies inside
        // every span that can occur and stays lit.
        {"C holt C, G und A herunter", U"Hcgah", TGrundton::C, hoch,
         245, bewegt(245, {{"C_KnopfH", "C_KnopfN"}, {"G_KnopfH", "G_KnopfN"}, {"A_KnopfH", "A_KnopfN"}}),
         tief},
        // A low marker moved up is visited next and, now inside the span, left alone.
        {"H schickt sie wieder hinauf", U"HcgahC", TGrundton::H, tief,
         25, bewegt(25, {{"C_KnopfN", "C_KnopfH"}, {"G_KnopfN", "G_KnopfH"}, {"A_KnopfN", "A_KnopfH"}}),
         hoch},
        {"derselbe Platz ändert nichts", U"cdefgah#D", U'D', alleAufD,
         205, {}, alleAufD},
        {"Apostroph holt Fis herunter", U"H#", U'\'', {"Fis_KnopfH"},
         125, bewegt(125, {{"Fis_KnopfH", "Fis_KnopfN"}}), {"Fis_KnopfN"}},
    };
    // clang-format on
    const auto spalte = [](const Zustand& zustand) {
        Namen namen;
        for (int i = 0; i < anzahlSpaltenMarker; ++i) {
            if (zustand.istSichtbar(i)) {
                namen.push_back(marker(i).name);
            }
        }
        return namen;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name));
        z = Zustand{};
        tippen(f.vorher);
        ASSERT_EQ(spalte(z), f.spalteVorher);
        const auto vorher = z.sehen;
        n.anfragen.clear();
        if (const auto* g = std::get_if<TGrundton>(&f.zug)) {
            grundton(*g);
        } else {
            tippen(std::u32string(1, std::get<char32_t>(f.zug)));
        }
        EXPECT_EQ(z.balkenOben, f.oben);
        EXPECT_EQ(n.anfragen, f.anfragen);
        EXPECT_EQ(spalte(z), f.spalteNachher);
        // Instrument markers are never touched: every marker is as before but for the requests.
        auto erwartet = vorher;
        for (const Anfrage& a : f.anfragen) {
            if (a.art == Anfrage::Art::Marker) {
                ASSERT_LT(a.wert, anzahlSpaltenMarker);
                erwartet[static_cast<std::size_t>(a.wert)] = a.sehen;
            }
        }
        EXPECT_EQ(z.sehen, erwartet);
    }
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

// Ctrl+Up and Ctrl+Down: the bar a semitone at a time through all twelve roots, each step adjusting the
// column light as a drop does, and nothing at either end. From the start, between D sharp and E, the first
// step goes to the nearer root in its direction.
TEST_F(Operationen, GrundtonSchrittDurchAlleZwoelf) {
    EXPECT_EQ(grundtonDaneben(balkenStartOben, TSchritt::Hoeher), TGrundton::E);
    EXPECT_EQ(grundtonDaneben(balkenStartOben, TSchritt::Tiefer), TGrundton::Dis);

    tippen(U"Cd"); // D lit beside the bar at C, in the low octave
    n.anfragen.clear();
    for (int k = 1; k < anzahlGrundtoene; ++k) {
        ASSERT_TRUE(GrundtonSchritt(z, TSchritt::Hoeher, n));
        EXPECT_EQ(z.balkenOben, balkenOben(grundtonAusHalbton(k)));
        // D's lit column marker stands beside the bar wherever it goes.
        const auto lit = leuchtend(z);
        ASSERT_FALSE(lit.empty());
        EXPECT_TRUE(imBalken(marker(*markerIndex(lit.front())).pos.y, z.balkenOben)) << lit.front();
    }
    EXPECT_EQ(leuchtend(z).front(), "D_KnopfH");
    n.anfragen.clear();
    EXPECT_FALSE(GrundtonSchritt(z, TSchritt::Hoeher, n));
    EXPECT_TRUE(n.anfragen.empty());

    for (int k = anzahlGrundtoene - 1; k-- > 0;) {
        ASSERT_TRUE(GrundtonSchritt(z, TSchritt::Tiefer, n));
        EXPECT_EQ(z.balkenOben, balkenOben(grundtonAusHalbton(k)));
    }
    EXPECT_EQ(leuchtend(z).front(), "D_KnopfN");
    n.anfragen.clear();
    EXPECT_FALSE(GrundtonSchritt(z, TSchritt::Tiefer, n));
    EXPECT_TRUE(n.anfragen.empty());
}

// A step is a drop on the next root: the same requests, in the same order.
TEST_F(Operationen, GrundtonSchrittWieEineAblage) {
    tippen(U"Hd");
    Zustand abgelegt = z;
    Aufzeichnung ablage;
    BalkenAbsetzen(abgelegt, TGrundton::Ais, ablage);
    n.anfragen.clear();
    ASSERT_TRUE(GrundtonSchritt(z, TSchritt::Tiefer, n));
    EXPECT_EQ(n.anfragen, ablage.anfragen);
    EXPECT_EQ(z.sehen, abgelegt.sehen);
    EXPECT_EQ(z.balkenOben, abgelegt.balkenOben);
}

} // namespace
} // namespace konzertina
