// SPDX-License-Identifier: GPL-3.0-or-later

#include "texturen.h"

#include "bildgeometrie.h"
#include "rauschen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace konzertina::bilder {

namespace {

// Computes each material pixel by pixel from noise and sine waves. Every texture function hands
// ausfuellen a lambda that turns a position in the stretched square into a colour, either by
// blending two colours with farbeZwischen or by scaling one base colour with aufhellen. Nothing is
// kept between pixels or calls, so size, colours and seed alone decide the picture.
double mischung(double a, double b, double t) {
    return a + (b - a) * t;
}

QRgb farbeZwischen(const QColor& a, const QColor& b, double t) {
    // Callers rely on this clamp: the wood formula can fall to about -0.41 and the backdrop can
    // reach 1.36.
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(static_cast<int>(std::lround(mischung(a.red(), b.red(), t))),
                static_cast<int>(std::lround(mischung(a.green(), b.green(), t))),
                static_cast<int>(std::lround(mischung(a.blue(), b.blue(), t))));
}

int begrenzt(double v) {
    // Factors above 1 can push a channel past 255; it then stays at 255 instead of spilling into
    // its neighbour in the packed colour.
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

QRgb aufhellen(QRgb c, double faktor) {
    return qRgb(begrenzt(qRed(c) * faktor), begrenzt(qGreen(c) * faktor), begrenzt(qBlue(c) * faktor));
}

// Calls `pixel(u, v)` with each pixel's centre in the stretched square and stores what it returns.
template <typename F>
QImage ausfuellen(QSize groesse, F pixel) {
    QImage bild(groesse, QImage::Format_RGB32);
    const double su = static_cast<double>(bildKante) / groesse.width();
    const double sv = static_cast<double>(bildKante) / groesse.height();
    for (int y = 0; y < groesse.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a row can be written directly as an
        // array of them.
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < groesse.width(); ++x) {
            zeile[x] = pixel((x + 0.5) * su, (y + 0.5) * sv);
        }
    }
    return bild;
}

} // namespace

QImage holzTextur(QSize groesse, const Holzart& art) {
    const double w = art.maserWinkelGrad * std::numbers::pi / 180.0;
    const double cw = std::cos(w);
    const double sw = std::sin(w);
    return ausfuellen(groesse, [&](double u, double v) {
        // Turns the position into grain axes: at 0 degrees laengs is u and quer is v, at 90
        // degrees laengs is v and quer is -u. Noise scaled low along laengs and high along quer
        // then gives streaks that follow the grain.
        const double laengs = u * cw + v * sw;
        const double quer = -u * sw + v * cw;
        // Growth lines wander, bunch where the tree grew slowly, and fade in and out along the board.
        const double wandern = 16.0 * fraktalRauschen(laengs * 0.007, quer * 0.018, 3, art.saat) +
                               3.0 * fraktalRauschen(laengs * 0.05, quer * 0.05, 2, art.saat + 3U);
        // One full sine turn per maserAbstand, which therefore must not be zero.
        const double phase = (quer + wandern) / art.maserAbstand * 2.0 * std::numbers::pi;
        const double staerke = 0.4 + 0.9 * fraktalRauschen(laengs * 0.02, quer * 0.08, 2, art.saat + 5U);
        // The fourth power keeps the lines narrow: halfway up the wave, 0.5 shrinks to 0.0625.
        const double linien = std::pow(0.5 + 0.5 * std::sin(phase), 4.0) * staerke;
        const double fasern = rauschen(laengs * 0.12, quer * 3.0, art.saat + 7U);
        const double flecken = fraktalRauschen(laengs * 0.018, quer * 0.04, 3, art.saat + 13U);
        const double poren = rauschen(laengs * 0.35, quer * 5.0, art.saat + 29U);
        // With the noises at their middle of 0.5, wood between lines gets 0.42 and a line of
        // strength 1 gets 0.10, close to dunkel.
        const double t = 0.42 - 0.32 * linien + 0.22 * (fasern - 0.5) + 0.6 * (flecken - 0.5);
        QRgb c = farbeZwischen(art.dunkel, art.hell, t);
        if (poren > 0.8) {
            c = aufhellen(c, 0.8);
        }
        return c;
    });
}

QImage lederTextur(QSize groesse, QColor grund, std::uint32_t saat) {
    return ausfuellen(groesse, [&](double u, double v) {
        const double narben = fraktalRauschen(u * 0.9, v * 0.9, 2, saat);
        const double wolken = fraktalRauschen(u * 0.06, v * 0.06, 3, saat + 3U);
        // The factor runs from 0.76 to 1.18, so the leather both darkens and lightens its base
        // colour.
        return aufhellen(grund.rgb(), 0.86 + 0.22 * narben + 0.20 * (wolken - 0.5));
    });
}

QImage stoffTextur(QSize groesse, QColor grund) {
    return ausfuellen(groesse, [&](double u, double v) {
        const double faden = 0.5 + 0.25 * std::sin(u * 5.0) + 0.25 * std::sin(v * 5.0);
        const double ungleich = rauschen(u * 0.7, v * 0.7, 41U);
        return aufhellen(grund.rgb(), 0.80 + 0.25 * faden + 0.15 * ungleich);
    });
}

QImage hintergrundTextur(QSize groesse) {
    const QColor hell(150, 154, 158);
    const QColor dunkel(70, 74, 80);
    return ausfuellen(groesse, [&](double u, double v) {
        // Light from the upper left, falling off toward the corners.
        const double du = (u - 95.0) / 190.0;
        const double dv = (v - 80.0) / 190.0;
        // Distance from the light at (95, 80), where 190 units count as 1. Squared and times 1.3,
        // it reaches full dunkel at about 167 units, before the clamp takes hold.
        const double abfall = std::clamp(std::sqrt(du * du + dv * dv), 0.0, 1.0);
        const double stoff = fraktalRauschen(u * 0.08, v * 0.08, 3, 53U) - 0.5;
        return farbeZwischen(hell, dunkel, abfall * abfall * 1.3 + 0.12 * stoff);
    });
}

} // namespace konzertina::bilder
