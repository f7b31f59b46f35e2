// SPDX-License-Identifier: GPL-3.0-or-later
// The floor and the limit of the start-up benchmark draw the pictures where and as large as the program
// does, and decode them at the scale that just covers that.

#include "anordnung.h"
#include "ansicht.h"
#include "bildlage.h"
#include "endbilder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <vector>

namespace {

using namespace konzertina;
using konzertina::bench::DctFaktor;

std::vector<DctFaktor> turbojpegFaktoren() {
    int anzahl = 0;
    const tjscalingfactor* f = tjGetScalingFactors(&anzahl);
    std::vector<DctFaktor> faktoren;
    for (int i = 0; i < anzahl; ++i) {
        faktoren.push_back({f[i].num, f[i].denom});
    }
    return faktoren;
}

TEST(Bildlage, BelegtWieDasProgramm) {
    const QRect belegt = hauptfensterBelegt();
    EXPECT_EQ((bench::Rechteck{belegt.x(), belegt.y(), belegt.width(), belegt.height()}),
              bench::hauptfensterBelegt);
}

// Client areas of a maximised window with and without a title bar, one where the height limits the zoom
// and one where the width does, one that needs no zoom, and one too small for the layout.
TEST(Bildlage, BilderUndEndenWieDasProgramm) {
    const QSize flaechen[] = {{1280, 800},  {1280, 1024}, {1280, 1001}, {1920, 1080}, {1920, 1057},
                              {3840, 2160}, {3840, 2137}, {1000, 2000}, {749, 530},   {600, 400}};
    for (const QSize flaeche : flaechen) {
        SCOPED_TRACE(testing::Message() << flaeche.width() << " x " << flaeche.height());
        const Ansicht ansicht = ansichtFuer(hauptfensterBelegt(), flaeche);
        const bench::BildLage lage = bench::bildLage(flaeche.width(), flaeche.height());
        EXPECT_EQ(QSize(lage.rahmen.breite, lage.rahmen.hoehe), ansicht.groesse);
        for (std::size_t i = 0; i < alleBilder.size(); ++i) {
            const QRect r =
                ansicht.abbilden(bildRechteck(alleBilder[i])).translated(lage.rahmen.x, lage.rahmen.y);
            EXPECT_EQ((bench::Rechteck{r.x(), r.y(), r.width(), r.height()}), lage.bilder[i]) << "Bild " << i;
        }
        const TEndbilder::Endgroessen enden = TEndbilder::endgroessen(ansicht, 1.0);
        for (std::size_t s = 0; s < enden.size(); ++s) {
            EXPECT_EQ(QSize(lage.enden[s].breite, lage.enden[s].hoehe), enden[s]) << "Ende " << s;
        }
    }
}

// The frame stands in the middle of a larger area, as the scroll area centres it, and at the top left of
// one it does not fit.
TEST(Bildlage, RahmenMittig) {
    const bench::BildLage breit = bench::bildLage(3840, 2160);
    EXPECT_EQ(breit.rahmen.y, 0);
    EXPECT_GT(breit.rahmen.x, 0);
    EXPECT_LE(std::abs(2 * breit.rahmen.x + breit.rahmen.breite - 3840), 1);
    const bench::BildLage klein = bench::bildLage(600, 400);
    EXPECT_EQ(klein.rahmen.x, 0);
    EXPECT_EQ(klein.rahmen.y, 0);
}

TEST(Bildlage, DctLaengeWieTurbojpeg) {
    for (const DctFaktor f : turbojpegFaktoren()) {
        for (const int laenge : {1, 7, 8, 9, 511, 538, 552, 556}) {
            EXPECT_EQ(bench::dctSkaliert(laenge, f), TJSCALED(laenge, (tjscalingfactor{f.zaehler, f.nenner})))
                << f.zaehler << "/" << f.nenner << " von " << laenge;
        }
    }
}

// The left photograph, 556 x 511, against TurboJPEG's own factors, 1/8 to 2/1.
TEST(Bildlage, DeckenderFaktor) {
    struct Fall {
        Groesse mindestens;
        DctFaktor erwartet;
    };
    const Fall faelle[] = {
        {{0, 0}, {1, 8}},       // 70 x 64
        {{70, 64}, {1, 8}},     // exactly 1/8
        {{71, 64}, {1, 4}},     // one pixel wider: 139 x 128
        {{300, 300}, {5, 8}},   // 348 x 320; 1/2 gives 278 x 256
        {{348, 321}, {3, 4}},   // the height decides: 417 x 384
        {{494, 494}, {1, 1}},   // 1920 x 1080: full size, 7/8 is 487 x 448
        {{557, 511}, {9, 8}},   // just above full size: 626 x 575
        {{989, 989}, {2, 1}},   // 3840 x 2160: 15/8 is 1043 x 959
        {{1113, 1023}, {2, 1}}, // none covers: the largest
    };
    const std::vector<DctFaktor> faktoren = turbojpegFaktoren();
    ASSERT_EQ(faktoren.size(), 16u) << "libjpeg-turbo's factors are 1/8 to 2/1 in eighths";
    for (const Fall& f : faelle) {
        const DctFaktor gewaehlt =
            bench::deckenderFaktor(faktoren, quellGroesse(TSeite::Links), f.mindestens);
        EXPECT_EQ(gewaehlt, f.erwartet) << f.mindestens.breite << " x " << f.mindestens.hoehe << ": "
                                        << gewaehlt.zaehler << "/" << gewaehlt.nenner;
    }
    EXPECT_EQ(bench::deckenderFaktor({}, quellGroesse(TSeite::Links), {10, 10}), (DctFaktor{1, 1}));
}

} // namespace
