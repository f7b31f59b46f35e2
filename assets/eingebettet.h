// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files compiled into the program as Qt resources: where they are, and their bytes.

#include "ton.h"

#include <QImage>
#include <QString>

namespace konzertina {

// ":/konzertina-links.jpg" or ":/konzertina-rechts.jpg".
QString endeBildPfad(TSeite seite);

// The window icon, made from its XPM source compiled into the program: reading the PNG would take Qt's
// image reader, which loads every image-format plugin.
QImage fensterSymbol();

} // namespace konzertina
