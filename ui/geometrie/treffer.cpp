// SPDX-License-Identifier: GPL-3.0-or-later

#include "treffer.h"

#include "anordnung.h"
#include "notenspalte.h"

namespace konzertina {

namespace {

// Half-open, like pixels: a row 20 high holds y = top to top + 19.99..., and the next row starts there.
bool enthaelt(const QRect& r, QPointF p) {
    return r.x() <= p.x() && p.x() < r.x() + r.width() && r.y() <= p.y() && p.y() < r.y() + r.height();
}

// The row of the note column under a point of the content frame.
std::optional<int> zeileBei(QPointF punkt) {
    for (int zeile = 0; zeile < anzahlZeilen; ++zeile) {
        if (enthaelt(zeilenRechteck(zeile), punkt)) {
            return zeile;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TGrundton> grundtonZielBei(QPointF punkt) {
    const auto zeile = zeileBei(punkt);
    return zeile ? grundtonBeimAblegen(*zeile) : std::nullopt;
}

} // namespace konzertina
