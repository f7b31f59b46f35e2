// SPDX-License-Identifier: GPL-3.0-or-later

#include "band.h"

#include <QPainter>
#include <algorithm>

namespace konzertina {

// The top and bottom bars take the full width, corners included; the side bars fill only the rows
// left between them.
void bandZeichnen(QPainter& p, const QRect& r, int breite, const QColor& farbe) {
    if (breite <= 0 || r.isEmpty()) {
        return;
    }
    // Capped at half the height, rounded up, so that neither bar leaves the rectangle: height 5
    // and width 4 give 3 rows each, sharing the middle one, and seitenHoehe is -1.
    const int waagerecht = std::min(breite, (r.height() + 1) / 2);
    const int senkrecht = std::min(breite, (r.width() + 1) / 2);
    const int seitenHoehe = r.height() - 2 * waagerecht;
    p.fillRect(QRect(r.left(), r.top(), r.width(), waagerecht), farbe);
    p.fillRect(QRect(r.left(), r.bottom() - waagerecht + 1, r.width(), waagerecht), farbe);
    if (seitenHoehe > 0) {
        p.fillRect(QRect(r.left(), r.top() + waagerecht, senkrecht, seitenHoehe), farbe);
        p.fillRect(QRect(r.right() - senkrecht + 1, r.top() + waagerecht, senkrecht, seitenHoehe), farbe);
    }
}

} // namespace konzertina
