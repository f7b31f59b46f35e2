// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ring that shows which button has the keyboard focus: drawn over the button's edge in two colours, a
// light band outside that stands out from the ground and a dark band inside that stands out from the
// button's light face, and zoomed with the content. Qt's style shows the focus only after the keyboard has
// been used; the ring shows it from the window's first activation on, when "&Beenden" has it.
//
// The ground differs side by side: the maroon window, the black panel behind "Hilfe &?" and "&Beenden",
// or the light face of a button that overlaps this one, as "&Beenden" does "Hilfe &?". Each side's light band
// is white where white stands out from what lies beyond it, and a middle blue, which stands out from black
// and from a light face alike, where it does not; where the dark band merges with the ground, the light band
// is as wide as the dark one, so that the ring shows as wide as on the maroon window.
//
// A control that is no button, a marker over a picture, gets a round ring around it instead, outside the
// circle it draws when lit: a dark band, and a light one beyond it, which shows on any photograph.
//
// A focus frame, so that a screen reader passes over it like over Qt's own.

#include <QAbstractButton>
#include <QColor>
#include <QFocusFrame>
#include <QPointer>

class QPainter;

namespace konzertina {

// Widths of the two bands at zoom 1, and their colours.
inline constexpr int fokusAussenBreite = 1;
inline constexpr int fokusInnenBreite = 2;
inline const QColor fokusAussenFarbe{Qt::white};
inline const QColor fokusInnenFarbe{Qt::black};
// The light band beside a light ground: 4.7:1 against black, 4.1:1 against a face of #f0f0f0.
inline const QColor fokusAussenFarbeAufHell{0x1A, 0x73, 0xE8};

class TFokusRing final : public QFocusFrame {
    Q_OBJECT

public:
    // Marks the focused button among the descendants of `flaeche`, the frame that holds a window's controls.
    explicit TFokusRing(QWidget* flaeche);

    // The button it marks; none while no button of the frame has the focus.
    QAbstractButton* knopf() const { return qobject_cast<QAbstractButton*>(knopf_.data()); }
    // The control it marks, button or round one; none while none of the frame has the focus.
    QWidget* markiert() const { return knopf_.data(); }

    // Lets the ring mark `w`, which takes the focus though it is no button, with a round ring.
    static void rundZeigen(QWidget& w);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    struct Seite {
        QColor farbe; // of the light band
        int breite;   // of the light band, in pixels
    };
    // The light band of one side, by the ground beyond the side at this point of the frame.
    Seite seite(QPoint jenseits, double faktor) const;
    // The colour beyond the ring at a point of the frame.
    QColor grundBei(QPoint punkt) const;

    void fokusGewechselt(QWidget* alt, QWidget* neu);
    bool rund() const;
    // How far the round ring reaches beyond its control, in pixels.
    int rundRand() const;
    void rundZeichnen(QPainter& p) const;
    void folgen();
    double faktor() const;

    // Held as a widget: a button being destroyed sends its last focus change and hide event from
    // ~QWidget, when it is no longer a button, and a cast to one there would be undefined.
    QPointer<QWidget> knopf_;
};

} // namespace konzertina
