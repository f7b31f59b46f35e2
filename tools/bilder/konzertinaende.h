// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture of one end of the instrument seen face on, as a photograph would show it: the hexagonal end
// plate with its fretwork, ten ivory buttons, hand rest and strap, and on the right-hand end the air
// button near the top edge.

#include "bildgeometrie.h"

#include <QImage>
#include <span>

namespace konzertina::bilder {

// Draws the end at the pixel size of its picture, with its buttons centred at `knopfMitten` (points in
// the stretched square; knopfMittenAufBild gives the button map's places).
QImage konzertinaEndeZeichnen(TSeite seite, std::span<const PunktF> knopfMitten);

} // namespace konzertina::bilder
