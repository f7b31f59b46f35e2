// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys among the instrument's 40 buttons, as they lie on screen.

#include "knopfnachbarn.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace konzertina {
namespace {

std::optional<std::string_view> daneben(std::string_view von, TPfeil pfeil) {
    const auto ziel = markerDaneben(*markerIndex(von), pfeil);
    return ziel ? std::optional(marker(*ziel).name) : std::nullopt;
}

TEST(KnopfNachbarn, WegeUndRaender) {
    struct Fall {
        std::string_view von;
        TPfeil pfeil;
        std::optional<std::string_view> nach;
    };
    const Fall faelle[] = {
        // Along the left end's left column, push.
        {"G2_Knopf", TPfeil::Runter, "E1_Knopf"},
        {"E1_Knopf", TPfeil::Hoch, "G2_Knopf"},
        {"G2_Knopf", TPfeil::Hoch, std::nullopt},
        // From the bottom of a push picture into the pull picture below, and back.
        {"C1_Knopf", TPfeil::Runter, "A1_Knopf"},
        {"A1_Knopf", TPfeil::Hoch, "C1_Knopf"},
        {"G8_Knopf", TPfeil::Runter, std::nullopt},
        // Across a row of pictures: the other column, then the neighbouring picture.
        {"G2_Knopf", TPfeil::Rechts, "D2_Knopf"},
        {"D2_Knopf", TPfeil::Rechts, "G6_Knopf"},
        {"G6_Knopf", TPfeil::Rechts, "C3_Knopf"},
        {"C3_Knopf", TPfeil::Rechts, std::nullopt},
        {"G6_Knopf", TPfeil::Links, "D2_Knopf"},
        {"G2_Knopf", TPfeil::Links, std::nullopt},
        // The same across the pull pictures, at their bottom row.
        {"D6_Knopf", TPfeil::Rechts, "Fis3_Knopf"},
        {"H6_Knopf", TPfeil::Links, "Fis3_Knopf"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(daneben(f.von, f.pfeil), f.nach) << f.von << " " << static_cast<int>(f.pfeil);
    }
    EXPECT_EQ(marker(ersterMarkerImInstrument).name, "G2_Knopf");
    EXPECT_EQ(markerDaneben(*markerIndex("D_KnopfN"), TPfeil::Runter), std::nullopt);
}

// Every step can be taken back, and each lands on a marker that lies that way on screen; from the first
// button every one of the 40 is reached.
TEST(KnopfNachbarn, UmkehrbarUndAlleErreichbar) {
    struct Paar {
        TPfeil hin;
        TPfeil zurueck;
    };
    const Paar paare[] = {{TPfeil::Hoch, TPfeil::Runter},
                          {TPfeil::Runter, TPfeil::Hoch},
                          {TPfeil::Links, TPfeil::Rechts},
                          {TPfeil::Rechts, TPfeil::Links}};
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        for (const Paar& p : paare) {
            const auto j = markerDaneben(i, p.hin);
            if (!j) {
                continue;
            }
            EXPECT_EQ(markerDaneben(*j, p.zurueck), i) << marker(i).name;
            const Punkt a = marker(i).pos;
            const Punkt b = marker(*j).pos;
            switch (p.hin) {
            case TPfeil::Hoch:
                EXPECT_LT(b.y, a.y) << marker(i).name << " -> " << marker(*j).name;
                break;
            case TPfeil::Runter:
                EXPECT_GT(b.y, a.y) << marker(i).name << " -> " << marker(*j).name;
                break;
            case TPfeil::Links:
                EXPECT_LT(b.x, a.x) << marker(i).name << " -> " << marker(*j).name;
                break;
            case TPfeil::Rechts:
                EXPECT_GT(b.x, a.x) << marker(i).name << " -> " << marker(*j).name;
                break;
            }
        }
    }
    std::set<int> erreicht{ersterMarkerImInstrument};
    std::vector<int> offen{ersterMarkerImInstrument};
    while (!offen.empty()) {
        const int i = offen.back();
        offen.pop_back();
        for (const Paar& p : paare) {
            if (const auto j = markerDaneben(i, p.hin); j && erreicht.insert(*j).second) {
                offen.push_back(*j);
            }
        }
    }
    EXPECT_EQ(erreicht.size(), std::size_t(anzahlMarker - anzahlSpaltenMarker));
}

} // namespace
} // namespace konzertina
