#pragma once

// The program as it starts, with its main window on screen and active, for the benchmarks that measure
// inside one process.

#include "programm.h"

#include <memory>

namespace konzertina::bench {

// Sets the style and opens both windows as the program does; null when the main window does not come up.
std::unique_ptr<TProgramm> programmOeffnen();

} // namespace konzertina::bench
