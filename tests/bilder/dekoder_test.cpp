// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder on good and bad input: bad input gives a message, never a crash (the sanitizer build runs
// these too), and the scaled decode picks the smallest factor that is large enough.

#include "jpegmarken.h"
#include "jpegschreiben.h"
#include "knopfpruefung.h"
#include "ressourcen.h"

#include <QImage>
#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace konzertina::test {
namespace {

std::vector<std::uint8_t> zufallsBytes(std::size_t anzahl, std::uint32_t saat) {
    std::mt19937 zufall(saat);
    std::vector<std::uint8_t> bytes(anzahl);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(zufall() & 0xFFU);
    }
    return bytes;
}

std::vector<std::uint8_t> linkesBild() {
    return endeBildDaten(TSeite::Links);
}

void erwarteFehler(const BildErgebnis& e) {
    EXPECT_FALSE(e.bild);
    EXPECT_FALSE(e.fehler.empty());
}

struct Kaputt {
    const char* name;
    std::vector<std::uint8_t> daten;
};

class KaputteDaten : public testing::TestWithParam<Kaputt> {};

TEST_P(KaputteDaten, GebenEinenFehler) {
    erwarteFehler(jpegDekodieren(GetParam().daten, quellGroesse(TSeite::Links)));
}

std::vector<std::uint8_t> abgeschnitten(std::size_t bleiben) {
    std::vector<std::uint8_t> d = linkesBild();
    d.resize(std::min(bleiben, d.size()));
    return d;
}

std::vector<std::uint8_t> abgeschnittenVorEnde(std::size_t weg) {
    std::vector<std::uint8_t> d = linkesBild();
    d.resize(d.size() - std::min(weg, d.size()));
    return d;
}

std::vector<std::uint8_t> kopfUndZufall() {
    std::vector<std::uint8_t> d = linkesBild();
    const std::vector<std::uint8_t> zufall = zufallsBytes(d.size() / 2, 7);
    std::copy(zufall.begin(), zufall.end(), d.begin() + static_cast<std::ptrdiff_t>(d.size() / 2));
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KaputteDaten,
    testing::Values(Kaputt{"leer", {}}, Kaputt{"ein_byte", {0xFF}}, Kaputt{"nur_anfangsmarke", {0xFF, 0xD8}},
                    Kaputt{"zufall", zufallsBytes(4096, 1)},
                    Kaputt{"anfangsmarke_dann_zufall",
                           [] {
                               auto d = zufallsBytes(4096, 2);
                               d[0] = 0xFF;
                               d[1] = 0xD8;
                               return d;
                           }()},
                    Kaputt{"segmentlaenge_null", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xC0}},
                    Kaputt{"bilddaten_ohne_bildkopf", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}},
                    Kaputt{"png_statt_jpeg", eingebetteteDaten(symbolPfad(32))},
                    Kaputt{"abgeschnitten_im_kopf", abgeschnitten(100)},
                    Kaputt{"abgeschnitten_in_der_mitte", abgeschnitten(linkesBild().size() / 2)},
                    Kaputt{"ohne_die_letzten_zwei_bytes", abgeschnittenVorEnde(2)},
                    Kaputt{"zweite_haelfte_zufall", kopfUndZufall()}),
    [](const testing::TestParamInfo<Kaputt>& info) { return std::string(info.param.name); });

TEST(Dekoder, FalscheGroesseNenntBeideGroessen) {
    // The right-hand end's picture where the left-hand end's size is expected.
    const BildErgebnis e = jpegDekodieren(endeBildDaten(TSeite::Rechts), quellGroesse(TSeite::Links));
    erwarteFehler(e);
    EXPECT_NE(e.fehler.find("552 x 538"), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("556 x 511"), std::string::npos) << e.fehler;
}

// Data that ends before the frame header says so, rather than naming a size it never read.
TEST(Dekoder, AbgeschnittenVorDemBildkopfSagtDas) {
    for (const std::size_t bleiben : {std::size_t{2}, std::size_t{100}}) {
        const BildErgebnis e = jpegDekodieren(abgeschnitten(bleiben), quellGroesse(TSeite::Links));
        erwarteFehler(e);
        EXPECT_NE(e.fehler.find("vor dem Bildkopf"), std::string::npos) << bleiben << ": " << e.fehler;
    }
}

// Every single-byte change and every cut of a real file ends in a picture or a message, never a crash.
TEST(Dekoder, UebersteheBeschaedigteBilder) {
    const std::vector<std::uint8_t> heil = linkesBild();
    ASSERT_FALSE(heil.empty());
    std::mt19937 zufall(3);
    for (int runde = 0; runde < 150; ++runde) {
        std::vector<std::uint8_t> d = heil;
        const int stellen = 1 + runde % 4;
        for (int i = 0; i < stellen; ++i) {
            // Mostly the headers, where a wrong byte leads furthest astray.
            const std::size_t bereich = runde % 2 == 0 ? std::min<std::size_t>(d.size(), 700) : d.size();
            d[zufall() % bereich] = static_cast<std::uint8_t>(zufall() & 0xFFU);
        }
        if (runde % 3 == 0) {
            d.resize(zufall() % d.size());
        }
        const BildErgebnis e = jpegDekodieren(d, quellGroesse(TSeite::Links), Groesse{100, 100});
        EXPECT_NE(static_cast<bool>(e.bild), !e.fehler.empty()) << "Runde " << runde;
        if (e.bild) {
            EXPECT_EQ(e.bild->rgb.size(),
                      static_cast<std::size_t>(e.bild->groesse.breite * e.bild->groesse.hoehe * 3));
        }
    }
}

// Baseline and progressive files both decode, and the marker walk tells them apart.
TEST(Dekoder, ErkenntProgressiveDateien) {
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(QColor(200, 120, 40));
    for (bool progressiv : {false, true}) {
        const bilder::JpegDatei jpeg = bilder::jpegKodieren(bild, 90, progressiv);
        ASSERT_FALSE(jpeg.daten.empty()) << jpeg.fehler;
        const BildErgebnis e = jpegDekodieren(jpeg.daten, {64, 48});
        ASSERT_TRUE(e.bild) << e.fehler;
        EXPECT_EQ(istProgressiv(jpeg.daten), std::optional<bool>(progressiv));
        // The middle pixel keeps its colour, give or take the compression.
        const std::size_t i = (24 * 64 + 32) * 3;
        EXPECT_NEAR(e.bild->rgb[i], 200, 4);
        EXPECT_NEAR(e.bild->rgb[i + 1], 120, 4);
        EXPECT_NEAR(e.bild->rgb[i + 2], 40, 4);
    }
}

// Decoded into rows of the caller's, padded as an image's rows may be, the picture is the same pixel for
// pixel, and the padding stays untouched.
TEST(DekoderInFremdeZeilen, GleichesBildMitZeilenabstand) {
    const std::vector<std::uint8_t> daten = endeBildDaten(TSeite::Rechts);
    const Groesse voll = quellGroesse(TSeite::Rechts);
    const Groesse gezeigt{250, 250};
    const BildErgebnis vergleich = jpegDekodieren(daten, voll, gezeigt);
    ASSERT_TRUE(vergleich.bild) << vergleich.fehler;
    const Groesse g = vergleich.bild->groesse;
    const auto zeile = static_cast<std::size_t>(g.breite) * 3;
    constexpr std::size_t polster = 13;
    constexpr std::uint8_t polsterWert = 0xA5;
    std::vector<std::uint8_t> puffer;
    Groesse gemeldet{0, 0};
    const JpegErgebnis e = jpegDekodierenIn(daten, voll, gezeigt, [&](Groesse dekodiert) {
        gemeldet = dekodiert;
        puffer.assign((zeile + polster) * static_cast<std::size_t>(dekodiert.hoehe), polsterWert);
        return Zielpuffer{puffer.data(), zeile + polster};
    });
    ASSERT_TRUE(e.fehler.empty()) << e.fehler;
    EXPECT_EQ(gemeldet, g);
    for (int y = 0; y < g.hoehe; ++y) {
        const auto* unsere = puffer.data() + static_cast<std::size_t>(y) * (zeile + polster);
        const auto* erwartet = vergleich.bild->rgb.data() + static_cast<std::size_t>(y) * zeile;
        ASSERT_TRUE(std::equal(erwartet, erwartet + zeile, unsere)) << "Zeile " << y;
        ASSERT_TRUE(std::all_of(unsere + zeile, unsere + zeile + polster,
                                [](std::uint8_t b) { return b == polsterWert; }))
            << "Polster der Zeile " << y;
    }
}

// No memory, or rows too short for the picture: a message, and nothing is written.
TEST(DekoderInFremdeZeilen, AbgelehnterPufferIstEinFehler) {
    const std::vector<std::uint8_t> daten = linkesBild();
    const Groesse voll = quellGroesse(TSeite::Links);
    std::vector<std::uint8_t> zuKurz(16);
    for (const Zielpuffer ziel : {Zielpuffer{}, Zielpuffer{zuKurz.data(), 1}}) {
        const JpegErgebnis e =
            jpegDekodierenIn(daten, voll, std::nullopt, [ziel](Groesse /*dekodiert*/) { return ziel; });
        EXPECT_FALSE(e.fehler.empty());
    }
}

struct Skalierung {
    const char* name;
    TSeite seite;
    std::optional<Groesse> mindestens;
    Groesse ergebnis;
};

class SkalierteDekodierung : public testing::TestWithParam<Skalierung> {};

// libjpeg-turbo scales by n/8; a scaled side is rounded up.
TEST_P(SkalierteDekodierung, NimmtDenKleinstenAusreichendenFaktor) {
    const Skalierung& fall = GetParam();
    const BildErgebnis e =
        jpegDekodieren(endeBildDaten(fall.seite), quellGroesse(fall.seite), fall.mindestens);
    ASSERT_TRUE(e.bild) << e.fehler;
    EXPECT_EQ(e.bild->groesse, fall.ergebnis);
    EXPECT_EQ(e.bild->rgb.size(), static_cast<std::size_t>(fall.ergebnis.breite * fall.ergebnis.hoehe * 3));
    // Scaled down no further than the screen shows it, the picture still has its buttons under the markers.
    if (fall.ergebnis.breite >= bildKante && fall.ergebnis.hoehe >= bildKante) {
        EXPECT_EQ(markerNebenKnopf(*e.bild, fall.seite), std::vector<std::string_view>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SkalierteDekodierung,
    testing::Values(
        Skalierung{"ohne_wunsch_voll", TSeite::Links, std::nullopt, {556, 511}},
        Skalierung{"kleinster_faktor", TSeite::Links, Groesse{1, 1}, {70, 64}},
        Skalierung{"viertel", TSeite::Links, Groesse{130, 128}, {139, 128}},
        Skalierung{"bildschirmgroesse_halb", TSeite::Links, Groesse{250, 250}, {278, 256}},
        Skalierung{"hoehe_erzwingt_fuenf_achtel", TSeite::Links, Groesse{250, 257}, {348, 320}},
        Skalierung{"breite_erzwingt_fuenf_achtel", TSeite::Links, Groesse{279, 100}, {348, 320}},
        Skalierung{"rechts_reicht_halb", TSeite::Rechts, Groesse{260, 260}, {276, 269}},
        Skalierung{"rechts_knapp_ueber_sieben_achtel", TSeite::Rechts, Groesse{484, 400}, {552, 538}},
        Skalierung{"doppelte_bildschirmgroesse_voll", TSeite::Rechts, Groesse{500, 500}, {552, 538}},
        Skalierung{"groesser_als_das_bild_bleibt_voll", TSeite::Links, Groesse{2000, 2000}, {556, 511}}),
    [](const testing::TestParamInfo<Skalierung>& info) { return std::string(info.param.name); });

} // namespace
} // namespace konzertina::test
