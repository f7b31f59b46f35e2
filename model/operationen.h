// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The state of the teaching display and every operation that changes it. Whether a note is on is not
// stored: it is the shown flags of its markers.

#include "akkordbalken.h"
#include "knopfliste.h"
#include "ton.h"

#include <array>

namespace konzertina {

struct Zustand {
    std::array<bool, anzahlMarker> sehen{}; // shown flag of every marker, by KnopfListe index
    int balkenOben = balkenStartOben;

    bool istSichtbar(int index) const { return sehen[static_cast<std::size_t>(index)]; }
};

// Receives the redraw requests of the operations, in the order they happen, so the windows can repaint
// exactly what changed.
class Neuzeichnen {
public:
    virtual ~Neuzeichnen() = default;
    virtual void markerNeuZeichnen(int index) = 0;
    virtual void bildNeuZeichnen(TBild bild) = 0;
    virtual void balkenNeuZeichnen(int oben) = 0;

protected:
    Neuzeichnen() = default;
    Neuzeichnen(const Neuzeichnen&) = default;
    Neuzeichnen& operator=(const Neuzeichnen&) = default;
};

// Flips one marker and asks for it to be redrawn.
void Umschalten(Zustand& z, int index, Neuzeichnen& n);

// Flips the note's column marker beside the bar, then each of its instrument markers in digit order.
void TonUmschalten(Zustand& z, TTon ton, Neuzeichnen& n);

// Darkens every marker; redraws the column markers, then the four pictures with the markers over them.
// The bar stays where it is.
void ResetButtonClick(Zustand& z, Neuzeichnen& n);

// Moves the bar onto the root. Callers run BalkenAbgleich afterwards.
void GrundtonSetzen(Zustand& z, TGrundton grundton, Neuzeichnen& n);

// Moves every lit column marker that fell outside the bar's span to its octave partner.
void BalkenAbgleich(Zustand& z, Neuzeichnen& n);

} // namespace konzertina
