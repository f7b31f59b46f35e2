// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The quiz from the keyboard. F6 moves the focus from the window's buttons into the instrument, to the
// marker last visited there, and F6 again back to the button it came from. There the arrow keys move from
// button to button as they lie on screen, space asks a dark button's note (its tooltip shows, as hovering
// over it does, and the owner says the answer), and Tab and Shift+Tab go on from the button the focus came
// from. Typed letters pass on to the window's key map as everywhere.

#include "knopfliste.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QScrollArea;
class QWidget;

namespace konzertina {

class TKnopfNeu;

class TInstrumentFokus final : public QObject {
    Q_OBJECT

public:
    // Says the note of the instrument marker of this index, the quiz's answer.
    using Antwort = std::function<void(int index)>;

    // `fenster` scrolls the markers into view; `knoepfe` are all markers by index, of which the instrument's
    // take the focus here.
    TInstrumentFokus(QScrollArea& fenster, const std::array<TKnopfNeu*, anzahlMarker>& knoepfe,
                     Antwort antwort);

    // F6: into the instrument, or back out of it.
    void umschalten();
    // The marker that has the focus, if one of the instrument's has it.
    TKnopfNeu* fokussiert() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void betreten(int index);
    // Back to the button the focus came from; false if it is gone.
    bool zurueck();
    void fragen(TKnopfNeu& knopf);

    QScrollArea& fenster_;
    std::array<TKnopfNeu*, anzahlMarker> knoepfe_;
    Antwort antwort_;
    QPointer<QWidget> herkunft_;
    int zuletzt_;
};

} // namespace konzertina
