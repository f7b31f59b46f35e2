#include "schriften.h"

#include <QString>
#include <cmath>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

constexpr int fensterPixel = 11;
constexpr int panelPixel = 24;
// DejaVu is wider than the original font; at 85 % "Grundton" fits the 46 pixels of the bar's labels.
constexpr int streckung = 85;

QFont schrift(int pixel, double faktor) {
    QFont f(u"DejaVu Sans"_s);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel * faktor))));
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
