// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A top-level window that shows a fixed layout zoomed to fill it, as both of the program's windows do:
// maroon all round, the occupied area in the middle with a margin on every side, and scroll bars only
// where the layout does not fit at its own size.

#include "ansicht.h"

#include <QPointer>
#include <QScrollArea>
#include <optional>

class QAbstractScrollArea;
class QWindow;

namespace konzertina {

// Scroll bars whose slider stands out clearly from its track, whatever the window's colours: a style of
// their own, as the palette cannot set them apart.
void rollleistenFaerben(QAbstractScrollArea& flaeche);

class TZoomFenster : public QScrollArea {
    Q_OBJECT

public:
    // `belegt` is what the layout occupies, in its own coordinates. The window shows the frame that holds
    // the controls once it is given with setWidget(). `geometrie`, where the window's place and size are
    // known before it is shown, is taken at once, so that the layout is built for that size only once.
    explicit TZoomFenster(const QRect& belegt, const std::optional<QRect>& geometrie = std::nullopt,
                          QWidget* parent = nullptr);

    // Maximised from the start. `normal`, where a window manager looks after the window, are the bounds it
    // returns to when the user un-maximises it, every time it has been shown; without one, the window
    // already has the work area's size.
    void maximiertOeffnen(const std::optional<QRect>& normal);

    void setVisible(bool sichtbar) override;

    // Shows the layout in this view. The window does this itself whenever its size changes.
    void anordnen(const Ansicht& ansicht);
    const Ansicht& ansicht() const { return ansicht_; }
    double faktor() const { return ansicht_.faktor; }

protected:
    // Places the controls for the view; the frame already has the view's size.
    virtual void ansichtAnwenden(const Ansicht& ansicht) = 0;

    // The view for the window's first layout: for its size where that was given as it was built,
    // otherwise at zoom 1 until it is told its size, which a hidden window learns only when it is shown.
    Ansicht ersteAnsicht() const;
    // Whether the window's size was given as it was built.
    bool groesseBekannt() const { return groesseBekannt_; }

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void anGroesseAnpassen();
    void normalGrenzenNehmen();
    void zustandBeobachten();

    QRect belegt_;
    std::optional<QRect> normal_;
    bool groesseBekannt_;
    Ansicht ansicht_;
    // The window system's side of the window, watched for its reports of the window's state.
    QPointer<QWindow> beobachtet_;
    // Minimised by Qt's own title bar while it was maximised, and not yet back on the screen.
    struct WiederMaximieren {
        bool aktiv = false;
        bool eigeneMeldungAussteht = false; // Qt's own report of the un-maximised state is still to come
        bool angefragt = false;             // asked since the last configure that named the maximised state
        bool deaktiviert = false;           // has lost the activation since it was minimised
    };
    WiederMaximieren wieder_;
};

} // namespace konzertina
