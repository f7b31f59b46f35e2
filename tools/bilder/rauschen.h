// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Smooth value noise for the textures of wood, leather and cloth. Our own hash, not a library generator,
// so the pictures come out the same on every machine and every run.

#include <cstdint>

namespace konzertina::bilder {

// A value in [0, 1) for every integer lattice point.
double gitterWert(int x, int y, std::uint32_t saat);

// Value noise in [0, 1], smooth between lattice points one unit apart.
double rauschen(double x, double y, std::uint32_t saat);

// Sum of `oktaven` layers of noise, each twice as fine and half as strong; in [0, 1].
double fraktalRauschen(double x, double y, int oktaven, std::uint32_t saat);

} // namespace konzertina::bilder
