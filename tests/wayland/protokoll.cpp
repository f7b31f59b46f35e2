// SPDX-License-Identifier: GPL-3.0-or-later

#include "protokoll.h"

#include <regex>

namespace konzertina::wayland {

namespace {

// An object as both versions write it: the interface, "@" (1.21) or "#" (1.23), the number.
const std::string objektMuster = R"(([A-Za-z_][A-Za-z0-9_]*)[@#]([0-9]+))";

// The arguments between the parentheses, split at the commas outside quoted texts.
std::vector<std::string> teilen(const std::string& text) {
    std::vector<std::string> teile;
    if (text.empty()) {
        return teile;
    }
    std::string teil;
    bool imText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            imText = !imText;
        }
        if (!imText && c == ',' && i + 1 < text.size() && text[i + 1] == ' ') {
            teile.push_back(teil);
            teil.clear();
            ++i;
            continue;
        }
        teil += c;
    }
    teile.push_back(teil);
    return teile;
}

} // namespace

std::optional<Nachricht> nachrichtLesen(const std::string& zeile) {
    // The time in milliseconds, the queue (1.23), "discarded", the arrow of a request, the target and the
    // message with its arguments.
    static const std::regex muster(R"(^\[ *[0-9]+\.[0-9]+\] +(?:\{[^}]*\} +)?(?:discarded +)?(-> +)?)" +
                                   objektMuster + R"(\.([A-Za-z_][A-Za-z0-9_]*)\((.*)\)$)");
    std::smatch treffer;
    if (!std::regex_match(zeile, treffer, muster)) {
        return std::nullopt;
    }
    Nachricht n;
    n.anfrage = treffer[1].matched;
    n.ziel = {treffer[2].str(), static_cast<std::uint32_t>(std::stoul(treffer[3].str()))};
    n.name = treffer[4].str();
    n.argumente = teilen(treffer[5].str());
    return n;
}

std::optional<Objekt> objektIn(const std::string& argument) {
    static const std::regex muster("^(?:new id )?" + objektMuster + "$");
    std::smatch treffer;
    if (!std::regex_match(argument, treffer, muster)) {
        return std::nullopt;
    }
    return Objekt{treffer[1].str(), static_cast<std::uint32_t>(std::stoul(treffer[2].str()))};
}

} // namespace konzertina::wayland
