// SPDX-License-Identifier: GPL-3.0-or-later

#include "markerbeschriftung.h"

#include "schriften.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>

namespace konzertina {

namespace {

// The lit circle: a disc 20 across centred on (10, 10), with a black outline one unit wide inside its rim.
constexpr double kreisMitte = 10.0;
constexpr int kreisKante = 20;
// A box corner keeps this far from the centre: inside the outline's inner edge at 9, by the quarter unit
// that antialiasing blends.
constexpr double innenRadius = 8.75;
constexpr int beschriftungMitte = 9;

// Tried from the top: the label as large as possible, narrowed before it is made smaller.
constexpr int groesstePixel = 11;
constexpr int kleinstePixel = 6;
constexpr std::array<int, 3> streckungen{85, 75, 68};

} // namespace

QRect beschriftungsKasten(const QFontMetrics& fm, const QString& text) {
    const int breite = fm.horizontalAdvance(text);
    const int hoehe = fm.height();
    return {beschriftungMitte - breite / 2, (kreisKante - hoehe) / 2, breite, hoehe};
}

bool liegtImKreis(const QRect& kasten) {
    const double links = kasten.x() - kreisMitte;
    const double rechts = kasten.x() + kasten.width() - kreisMitte;
    const double oben = kasten.y() - kreisMitte;
    const double unten = kasten.y() + kasten.height() - kreisMitte;
    for (double x : {links, rechts}) {
        for (double y : {oben, unten}) {
            if (std::hypot(x, y) > innenRadius) {
                return false;
            }
        }
    }
    return true;
}

QFont markerSchrift(const QStringList& beschriftungen) {
    QFont f = fensterSchrift();
    for (int pixel = groesstePixel; pixel >= kleinstePixel; --pixel) {
        for (int streckung : streckungen) {
            f.setPixelSize(pixel);
            f.setStretch(streckung);
            const QFontMetrics fm(f);
            if (std::all_of(beschriftungen.begin(), beschriftungen.end(),
                            [&](const QString& b) { return liegtImKreis(beschriftungsKasten(fm, b)); })) {
                return f;
            }
        }
    }
    return f;
}

} // namespace konzertina
