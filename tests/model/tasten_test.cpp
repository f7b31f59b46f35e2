// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard map: which typed characters do what.

#include "aufzeichnung.h"
#include "tasten.h"

#include <gtest/gtest.h>
#include <map>
#include <string_view>

namespace konzertina {
namespace {

const std::map<char32_t, Tastenaktion>& belegteTasten() {
    static const std::map<char32_t, Tastenaktion> tasten{
        {U'c', TonSchalten{TTon::C}},
        {U'd', TonSchalten{TTon::D}},
        {U'e', TonSchalten{TTon::E}},
        {U'f', TonSchalten{TTon::F}},
        {U'#', TonSchalten{TTon::Fis}},
        {U'g', TonSchalten{TTon::G}},
        {U'a', TonSchalten{TTon::A}},
        {U'h', TonSchalten{TTon::H}},
        {U'C', GrundtonWaehlen{TGrundton::C}},
        {U'D', GrundtonWaehlen{TGrundton::D}},
        {U'E', GrundtonWaehlen{TGrundton::E}},
        {U'F', GrundtonWaehlen{TGrundton::F}},
        {U'\'', GrundtonWaehlen{TGrundton::Fis}},
        {U'G', GrundtonWaehlen{TGrundton::G}},
        {U'A', GrundtonWaehlen{TGrundton::A}},
        {U'H', GrundtonWaehlen{TGrundton::H}},
    };
    return tasten;
}

TEST(Tasten, BelegteZeichen) {
    for (const auto& [zeichen, aktion] : belegteTasten()) {
        EXPECT_EQ(tastenAktion(zeichen), aktion) << static_cast<char>(zeichen);
    }
}

TEST(Tasten, AlleAnderenZeichenTunNichts) {
    // ASCII, Latin-1 with the umlauts and a few further characters a German keyboard types.
    std::vector<char32_t> zeichen;
    for (char32_t c = 0; c < 0x250; ++c) {
        zeichen.push_back(c);
    }
    for (char32_t c : {U'€', U'§', U'°', U'´', U'`', U'ẞ', U'\U0001F3B5'}) {
        zeichen.push_back(c);
    }
    for (char32_t c : zeichen) {
        if (belegteTasten().contains(c)) {
            continue;
        }
        Zustand z;
        Aufzeichnung n;
        FormKeyPress(z, c, n);
        EXPECT_FALSE(tastenAktion(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(n.anfragen.empty());
        EXPECT_EQ(z.balkenOben, balkenStartOben);
    }
    // B natural is called H in German; "b" and "B" are no note keys.
    EXPECT_FALSE(tastenAktion(U'b'));
    EXPECT_FALSE(tastenAktion(U'B'));
}

// Runs `pruefen` with every mapped character whose action is an A, and the action.
template <class A, class F>
void jedeTaste(F pruefen) {
    for (const auto& [zeichen, aktion] : belegteTasten()) {
        if (const auto* a = std::get_if<A>(&aktion)) {
            SCOPED_TRACE(std::string(1, static_cast<char>(zeichen)));
            pruefen(zeichen, *a);
        }
    }
}

TEST(Tasten, GrossbuchstabeSetztDenBalkenUndGleichtAb) {
    // The D lit at start moves with the bar: its low row is covered by the bars of C to D only.
    const std::map<char32_t, std::string_view> dNeben{
        {U'C', "D_KnopfN"},  {U'D', "D_KnopfN"}, {U'E', "D_KnopfH"}, {U'F', "D_KnopfH"},
        {U'\'', "D_KnopfH"}, {U'G', "D_KnopfH"}, {U'A', "D_KnopfH"}, {U'H', "D_KnopfH"},
    };
    jedeTaste<GrundtonWaehlen>([&dNeben](char32_t zeichen, GrundtonWaehlen wahl) {
        // With the note on at start, the key moves the bar and the light goes with it.
        Zustand z;
        Aufzeichnung n;
        FormKeyPress(z, U'd', n);
        FormKeyPress(z, zeichen, n);
        EXPECT_EQ(z.balkenOben, balkenOben(wahl.grundton));
        ASSERT_TRUE(dNeben.contains(zeichen));
        const int lit = *markerIndex(dNeben.at(zeichen));
        EXPECT_TRUE(z.istSichtbar(lit));
        EXPECT_FALSE(z.istSichtbar(*oktavPartner(lit)));
        EXPECT_TRUE(imBalken(marker(lit).pos.y, z.balkenOben));
    });
}

TEST(Tasten, KleinbuchstabeSchaltetWieDieNotenTaste) {
    jedeTaste<TonSchalten>([](char32_t zeichen, TonSchalten schalten) {
        Zustand perTaste;
        Zustand perKlick;
        Aufzeichnung a;
        Aufzeichnung b;
        FormKeyPress(perTaste, zeichen, a);
        TonUmschalten(perKlick, schalten.ton, b);
        EXPECT_EQ(perTaste.sehen, perKlick.sehen);
        EXPECT_EQ(a.anfragen, b.anfragen);
    });
}

} // namespace
} // namespace konzertina
