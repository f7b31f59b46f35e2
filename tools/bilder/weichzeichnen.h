// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Soft shadows: a shape's coverage, blurred.

#include <QImage>

namespace konzertina::bilder {

// Blurs an 8-bit alpha image in place with three box passes each way, close to a Gaussian of about
// `radius` pixels.
void weichzeichnen(QImage& alpha, int radius);

} // namespace konzertina::bilder
