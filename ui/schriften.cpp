#include "schriften.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

constexpr int fensterPixel = 11;
constexpr int panelPixel = 24;
// DejaVu is wider than the original font; at 85 % "Grundton" fits the 46 pixels of the bar's labels.
constexpr int streckung = 85;
// A zoom that should give whole pixels may come out a hair below them.
constexpr double rundungsRest = 1e-9;

QFont schrift(int pixel, double faktor) {
    QFont f(u"DejaVu Sans"_s);
    f.setStyleHint(QFont::SansSerif);
    // Rounded down: a font rounded up would grow faster than the control it must fit in.
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(pixel * faktor + rundungsRest))));
    f.setStretch(streckung);
    return f;
}

} // namespace

QFont fensterSchrift(double faktor) {
    return schrift(fensterPixel, faktor);
}

QFont panelSchrift(double faktor) {
    return schrift(panelPixel, faktor);
}

} // namespace konzertina
