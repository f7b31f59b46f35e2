// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A note key of the column. A class of its own, which carries its row from the start: Qt asks for a
// widget's accessible interface as soon as the widget exists and keeps the first it gets, and a key reads
// its note and whether that note is on. Up and Down move the focus to the key above or below.

#include <QPushButton>

namespace konzertina {

struct Zustand;

class TZeilenTaste final : public QPushButton {
    Q_OBJECT

public:
    // `zustand`: the window's note model, which outlives the key.
    TZeilenTaste(int zeile, const Zustand& zustand, QWidget* parent);
    int zeile() const { return zeile_; }
    // Whether the key's note is on.
    bool an() const;

Q_SIGNALS:
    // A screen reader asked for the row's root to be set, the same as dropping the root label here.
    void alsGrundtonGewaehlt(int zeile);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int zeile_;
    const Zustand& zustand_;
};

} // namespace konzertina
