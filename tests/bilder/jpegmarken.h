// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What kind of JPEG a file is, read from its markers: libjpeg-turbo 2.1 reports sampling and colour space
// but not whether a file is progressive.

#include <cstdint>
#include <optional>
#include <span>

namespace konzertina::test {

// Whether the frame header is a progressive one rather than baseline or extended sequential; empty when
// the markers in front of the image data lead to no frame header.
std::optional<bool> istProgressiv(std::span<const std::uint8_t> daten);

} // namespace konzertina::test
