// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader reads of the teaching display, in German like the rest of the interface: every
// marker says which button it is, every row of the note column its note and octave, the chord bar the root
// it stands on; and what is said when something changes.

#include "akkordbalken.h"
#include "ton.h"

#include <QString>
#include <cstddef>
#include <string_view>

namespace konzertina {

struct Zustand;

// ---- What is read out, in German like the rest of the interface ------------------------------------

// Names are spoken with Orca's default punctuation level, which drops apostrophes and reads "#", full
// stops and brackets as words: so they hold letters only, octaves and places in words, the note and its
// octave first.

// A marker's label in words, by its note: "''G" is "ganz tiefes G", "'F#" "tiefes Fis", "C" "mittleres C",
// "H'" "hohes H".
QString beschriftungAnsage(TTon ton, std::string_view beschriftung);
// A marker by its index in KnopfListe, lit or dark: a lit instrument marker by its note and place,
// "tiefes G, links, Druck, linke Reihe, oberster Knopf", a dark one by its place only, "links, Druck, linke
// Reihe, oberster Knopf", since its note is the quiz's answer; a column marker by its row, "C, untere Oktave,
// Spaltenmarker".
QString markerAnsage(int index, bool sehen);
// The quiz's answer for an instrument marker: its note in words, "tiefes G".
QString quizAntwort(int index);
// A row of the note column: "Fis, untere Oktave" for a note key, "Cis, untere Oktave, keine Taste" for a
// blank panel.
QString zeilenAnsage(int zeile);
// The chord bar at this top: "Akkordbalken, Grundton D".
QString balkenAnsage(int oben);
// One of the bar's five labels (index into balkenLabels) with the row it stands beside, the bar at this
// top: "Quinte, neben A, untere Oktave", "kleine Septime, neben C, obere Oktave".
QString balkenLabelAnsage(std::size_t label, int oben);

// ---- What is said when something changes ------------------------------------------------------------

// How many of the instrument's buttons sound the note, in push or in pull.
int knoepfeMit(TTon ton);
// A note switched: on, with how many buttons sound it and where their markers lie, by bellows direction and
// end, "D an, sechs Knöpfe. Druck links zwei, rechts eins. Zug links zwei, rechts eins"; off, "D aus".
QString tonAnsage(TTon ton, bool an);
// The bar moved to this top: its root and the chord tones its labels name, each the instrument lacks said
// to be missing, "Grundton D, Mollterz F, Durterz Fis, Quinte A, kleine Septime C",
// "Grundton Fis, Mollterz A, Durterz Ais fehlt, Quinte Cis fehlt, kleine Septime E".
QString balkenZugAnsage(int oben);
// A step of the bar beyond the end of the column: "Grundton H ist der höchste".
QString grenzAnsage(TSchritt schritt);
// "alle Töne aus".
QString loeschAnsage();
// What an operation changed, from the state before to the state after: the notes switched, then the
// bar's move; empty when nothing a learner hears about changed.
QString aenderungsAnsage(const Zustand& vorher, const Zustand& nachher);
// The chromatic name of a root: "C", "Cis", ... "H".
QString grundtonName(TGrundton grundton);
// The root whose row the bar's root label stands beside; off the grid (only at start), the nearest.
TGrundton grundtonBeimBalken(int oben);

} // namespace konzertina
