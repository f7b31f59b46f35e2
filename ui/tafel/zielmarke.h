// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mark of the row that a drag of the root label would drop on: a frame around the row, drawn over it
// and zoomed with the content, shown only while the pointer is over a row that takes the drop. An amber
// band edged in black on both sides: the amber stands out from the maroon blank panels (6.0:1), the black
// edges from the note keys' light face (18:1) and from the amber (11:1), so the frame shows on either
// ground, and apart from the focus ring's white and black where both lie over one key.
//
// It takes neither the focus nor the mouse. A focus frame, so that a screen reader passes over it like
// over Qt's own: it shows only what the pointer does already.

#include "ansicht.h"
#include "ton.h"

#include <QColor>
#include <QFocusFrame>
#include <optional>

namespace konzertina {

// Widths at zoom 1 of the band and of each of its edges, and their colours. The outer edge lies just
// outside the row.
inline constexpr int zielmarkeBandBreite = 2;
inline constexpr int zielmarkeKantenBreite = 1;
inline const QColor zielmarkeBandFarbe{0xFF, 0xB0, 0x00};
inline const QColor zielmarkeKantenFarbe{Qt::black};

class TZielMarke final : public QFocusFrame {
    Q_OBJECT

public:
    // Lies in `flaeche`, the content frame that holds the note column's rows; hidden until it has a target.
    explicit TZielMarke(QWidget* flaeche);

    // The row it marks; none while hidden.
    std::optional<int> zeile() const { return zeile_; }

    // Follows the view: it stands over its row as the view shows the row.
    void setzen(const Ansicht& ansicht);
    // Marks the row that a drop of this root lands on, or none.
    void setZiel(std::optional<TGrundton> ziel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void platzieren();

    Ansicht ansicht_;
    std::optional<int> zeile_;
};

} // namespace konzertina
