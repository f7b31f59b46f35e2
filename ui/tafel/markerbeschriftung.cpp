// SPDX-License-Identifier: GPL-3.0-or-later

#include "markerbeschriftung.h"

#include "knopfkarte.h"
#include "schriften.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>

namespace konzertina {

namespace {

// A box corner keeps this far from the centre: inside the outline's inner edge, by the quarter unit that
// antialiasing blends.
constexpr double innenRadius = kreisRadius - kreisUmriss - 0.25;

// Whether a box lies inside the circle, clear of its outline and of the outline's blended edge.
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

} // namespace

QRect beschriftungsKasten(const QFontMetrics& fm, const QString& text) {
    // Labels centre on x = 9, a unit left of the circle's centre, as they have always stood.
    constexpr int beschriftungMitte = 9;
    const int breite = fm.horizontalAdvance(text);
    const int hoehe = fm.height();
    return {beschriftungMitte - breite / 2, (kreisKante - hoehe) / 2, breite, hoehe};
}

// Tried from the top: the label as large as possible, narrowed before it is made smaller. The largest is
// the markers' own font, the narrowed window font.
QFont markerSchrift(const QStringList& beschriftungen) {
    constexpr int kleinstePixel = 6;
    QFont f = schmaleSchrift();
    const std::array streckungen{f.stretch(), 75, 68};
    for (int pixel = f.pixelSize(); pixel >= kleinstePixel; --pixel) {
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
