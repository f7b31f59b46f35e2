// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the instrument's ends, as compiled into the program: their format, and a button under
// every marker.

#include "jpegmarken.h"
#include "knopfpruefung.h"
#include "konzertinaende.h"
#include "ressourcen.h"

#include <QImage>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace konzertina::test {
namespace {

using namespace std::string_view_literals;

std::string seitenName(const testing::TestParamInfo<TSeite>& info) {
    return info.param == TSeite::Links ? "links" : "rechts";
}

class EndeBild : public testing::TestWithParam<TSeite> {
protected:
    static BildErgebnis dekodiert(TSeite seite) {
        const std::vector<std::uint8_t> daten = endeBildDaten(seite);
        return jpegDekodieren(daten, quellGroesse(seite));
    }
};

TEST_P(EndeBild, DekodiertInSeinerGroesseUndIstBaseline) {
    const std::vector<std::uint8_t> daten = endeBildDaten(GetParam());
    ASSERT_FALSE(daten.empty()) << endeBildPfad(GetParam()).toStdString() << " fehlt in den Ressourcen";
    const BildErgebnis e = jpegDekodieren(daten, quellGroesse(GetParam()));
    ASSERT_TRUE(e.bild) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(istProgressiv(daten), std::optional<bool>(false));
    EXPECT_EQ(e.bild->groesse, quellGroesse(GetParam()));
    EXPECT_EQ(e.bild->rgb.size(),
              static_cast<std::size_t>(quellGroesse(GetParam()).breite * quellGroesse(GetParam()).hoehe * 3));
}

TEST_P(EndeBild, JederMarkerLiegtAufSeinemKnopf) {
    const BildErgebnis e = dekodiert(GetParam());
    ASSERT_TRUE(e.bild) << e.fehler;
    EXPECT_EQ(markerNebenKnopf(*e.bild, GetParam()), std::vector<std::string_view>{});
}

// Neighbouring buttons stand as close as 20 pixels; between them the plate must show, or two buttons
// would read as one.
TEST_P(EndeBild, NachbarknoepfeFliessenNichtIneinander) {
    const BildErgebnis e = dekodiert(GetParam());
    ASSERT_TRUE(e.bild) << e.fehler;
    const auto mitten = knopfMittenAufBild(GetParam());
    int paare = 0;
    for (std::size_t i = 0; i < mitten.size(); ++i) {
        for (std::size_t j = i + 1; j < mitten.size(); ++j) {
            const double abstand = std::hypot(mitten[i].x - mitten[j].x, mitten[i].y - mitten[j].y);
            if (abstand > 2 * markerRadius + 6) {
                continue;
            }
            ++paare;
            const PunktF zwischen{(mitten[i].x + mitten[j].x) / 2, (mitten[i].y + mitten[j].y) / 2};
            EXPECT_EQ(elfenbeinAnteil(*e.bild, zwischen, 1.0), 0.0) << "Knopf " << i << " und " << j;
        }
    }
    EXPECT_GT(paare, 0);
}

INSTANTIATE_TEST_SUITE_P(Enden, EndeBild, testing::Values(TSeite::Links, TSeite::Rechts), seitenName);

// The check must see a button that is drawn off its markers: the same picture, one button moved.
struct VerschobenerKnopf {
    const char* name;
    TSeite seite;
    std::size_t knopf; // index among the end's buttons, in button-map order
    PunktF versatz;    // in the stretched square
    std::vector<std::string_view> daneben;
};

class VerschobenerKnopfTest : public testing::TestWithParam<VerschobenerKnopf> {};

TEST_P(VerschobenerKnopfTest, PruefungFindetGenauDessenMarker) {
    const VerschobenerKnopf& fall = GetParam();
    auto mitten = knopfMittenAufBild(fall.seite);
    mitten[fall.knopf].x += fall.versatz.x;
    mitten[fall.knopf].y += fall.versatz.y;
    const RohBild bild = alsRohBild(bilder::konzertinaEndeZeichnen(fall.seite, mitten));
    EXPECT_EQ(markerNebenKnopf(bild, fall.seite), fall.daneben);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, VerschobenerKnopfTest,
    testing::Values(
        // The left-hand end's button under 'C (push) and 'D (pull), moved outward by a button's radius.
        VerschobenerKnopf{"links_nach_aussen", TSeite::Links, 2, {-8, 0}, {"C2_Knopf"sv, "D4_Knopf"sv}},
        // The right-hand end's top button of its right column, moved down by less than half the distance
        // to the next button.
        VerschobenerKnopf{"rechts_nach_unten", TSeite::Rechts, 5, {0, 7}, {"C3_Knopf"sv, "H5_Knopf"sv}}),
    [](const testing::TestParamInfo<VerschobenerKnopf>& info) { return std::string(info.param.name); });

// The unmoved drawing passes the same check, so a failure above comes from the move alone.
TEST(GezeichnetesEnde, OhneVersatzLiegtJederMarkerAufSeinemKnopf) {
    for (TSeite seite : {TSeite::Links, TSeite::Rechts}) {
        const RohBild bild = alsRohBild(bilder::konzertinaEndeZeichnen(seite, knopfMittenAufBild(seite)));
        EXPECT_EQ(bild.groesse, quellGroesse(seite));
        EXPECT_EQ(markerNebenKnopf(bild, seite), std::vector<std::string_view>{});
    }
}

// The window icon is a 32 x 32 picture of at most 16 colours; the desktop takes the larger ones.
TEST(Symbol, FensterSymbolHatHoechstensSechzehnFarben) {
    const QImage symbol(symbolPfad(32));
    ASSERT_FALSE(symbol.isNull());
    EXPECT_EQ(symbol.size(), QSize(32, 32));
    QSet<QRgb> farben;
    const QImage argb = symbol.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            farben.insert(argb.pixel(x, y));
        }
    }
    EXPECT_LE(farben.size(), 16);
    EXPECT_GT(farben.size(), 4); // a picture, not a blank square
}

// The window icon the program shows is the XPM compiled in; it must be the same picture as the PNG, which
// the generator writes with it, also after the picture is drawn anew.
TEST(Symbol, FensterSymbolAusXpmIstDasPng) {
    const QImage xpm = fensterSymbol().convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(symbolPfad(32)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(xpm.isNull());
    EXPECT_EQ(xpm, png);
}

TEST(Symbol, GrosseSymboleHabenIhreGroesse) {
    for (int kante : {48, 64, 128, 256}) {
        const QImage symbol(symbolPfad(kante));
        ASSERT_FALSE(symbol.isNull()) << kante;
        EXPECT_EQ(symbol.size(), QSize(kante, kante));
        EXPECT_TRUE(symbol.hasAlphaChannel()) << kante;
    }
}

} // namespace
} // namespace konzertina::test
