// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program as it starts, with its main window on screen and active, for the benchmarks that measure
// inside one process.

#include "programm.h"

#include <memory>

class QWidget;

namespace konzertina::bench {

// Sets the style and opens both windows as the program does; null when the main window does not come up.
std::unique_ptr<TProgramm> programmOeffnen();

// A left click in the middle of `knopf`: press and release, sent straight to it.
void klicken(QWidget* knopf);

} // namespace konzertina::bench
