// SPDX-License-Identifier: GPL-3.0-or-later

#include "farben.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace konzertina {

namespace {

// A channel of sRGB in linear light.
double linear(double kanal) {
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

double leuchtdichte(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a) + 0.05;
    const double lb = leuchtdichte(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

QColor schriftFarbeAuf(const QColor& grund) {
    const QColor schwarz(Qt::black);
    const QColor weiss(Qt::white);
    return kontrast(schwarz, grund) >= kontrast(weiss, grund) ? schwarz : weiss;
}

void faerben(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

} // namespace konzertina
