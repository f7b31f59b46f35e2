// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The materials of the instrument, as pictures of the whole canvas: drawing a shape with one of them as
// its brush cuts that material to the shape. Features are sized in the stretched square, so the grain
// looks the same on both ends whatever their pixel size.

#include <QColor>
#include <QImage>
#include <QSize>
#include <cstdint>

namespace konzertina::bilder {

struct Holzart {
    QColor dunkel;
    QColor hell;
    double maserWinkelGrad; // direction of the grain, 0 = across the picture
    double maserAbstand;    // distance of the growth lines in the stretched square
    std::uint32_t saat;
};

QImage holzTextur(QSize groesse, const Holzart& art);
QImage lederTextur(QSize groesse, QColor grund, std::uint32_t saat);
// The cloth behind the fretwork: a fine weave.
QImage stoffTextur(QSize groesse, QColor grund);
// The backdrop: a soft fall-off of light on a plain studio cloth.
QImage hintergrundTextur(QSize groesse);

} // namespace konzertina::bilder
