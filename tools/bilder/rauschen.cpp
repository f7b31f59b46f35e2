// SPDX-License-Identifier: GPL-3.0-or-later

#include "rauschen.h"

#include <cmath>

namespace konzertina::bilder {

namespace {

// Builds repeatable noise from integer hashing, with no stored state, so equal inputs give equal
// values. fraktalRauschen adds up several calls of rauschen, which blends the gitterWert values at
// the four corners of the cell around the point. Those values come from this mixer, applied in
// turn to the seed, y and x.
std::uint32_t mischen(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double glatt(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double gitterWert(int x, int y, std::uint32_t saat) {
    const std::uint32_t h = mischen(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                    mischen(static_cast<std::uint32_t>(y) ^ mischen(saat)));
    // Keeps the upper 24 bits and divides by 2^24, so the largest result is 16777215/16777216,
    // just below 1.
    return (h >> 8) / 16777216.0;
}

double rauschen(double x, double y, std::uint32_t saat) {
    // floor, not a cast, keeps negative cells right: -0.25 lies in cell -1 with remainder 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = glatt(x - fx);
    const double ty = glatt(y - fy);
    const double a = gitterWert(ix, iy, saat);
    const double b = gitterWert(ix + 1, iy, saat);
    const double c = gitterWert(ix, iy + 1, saat);
    const double d = gitterWert(ix + 1, iy + 1, saat);
    const double oben = a + (b - a) * tx;
    const double unten = c + (d - c) * tx;
    return oben + (unten - oben) * ty;
}

double fraktalRauschen(double x, double y, int oktaven, std::uint32_t saat) {
    double summe = 0.0;
    double gewicht = 1.0;
    double gesamt = 0.0;
    for (int i = 0; i < oktaven; ++i) {
        summe += gewicht * rauschen(x, y, saat + static_cast<std::uint32_t>(i) * 101U);
        gesamt += gewicht;
        x *= 2.0;
        y *= 2.0;
        gewicht *= 0.5;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that restores the range.
    return summe / gesamt;
}

} // namespace konzertina::bilder
