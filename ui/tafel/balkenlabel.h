// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the chord bar's labels, by its index in balkenLabels, with that label's caption. A class of its
// own, which carries its index from the start, so that its accessible interface reads the chord tone and
// the row it stands beside.

#include <QLabel>
#include <cstddef>

namespace konzertina {

class TBalkenLabel final : public QLabel {
    Q_OBJECT

public:
    TBalkenLabel(std::size_t label, QWidget* parent);
    std::size_t label() const { return label_; }

private:
    std::size_t label_;
};

} // namespace konzertina
