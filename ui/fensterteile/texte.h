// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The note model keeps its names and captions as UTF-8 string views; the windows show QStrings.

#include <QString>
#include <string_view>

namespace konzertina {

inline QString alsQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace konzertina
