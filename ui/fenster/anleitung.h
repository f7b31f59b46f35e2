// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user guide shown in the help window: what a pupil reads first.

#include <QString>

namespace konzertina {

QString gebrauchsanleitung();

} // namespace konzertina
