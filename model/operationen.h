// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The state of the teaching display and every operation that changes it. Whether a note is on is not
// stored: it is the shown flags of its markers.

#include "akkordbalken.h"
#include "knopfliste.h"
#include "ton.h"

#include <array>
#include <bitset>
#include <optional>

namespace konzertina {

struct Zustand {
    std::array<bool, anzahlMarker> sehen{}; // shown flag of every marker, by KnopfListe index
    int balkenOben = balkenStartOben;

    bool istSichtbar(int index) const { return sehen[static_cast<std::size_t>(index)]; }
};

// A note is on when its instrument markers are lit; they always switch together.
bool tonAn(const Zustand& zustand, TTon ton);

// Markers by their KnopfListe index.
using Markermenge = std::bitset<anzahlMarker>;

// Receives what the operations changed, in the order it happens, so that the windows apply exactly that
// and repaint nothing else.
class Neuzeichnen {
public:
    virtual ~Neuzeichnen() = default;
    // The marker's shown flag is now `sehen`.
    virtual void markerNeuZeichnen(int index, bool sehen) = 0;
    // The picture is drawn again with the markers over it: of them, clearing switched off `ausgeschaltet`;
    // the others were dark already.
    virtual void bildNeuZeichnen(TBild bild, const Markermenge& ausgeschaltet) = 0;
    // The bar stands at this top now.
    virtual void balkenNeuZeichnen(int oben) = 0;

protected:
    Neuzeichnen() = default;
    Neuzeichnen(const Neuzeichnen&) = default;
    Neuzeichnen& operator=(const Neuzeichnen&) = default;
};

// Flips one marker and reports its new flag.
void Umschalten(Zustand& z, int index, Neuzeichnen& n);

// Flips the note's column marker beside the bar, then each of its instrument markers in digit order.
void TonUmschalten(Zustand& z, TTon ton, Neuzeichnen& n);

// Darkens every marker; reports the column markers dark, then each of the four pictures with the
// instrument markers over it that were lit. The bar stays where it is.
void ResetButtonClick(Zustand& z, Neuzeichnen& n);

// Moves the bar onto the root. Leaves lit column markers outside the bar's span: BalkenAbsetzen is the
// way in that adjusts them too.
void GrundtonSetzen(Zustand& z, TGrundton grundton, Neuzeichnen& n);

// Moves every lit column marker that fell outside the bar's span to its octave partner.
void BalkenAbgleich(Zustand& z, Neuzeichnen& n);

// The end of every move of the bar, whether it lands on a root or stays where it was: a typed root, and
// each end of a drag of the root label, dropped on a root or not. Moves the bar onto the root, if one is
// given, and then adjusts the column markers in either case.
void BalkenAbsetzen(Zustand& z, std::optional<TGrundton> grundton, Neuzeichnen& n);

// Moves the bar one semitone up or down, as a typed root or a drop does, and adjusts the column markers.
// Returns false, and changes nothing, at the end of the column: above H, below C.
bool GrundtonSchritt(Zustand& z, TSchritt schritt, Neuzeichnen& n);

} // namespace konzertina
