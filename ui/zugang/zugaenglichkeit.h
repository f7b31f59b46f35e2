// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader reads of the teaching display: every marker says which button it is and whether it
// is lit, every row of the note column its note and octave, the chord bar the root it stands on, and both
// windows are frames named by their titles. Qt asks for these interfaces only while an assistive
// technology runs, and the changes are announced only then, so without one none of this costs anything.

#include "ton.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <cstddef>
#include <functional>
#include <string_view>

class QAccessibleEvent;
class QObject;

namespace konzertina {

struct Zustand;

// ---- What is read out, in German like the rest of the interface ------------------------------------

// Names are spoken with Orca's default punctuation level, which drops apostrophes and reads "#", full
// stops and brackets as words: so they hold letters only, octaves and places in words, the note and its
// octave first.

// A marker's label in words, by its note: "''G" is "ganz tiefes G", "'F#" "tiefes Fis", "C" "mittleres C",
// "H'" "hohes H".
QString beschriftungAnsage(TTon ton, std::string_view beschriftung);
// A marker by its index in KnopfListe: "tiefes G, links, Druck, linke Reihe, oberster Knopf" for an
// instrument marker, "C, untere Oktave, Spaltenmarker" for a column marker.
QString markerAnsage(int index);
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
// A note switched: "D an, sechs Knöpfe", "D aus".
QString tonAnsage(TTon ton, bool an);
// The bar moved to this top: its root and the chord tones its labels name,
// "Grundton D: Mollterz F, Durterz Fis, Quinte A, kleine Septime C".
QString balkenZugAnsage(int oben);
// "alle Töne aus".
QString loeschAnsage();
// What an operation changed, from the state before to the state after: the notes switched, then the
// bar's move; empty when nothing a learner hears about changed.
QString aenderungsAnsage(const Zustand& vorher, const Zustand& nachher);
// The chromatic name of a root: "C", "Cis", ... "H".
QString grundtonName(TGrundton grundton);
// The root whose row the bar's root label stands beside; off the grid (only at start), the nearest.
TGrundton grundtonBeimBalken(int oben);
// A note is on when its instrument markers are lit; they always switch together.
bool tonAn(const Zustand& zustand, TTon ton);

// ---- Controls with interfaces of their own ---------------------------------------------------------

// Qt asks for a widget's interface as soon as the widget exists, before its name is set, and keeps the
// first it gets; so the controls that read differently from Qt's own buttons and labels are classes of
// their own, which carry what they stand for from the start.

// A note key of the column.
class TZeilenTaste final : public QPushButton {
    Q_OBJECT

public:
    TZeilenTaste(int zeile, QWidget* parent);
    int zeile() const { return zeile_; }

private:
    int zeile_;
};

// A blank panel of the column, on a row whose note the instrument cannot sound.
class TZeilenFeld final : public QLabel {
    Q_OBJECT

public:
    TZeilenFeld(int zeile, QWidget* parent);
    int zeile() const { return zeile_; }

private:
    int zeile_;
};

// One of the chord bar's labels, by its index in balkenLabels.
class TBalkenLabel final : public QLabel {
    Q_OBJECT

public:
    TBalkenLabel(std::size_t label, QWidget* parent);
    std::size_t label() const { return label_; }

private:
    std::size_t label_;
};

// ---- Interfaces and announcements -------------------------------------------------------------------

// Hands Qt the program's own interfaces; each window calls it as it is built, the first call does it.
void zugaenglichkeitEinrichten();

// Whether anyone listens for changes: an assistive technology, or a test.
bool meldungenAn();
// Passes a change on to whoever listens; nothing happens while nobody does.
void melden(QAccessibleEvent& ereignis);

// Tests listen here: the offscreen platform has no bridge that would call Qt's own update handler.
// An empty function stops listening.
using Mithoerer = std::function<void(const QAccessibleEvent& ereignis)>;
void mithoererSetzen(Mithoerer mithoerer);

// A change of checked state, announced for `objekt`.
void angehaktMelden(QObject* objekt);

} // namespace konzertina
