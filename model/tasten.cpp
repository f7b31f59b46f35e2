// SPDX-License-Identifier: GPL-3.0-or-later

#include "tasten.h"

#include <array>

namespace konzertina {

namespace {

// Turns a typed character into an action on the display state. tastenAktion searches the table for
// an exact match, and FormKeyPress passes the action found to the lambda for its type. Cis, Dis,
// Gis and Ais have no entry, so no key reaches those roots.
struct Taste {
    char32_t zeichen;
    Tastenaktion aktion;
};

// clang-format off
constexpr std::array<Taste, 16> tastenTabelle{{
    {U'c', TonSchalten{TTon::C}},   {U'C', GrundtonWaehlen{TGrundton::C}},
    {U'd', TonSchalten{TTon::D}},   {U'D', GrundtonWaehlen{TGrundton::D}},
    {U'e', TonSchalten{TTon::E}},   {U'E', GrundtonWaehlen{TGrundton::E}},
    {U'f', TonSchalten{TTon::F}},   {U'F', GrundtonWaehlen{TGrundton::F}},
    {U'#', TonSchalten{TTon::Fis}}, {U'\'', GrundtonWaehlen{TGrundton::Fis}},
    {U'g', TonSchalten{TTon::G}},   {U'G', GrundtonWaehlen{TGrundton::G}},
    {U'a', TonSchalten{TTon::A}},   {U'A', GrundtonWaehlen{TGrundton::A}},
    {U'h', TonSchalten{TTon::H}},   {U'H', GrundtonWaehlen{TGrundton::H}},
}};
// clang-format on

template <class... F>
struct Besucher : F... {
    using F::operator()...;
};

} // namespace

std::optional<Tastenaktion> tastenAktion(char32_t zeichen) {
    for (const Taste& t : tastenTabelle) {
        if (t.zeichen == zeichen) {
            return t.aktion;
        }
    }
    return std::nullopt;
}

void FormKeyPress(Zustand& z, char32_t zeichen, Neuzeichnen& n) {
    const auto aktion = tastenAktion(zeichen);
    if (!aktion) {
        return;
    }
    // std::visit needs a lambda for each alternative of Tastenaktion, or this does not compile. A
    // root goes through BalkenAbsetzen, not GrundtonSetzen, so lit column markers follow the bar.
    std::visit(Besucher{[&](TonSchalten t) { TonUmschalten(z, t.ton, n); },
                        [&](GrundtonWaehlen g) { BalkenAbsetzen(z, g.grundton, n); }},
               *aktion);
}

} // namespace konzertina
