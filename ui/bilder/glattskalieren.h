// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Smooth scaling of a photograph in plain code, all of it on the calling thread. Qt's smooth
// QImage::scaled (Qt 6.4) hands the rows of a large image to Qt's own GUI thread pool and waits for them,
// from any thread that is not one of the pool's; where the process may start no more threads, the pool's
// jobs never run and that wait never ends. This scaler waits on nothing, and does what Qt's does, so that
// the pictures look as they did: where a side shrinks to less than half, each target pixel averages the
// source pixels it covers; otherwise it interpolates between the nearest two in each direction.

#include <QImage>
#include <QSize>

namespace konzertina {

// `quelle` scaled to `groesse`, with Qt's smooth scaling's result format: RGB32, or premultiplied ARGB32
// where the source has an alpha channel. Null for a null source, an empty size or where memory runs out.
QImage glattSkalieren(const QImage& quelle, QSize groesse);

} // namespace konzertina
