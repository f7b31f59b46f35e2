// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a screenshot of the program as a person would: where the content sits, which markers glow in
// their note's colour, and where the chord bar stands. Nothing here assumes where the window put the
// content or how large it drew it; that comes from the pictures on the screen.

#include "bildgeometrie.h"
#include "knopfliste.h"
#include "notenspalte.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace konzertina::desktop {

// From the content frame to the screen: screen = ursprung + faktor * content.
struct Abbildung {
    QPointF ursprung;
    double faktor = 1.0;

    QPoint aufDenSchirm(QPointF inhalt) const;
    QPointF imInhalt(QPointF schirm) const;
};

// Where the program puts its content in a window of `raum` (screen pixels, `skalierung` of them to a
// logical pixel): what the content occupies, from the pictures' corner at 48, 16 to the backing of
// "&Beenden" and the greeting at 788, 537, at the largest zoom that keeps its shape and leaves a margin of
// about a hundredth of the window on every side, in the middle. Worked out here, not taken from the
// program, so that a fault in the program's own sum shows.
Abbildung eingepasst(QRectF raum, double skalierung = 1.0);

// Finds the push row of pictures, the largest thing on the screen that is not window background, and
// derives the frame from its corners. Nothing, with what was seen in `befund`, where it is not there.
std::optional<Abbildung> inhaltFinden(const QImage& schirm, std::string& befund);

// What the disc of one marker shows.
struct MarkerBlick {
    double anteil = 0; // share of the disc in the marker's colour
    QColor mitte;      // the colour at its centre
    QPoint wo;         // its centre on the screen
};
MarkerBlick markerAnsehen(const QImage& schirm, const Abbildung& a, const Marker& m);

// Every marker whose look differs from lit (index in `leuchtend`) or dark, one line each; empty when all
// agree.
std::vector<std::string> abweichungen(const QImage& schirm, const Abbildung& a,
                                      const std::set<int>& leuchtend);

// The bar's top in the content frame, read from the white field of the root label; nothing when there is
// no such field beside the note column.
std::optional<int> balkenObenAufDemSchirm(const QImage& schirm, const Abbildung& a);

// The notes' instrument markers and each one's column marker of the octave given, by index in KnopfListe.
std::set<int> leuchtend(std::initializer_list<std::pair<TTon, Oktave>> toene);

// What is wrong with the screen, or nothing once it shows exactly these markers lit and the bar at this top.
std::function<std::string(const QImage&)> zeigt(const Abbildung& a, std::set<int> an, int balken);

// One of a run of drops of the root label, made with D lit and each followed by a typed "h", whose light
// on the screen proves the drop has been dealt with, also where nothing else may change: where the drag
// ends, in the content frame, and the bar's top after it.
struct Ablage {
    const char* name;
    QPointF ziel;
    int balken;
};
// What shows after the `n`-th drop of such a run (from 1) has left the bar at `balken`: D, and H after
// every odd one, each in the octave beside the bar.
std::set<int> nachAblage(std::size_t n, int balken);

// Where a person points, in the content frame: the centre of a note column row, of the root label with the
// bar at this top, of a picture and of a marker.
QPointF zeilenMitte(TTon ton, Oktave oktave);
QPointF grundtonLabelMitte(int balkenOben);
QPointF bildMitte(TBild bild);
QPointF markerMitte(int index);

} // namespace konzertina::desktop
