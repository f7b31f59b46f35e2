// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chord bar: a raised panel beside the note column whose five labels name the chord tones against it,
// the white root label among them. Pressing the left button on the root label drags it at once; which root
// a point of the screen stands for, the owner tells, and the bar reports the root it was dropped on.

#include "akkordbalken.h"
#include "ansicht.h"

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace konzertina {

class TZiehvorgang;

class TBalken final : public QFrame {
    Q_OBJECT

public:
    // The root that the root label dropped at a global screen position sets; none where nothing takes it.
    using GrundtonBei = std::function<std::optional<TGrundton>(QPoint global)>;

    TBalken(QWidget* parent, GrundtonBei grundtonBei);

    // Stands at this top of the content frame as the view shows it: the bar, its labels, its bevel.
    void setzen(int oben, const Ansicht& ansicht);
    // The top it stands at, in the content frame at zoom 1.
    int oben() const { return oben_; }

Q_SIGNALS:
    // The root label was dropped on this root's row; `ziehenBeendet` follows.
    void grundtonAbgelegt(TGrundton grundton);
    // Every end of a drag of the root label: dropped, let go where nothing takes it, or cancelled.
    void ziehenBeendet();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void GrundTonLabelMouseDown(Qt::MouseButton knopf, QPoint global);
    void losgelassen(QPoint global);
    void namenMelden();

    struct Label {
        QLabel* widget;
        QRect rechteck; // relative to the bar, at zoom 1
    };
    std::vector<Label> labels_;
    QLabel* grundTonLabel_ = nullptr;
    int oben_ = balkenStartOben;
    GrundtonBei grundtonBei_;
    TZiehvorgang* ziehen_ = nullptr;
};

} // namespace konzertina
