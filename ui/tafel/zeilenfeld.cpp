// SPDX-License-Identifier: GPL-3.0-or-later

#include "zeilenfeld.h"

namespace konzertina {

TZeilenFeld::TZeilenFeld(int zeile, QWidget* parent) : QLabel(parent), zeile_(zeile) {}

} // namespace konzertina
