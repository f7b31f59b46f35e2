// SPDX-License-Identifier: GPL-3.0-or-later

#include "schriften.h"

#include <QFontMetrics>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

constexpr int fensterPixel = 11;
constexpr int panelPixel = 24;
// DejaVu is wider than the original font; at 85 % "Grundton" fits the 46 pixels of the bar's labels and
// "> Druck <" its panel. Where no box that narrow is the limit, the face keeps its full width: narrowed,
// "rn" runs together into "m" at small sizes.
constexpr int schmal = 85;
// A zoom that should give whole pixels may come out a hair below them.
constexpr double rundungsRest = 1e-9;

// Rounded down: a font rounded up would grow faster than the control it must fit in.
int gezoomt(int pixel, double faktor) {
    return std::max(1, static_cast<int>(std::floor(pixel * faktor + rundungsRest)));
}

QFont schriftInPixeln(int pixel, int streckung = QFont::Unstretched) {
    QFont f(u"DejaVu Sans"_s);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel);
    f.setStretch(streckung);
    return f;
}

QFont schrift(int pixel, double faktor, int streckung = QFont::Unstretched) {
    return schriftInPixeln(gezoomt(pixel, faktor), streckung);
}

int zeilenHoehe(const QFont& f) {
    QTextLayout layout(u"Ag"_s, f);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    return static_cast<int>(std::ceil(zeile.height()));
}

} // namespace

QFont fensterSchrift(double faktor) {
    return schrift(fensterPixel, faktor);
}

QFont schmaleSchrift(double faktor) {
    return schrift(fensterPixel, faktor, schmal);
}

QFont panelSchrift(double faktor) {
    return schrift(panelPixel, faktor, schmal);
}

QFont anwendungsSchrift(const QFont& vorgabe) {
    QFont f = fensterSchrift();
    if (vorgabe.pointSizeF() > 0) {
        f.setPointSizeF(vorgabe.pointSizeF());
    } else {
        f.setPixelSize(vorgabe.pixelSize());
    }
    return f;
}

QFont anleitungsSchrift(double faktor, QSize flaeche, const QStringList& zeilen) {
    constexpr double hoechstensKleiner = 0.9;
    const int voll = gezoomt(fensterPixel, faktor);
    const int kleinste = std::max(1, static_cast<int>(std::ceil(voll * hoechstensKleiner)));
    for (int pixel = voll; pixel > kleinste; --pixel) {
        const QFont f = schriftInPixeln(pixel);
        const QFontMetrics fm(f);
        // The text box stacks lines as tall as the text layout makes them, which may be a pixel more than
        // the font's own line spacing, and wants one pixel more below the last.
        const bool hoch = zeilen.size() * zeilenHoehe(f) + 1 <= flaeche.height();
        const bool breit = std::all_of(zeilen.begin(), zeilen.end(), [&](const QString& zeile) {
            return fm.horizontalAdvance(zeile) < flaeche.width();
        });
        if (hoch && breit) {
            return f;
        }
    }
    return schriftInPixeln(kleinste);
}

} // namespace konzertina
