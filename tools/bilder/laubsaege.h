// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fretwork of the end plate: the holes sawn into it, through which the cloth behind shows. The plate
// stays whole around the buttons, under the hand rest and strap, and along its edge.

#include "aufbau.h"

#include <QPainterPath>

namespace konzertina::bilder {

QPainterPath laubsaegeLoecher(const Aufbau& a);

} // namespace konzertina::bilder
