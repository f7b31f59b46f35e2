// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keyboard commands: a lower-case note letter switches the note, the upper-case letter places the
// chord bar on that root. "#" is F sharp; "'" (shift + "#" on a German keyboard) is its upper case.

#include "operationen.h"
#include "ton.h"

#include <optional>
#include <variant>

namespace konzertina {

struct TonSchalten {
    TTon ton;
    friend constexpr bool operator==(TonSchalten, TonSchalten) = default;
};
struct GrundtonWaehlen {
    TGrundton grundton;
    friend constexpr bool operator==(GrundtonWaehlen, GrundtonWaehlen) = default;
};
using Tastenaktion = std::variant<TonSchalten, GrundtonWaehlen>;

// The action of a typed character (after the keyboard layout); case-sensitive. Every other character,
// "b" and "B" among them, has none.
std::optional<Tastenaktion> tastenAktion(char32_t zeichen);

// Runs the action of a typed character, if it has one.
void FormKeyPress(Zustand& z, char32_t zeichen, Neuzeichnen& n);

} // namespace konzertina
