// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An environment made of a table, for the functions that read the environment through an Umgebung.

#include "anzeige.h"

#include <map>
#include <optional>
#include <string>

namespace konzertina::test {

using Variablen = std::map<std::string, std::string>;

// What the table holds, and nothing for a name it does not hold.
inline Umgebung aus(const Variablen& variablen) {
    return [variablen](const char* name) -> std::optional<std::string> {
        const auto it = variablen.find(name);
        if (it == variablen.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

} // namespace konzertina::test
