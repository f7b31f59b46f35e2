// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teaching display's controls in the content frame: the markers, the greeting, the note column's keys
// and blank panels, the chord bar with the mark of the row a drag would drop on, the Druck and Zug panels
// and the command buttons, each with its place at zoom 1, and how a zoom places and sizes them. It builds
// and lays out; what a click or a drag does, the window that owns it wires up.

#include "knopfliste.h"
#include "notenspalte.h"

#include <QRect>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace konzertina {

struct Ansicht;
struct Zustand;
class TBalken;
class TKnopfNeu;
class TKuerzelTasten;
class TZielMarke;

class TLehrtafel final {
public:
    // Builds every control into `inhalt`, in stacking order: what is built later lies on top. The buttons
    // are added to `kuerzel`; `zustand` is the window's note model, which outlives the controls.
    void aufbauen(const Zustand& zustand, QWidget& inhalt, TKuerzelTasten& kuerzel);
    // Chains the buttons in their tab order and gives "&Beenden", its first, the focus. Called once the
    // content frame stands in its window.
    void tabReihenfolgeSetzen();
    // Places every control as the view maps its rectangle, zooming fonts, bevels and the close glyph with it.
    void ansichtAnwenden(const Ansicht& ansicht);

    // The markers by their index in KnopfListe, which is how the note model names them.
    std::array<TKnopfNeu*, anzahlMarker> knoepfe{};
    // The note column by row: a TZeilenTaste where the row has a note, a TZeilenFeld where it has none.
    std::array<QWidget*, anzahlZeilen> zeilen{};
    TBalken* balken = nullptr;
    TZielMarke* zielMarke = nullptr; // the row a drag of the root label would drop on
    QPushButton* loeschen = nullptr;
    QPushButton* hilfe = nullptr;
    QPushButton* beenden = nullptr;

private:
    void platz(QWidget* widget, QRect rechteck);

    struct Platz {
        QWidget* widget;
        QRect rechteck; // in the coordinates of the widget's parent, at factor 1
    };

    QWidget* inhalt_ = nullptr;
    std::vector<Platz> plaetze_;
    QLabel* gruss_ = nullptr;
    QLabel* druckPanel_ = nullptr;
    QLabel* zugPanel_ = nullptr;
};

} // namespace konzertina
