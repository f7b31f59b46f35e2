// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's icon: a concertina seen from the front at an angle, its left-hand end with buttons facing
// us and the bellows folding away to the right-hand end.

#include <QImage>

namespace konzertina::bilder {

// Full colour with soft edges, `kante` pixels square.
QImage symbolZeichnen(int kante);

// The same picture in at most `farben` colours, one of them fully transparent, for the small window icon.
QImage aufFarbenBeschraenken(const QImage& bild, int farben);

} // namespace konzertina::bilder
