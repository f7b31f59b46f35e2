// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files compiled into the program as Qt resources: where they are, and their bytes.

#include "ton.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <array>

namespace konzertina {

// ":/konzertina-links.jpg" or ":/konzertina-rechts.jpg".
QString endeBildPfad(TSeite seite);

// The sizes the icon is drawn in, as ":/icon-32.png" and so on.
inline constexpr std::array<int, 5> symbolKanten{32, 48, 64, 128, 256};

// The icon at every drawn size, for the windows' title bars and switchers at any scale.
QIcon programmSymbol();

// The window icon, made from its XPM source compiled into the program: reading the PNG would take Qt's
// image reader, which loads every image-format plugin.
QImage fensterSymbol();

} // namespace konzertina
