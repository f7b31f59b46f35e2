// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ring that shows which button has the keyboard focus: drawn over the button's edge in two colours, a
// light band outside that stands out from the maroon ground and a dark band inside that stands out from the
// button's light face, and zoomed with the content. Qt's style shows the focus only after the keyboard has
// been used; the ring shows it from the window's first activation on, when "&Beenden" has it.
//
// A focus frame, so that a screen reader passes over it like over Qt's own.

#include <QAbstractButton>
#include <QColor>
#include <QFocusFrame>
#include <QPointer>

namespace konzertina {

// Widths of the two bands at zoom 1, and their colours.
inline constexpr int fokusAussenBreite = 1;
inline constexpr int fokusInnenBreite = 2;
inline const QColor fokusAussenFarbe{Qt::white};
inline const QColor fokusInnenFarbe{Qt::black};

class TFokusRing final : public QFocusFrame {
    Q_OBJECT

public:
    // Marks the focused button among the descendants of `flaeche`, the frame that holds a window's controls.
    explicit TFokusRing(QWidget* flaeche);

    // The button it marks; none while no button of the frame has the focus.
    QAbstractButton* knopf() const { return knopf_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void fokusGewechselt(QWidget* alt, QWidget* neu);
    void folgen();
    double faktor() const;

    QPointer<QAbstractButton> knopf_;
};

} // namespace konzertina
