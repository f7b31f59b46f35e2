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
    // When the window places its controls for a view: at once, or only before it first paints, for a
    // window that is shown but paints later, so that the work comes after what the user sees first.
    enum class Anordnung { sofort, vorDemMalen };

    // `belegt` is what the layout occupies, in its own coordinates. The window shows the frame that holds
    // the controls once it is given with setWidget(). `geometrie`, where the window's place and size are
    // known before it is shown, is taken at once, so that the layout is built for that size only once.
    // For a window that maximiertOeffnen() opens under a window manager, it is the place and size the
    // window manager is expected to give it maximised.
    explicit TZoomFenster(const QRect& belegt, const std::optional<QRect>& geometrie = std::nullopt,
                          Anordnung anordnung = Anordnung::sofort, QWidget* parent = nullptr);

    // Maximised from the start. `normal`, where a window manager looks after the window, are the bounds it
    // returns to when the user un-maximises it, every time it has been shown; without one, the window
    // already has the work area's size.
    void maximiertOeffnen(const std::optional<QRect>& normal);

    void setVisible(bool sichtbar) override;

    // Shows the layout in this view. The window does this itself whenever its size changes.
    void anordnen(const Ansicht& ansicht);
    // Places the controls now for a view that Anordnung::vorDemMalen has held back; nothing otherwise.
    // From then on, anordnen() places them at once.
    void anordnungNachholen();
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

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // The area the view follows: the window's own, or the one expected for it.
    QSize ansichtsFlaeche() const;
    void anGroesseAnpassen();
    void flaecheAnpassen();
    void normalGrenzenNehmen();
    void zustandBeobachten();

    QRect belegt_;
    std::optional<QRect> normal_;
    // The size a window manager is expected to give the maximised window. It is shown with its normal
    // bounds, which the window manager keeps to restore, and maximised only as it is mapped; meanwhile
    // the layout stays laid out for this size, so that it is not laid out, nor its pictures prepared,
    // for the normal bounds first. It holds until the window is given another size or is first exposed.
    std::optional<QSize> vorhersage_;
    bool groesseBekannt_;
    bool aufschieben_;          // until the window paints, anordnen() only keeps the view
    bool aufgeschoben_ = false; // a view is held back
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
