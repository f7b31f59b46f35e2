// SPDX-License-Identifier: GPL-3.0-or-later

#include "weichzeichnen.h"

#include <algorithm>
#include <vector>

namespace konzertina::bilder {

namespace {

// One box pass over `anzahl` values `schritt` apart, edges clamped.
void kasten(std::uint8_t* werte, int anzahl, int schritt, int radius, std::vector<int>& puffer) {
    // The pass writes over its own input, so the window must read from this copy. The buffer is
    // shared between calls to spare an allocation per row and column.
    puffer.resize(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        puffer[static_cast<std::size_t>(i)] = werte[i * schritt];
    }
    const int breite = 2 * radius + 1;
    int summe = 0;
    // Fills the window around index 0, repeating the edge value: radius 2 adds the first value
    // three times, then the second and the third.
    for (int i = -radius; i <= radius; ++i) {
        summe += puffer[static_cast<std::size_t>(std::clamp(i, 0, anzahl - 1))];
    }
    for (int i = 0; i < anzahl; ++i) {
        // Adding half the width rounds to nearest: for width 5, a sum of 13 gives 15 / 5 = 3.
        werte[i * schritt] = static_cast<std::uint8_t>((summe + breite / 2) / breite);
        const int raus = std::clamp(i - radius, 0, anzahl - 1);
        const int rein = std::clamp(i + radius + 1, 0, anzahl - 1);
        // Moves the window on to i + 1 with one addition and one subtraction, so the cost per
        // value does not grow with the radius.
        summe += puffer[static_cast<std::size_t>(rein)] - puffer[static_cast<std::size_t>(raus)];
    }
}

} // namespace

void weichzeichnen(QImage& alpha, int radius) {
    if (radius <= 0 || alpha.isNull()) {
        return;
    }
    // Three passes of a box a little narrower than the radius add up to about that Gaussian.
    const int kastenRadius = std::max(1, radius / 2);
    std::vector<int> puffer;
    const int b = alpha.width();
    const int h = alpha.height();
    // Rows may be padded: an 8-bit image 10 pixels wide takes 12 bytes per row. Stepping by the
    // width would slant the columns.
    const int zeilenSchritt = static_cast<int>(alpha.bytesPerLine());
    std::uint8_t* bits = alpha.bits();
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        for (int y = 0; y < h; ++y) {
            kasten(bits + y * zeilenSchritt, b, 1, kastenRadius, puffer);
        }
        for (int x = 0; x < b; ++x) {
            kasten(bits + x, h, zeilenSchritt, kastenRadius, puffer);
        }
    }
}

} // namespace konzertina::bilder
