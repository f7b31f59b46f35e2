// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dragging one widget with the left mouse button onto targets inside its own window. Built from the mouse
// and keyboard grab and an override cursor rather than the system's drag and drop, so that it starts at the
// press without a move, always ends with `beendet`, and can be driven by tests like any other mouse input.
// Which target lies at a point, the owner knows: the drag asks it for the cursor and reports where the
// left button came up. The drag belongs to the left button: the other buttons, pressed or let go on the way,
// are ignored. A point is a target only where the widget's window is the topmost window on the screen: what
// another window covers, the user did not drop onto.

#include "oberstesfenster.h"

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace konzertina {

class TZiehvorgang final : public QObject {
    Q_OBJECT

public:
    // Whether a target at a global screen position accepts the drop, for the cursor.
    using Ziel = std::function<bool(QPoint global)>;

    TZiehvorgang(QWidget& quelle, Ziel nimmtAn);
    // Gives the cursor back, without reporting an end to owners that are going away themselves.
    ~TZiehvorgang() override;

    bool laeuft() const { return laeuft_; }

    // Replaces the window system's answer to which window lies on top at a point, for tests.
    void setFensterAm(FensterAm fensterAm) { fensterAm_ = std::move(fensterAm); }

    // Starts at once: the cursor shows accept or refuse from here on.
    void beginnen(QPoint global);
    // Ends without a drop.
    void abbrechen();

Q_SIGNALS:
    // The left button released where the widget's window is the topmost one: the owner drops onto the
    // target there, if one is; `beendet` follows.
    void losgelassen(QPoint global);
    // Every end: dropped, the left button released where nothing accepts, or cancelled.
    void beendet();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    bool obenAuf(QPoint global) const;
    bool nimmtAn(QPoint global) const;
    void ueber(QPoint global);
    void beenden(std::optional<QPoint> ablage);

    QWidget& quelle_;
    Ziel nimmtAn_;
    FensterAm fensterAm_ = oberstesFenster;
    bool laeuft_ = false;
};

} // namespace konzertina
