// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What lies under a point of the main window's content frame, for a drop. A plain function, so that tests
// need no window.

#include "ton.h"

#include <QPointF>
#include <optional>

namespace konzertina {

// The root that dropping the root label at this point sets; none where nothing accepts the drop.
std::optional<TGrundton> grundtonZielBei(QPointF punkt);

} // namespace konzertina
