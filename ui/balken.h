// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chord bar: a raised panel beside the note column whose five labels name the chord tones against it,
// the white root label among them. Pressing the left button on the root label drags it at once; where it
// may be dropped, the owner decides.

#include "akkordbalken.h"
#include "ansicht.h"
#include "ziehvorgang.h"

#include <QFrame>
#include <vector>

class QLabel;

namespace konzertina {

class TBalken final : public QFrame {
    Q_OBJECT

public:
    // `nimmtAn` tells whether a drop at a global screen position lands on a root.
    TBalken(QWidget* parent, TZiehvorgang::Ziel nimmtAn);

    // Stands at this top of the content frame as the view shows it: the bar, its labels, its bevel.
    void setzen(int oben, const Ansicht& ansicht);
    // The top it stands at, in the content frame at zoom 1.
    int oben() const { return oben_; }

    // The drag of the root label, whose drop and end the owner answers.
    TZiehvorgang& ziehvorgang() const { return *ziehen_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void GrundTonLabelMouseDown(Qt::MouseButton knopf, QPoint global);
    void namenMelden();

    struct Label {
        QLabel* widget;
        QRect rechteck; // relative to the bar, at zoom 1
    };
    std::vector<Label> labels_;
    QLabel* grundTonLabel_ = nullptr;
    int oben_ = balkenStartOben;
    TZiehvorgang* ziehen_ = nullptr;
};

} // namespace konzertina
