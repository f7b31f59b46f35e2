// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chord bar: a raised panel beside the note column whose five labels name the chord tones against it,
// the white root label among them, which the window lets the user drag. The bar stands where the note
// model's state says and keeps no top of its own.

#include "ansicht.h"
#include "operationen.h"

#include <QFrame>
#include <vector>

class QLabel;

namespace konzertina {

class TBalken final : public QFrame {
    Q_OBJECT

public:
    // `zustand` outlives the bar: it belongs to the window the bar is part of.
    TBalken(const Zustand& zustand, QWidget* parent);

    // Stands at the state's top as the view shows it: the bar, its labels, its bevel.
    void setzen(const Ansicht& ansicht);
    // The top it stands at, in the content frame at zoom 1.
    int oben() const { return zustand_.balkenOben; }
    QLabel* grundTonLabel() const { return grundTonLabel_; }
    // Tells a screen reader that listens that the bar and its labels stand beside other rows now.
    void namenMelden();

private:
    struct Label {
        QLabel* widget;
        QRect rechteck; // relative to the bar, at zoom 1
    };
    const Zustand& zustand_;
    std::vector<Label> labels_;
    QLabel* grundTonLabel_ = nullptr;
};

} // namespace konzertina
