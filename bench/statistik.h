// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Order statistics of measured samples.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace konzertina::bench {

// The sample at quantile q (0 to 1) by the nearest-rank rule; the median of an even count is the mean of
// the two middle samples. 0 for no samples.
inline double quantil(std::vector<double> werte, double q) {
    if (werte.empty()) {
        return 0.0;
    }
    std::sort(werte.begin(), werte.end());
    if (q == 0.5 && werte.size() % 2 == 0) {
        const std::size_t mitte = werte.size() / 2;
        return (werte[mitte - 1] + werte[mitte]) / 2.0;
    }
    const auto rang = static_cast<std::size_t>(std::ceil(q * static_cast<double>(werte.size())));
    return werte[std::clamp<std::size_t>(rang, 1, werte.size()) - 1];
}

inline double median(std::vector<double> werte) {
    return quantil(std::move(werte), 0.5);
}

} // namespace konzertina::bench
