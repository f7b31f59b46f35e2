// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A blank panel of the column, on a row whose note the instrument cannot sound. A class of its own, which
// carries its row from the start, so that its accessible interface reads the row's note.

#include <QLabel>

namespace konzertina {

class TZeilenFeld final : public QLabel {
    Q_OBJECT

public:
    TZeilenFeld(int zeile, QWidget* parent);
    int zeile() const { return zeile_; }

Q_SIGNALS:
    // A screen reader asked for the row's root to be set, the same as dropping the root label here.
    void alsGrundtonGewaehlt(int zeile);

private:
    int zeile_;
};

} // namespace konzertina
