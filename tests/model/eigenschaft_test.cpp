// SPDX-License-Identifier: GPL-3.0-or-later
// After any sequence of operations each note is either all dark, or has all its instrument markers lit and
// exactly one column marker lit, the one beside the bar. A "screen" rebuilt only from the reported changes
// must show the same as the state, so no change goes unreported or misreported.

#include "aufzeichnung.h"
#include "invariante.h"
#include "operationen.h"
#include "tasten.h"

#include <gtest/gtest.h>
#include <random>

namespace konzertina {
namespace {

// What a display that only applies the reported changes would show.
class Bildschirm final : public Neuzeichnen {
public:
    explicit Bildschirm(const Zustand& z) : zustand_(z), gezeigt_(z.sehen), balken_(z.balkenOben) {}

    void markerNeuZeichnen(int index, bool sehen) override {
        gezeigt_[static_cast<std::size_t>(index)] = sehen;
    }
    void bildNeuZeichnen(TBild bild, const Markermenge& ausgeschaltet) override {
        // A picture repaints only the markers lying over it: one reported elsewhere would stay lit.
        for (int i = 0; i < anzahlMarker; ++i) {
            if (!ausgeschaltet.test(static_cast<std::size_t>(i))) {
                continue;
            }
            const Marker& m = marker(i);
            if (m.art == MarkerArt::Instrument && bildVon(m.seite, m.balg) == bild) {
                gezeigt_[static_cast<std::size_t>(i)] = false;
            }
        }
    }
    void balkenNeuZeichnen(int oben) override { balken_ = oben; }

    bool stimmt() const { return gezeigt_ == zustand_.sehen && balken_ == zustand_.balkenOben; }

private:
    const Zustand& zustand_;
    std::array<bool, anzahlMarker> gezeigt_;
    int balken_;
};

::testing::AssertionResult zustandStimmig(const Zustand& z) {
    const std::string widerspruch = test::widerspruchIn(z);
    return widerspruch.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << widerspruch;
}

class ZufallsFolge : public ::testing::TestWithParam<unsigned> {};

TEST_P(ZufallsFolge, JedeNoteBleibtStimmig) {
    std::mt19937 zufall(GetParam());
    Zustand z;
    Bildschirm schirm(z);
    auto zahl = [&](int bis) { return std::uniform_int_distribution<int>(0, bis - 1)(zufall); };

    for (int schritt = 0; schritt < 5000; ++schritt) {
        std::string was;
        switch (zahl(6)) {
        case 0:
            was = "note";
            TonUmschalten(z, alleToene[static_cast<std::size_t>(zahl(anzahlToene))], schirm);
            break;
        case 1:
            was = "key";
            FormKeyPress(z, static_cast<char32_t>(0x20 + zahl(0x5F)), schirm);
            break;
        case 2:
            // A drag that ends on some row of the column, or nowhere at all (-1): the drop only counts on
            // the low octave, and the pass after the drag runs in every case.
            was = "drag";
            if (auto g = grundtonBeimAblegen(zahl(anzahlZeilen + 1) - 1)) {
                GrundtonSetzen(z, *g, schirm);
            }
            BalkenAbgleich(z, schirm);
            break;
        case 3:
            was = "clear";
            if (zahl(8) == 0) {
                ResetButtonClick(z, schirm);
            }
            break;
        default:
            was = "root key";
            FormKeyPress(z, U"CDEF'GAH"[zahl(8)], schirm);
            break;
        }
        ASSERT_TRUE(zustandStimmig(z)) << "seed " << GetParam() << ", step " << schritt << " (" << was << ")";
        ASSERT_TRUE(schirm.stimmt()) << "unreported change: seed " << GetParam() << ", step " << schritt
                                     << " (" << was << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Saaten, ZufallsFolge, ::testing::Values(1u, 2u, 3u, 20261215u, 0xC0FFEEu));

} // namespace
} // namespace konzertina
