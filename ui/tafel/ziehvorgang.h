// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dragging the root label with the left mouse button onto the rows of its own window. Built from the mouse
// and keyboard grab and an override cursor rather than the system's drag and drop, so that it starts at the
// press without a move, always ends with `beendet`, and can be driven by tests like any other mouse input.
// Which root a point stands for, the owner knows: the drag asks it once for each pointer position, shows
// the answer in the cursor, reports each change of it, and reports it where the left button came up. The
// drag belongs to the left
// button: the other buttons, pressed or let go on the way, are ignored. A point is a target only where the
// label's window is the topmost window on the screen: what another window covers, the user did not drop
// onto.

#include "oberstesfenster.h"
#include "ton.h"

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
    // The root that a drop at a global screen position sets; none where nothing takes it.
    using Ziel = std::function<std::optional<TGrundton>(QPoint global)>;

    // Starts on a left press on `quelle`.
    TZiehvorgang(QWidget& quelle, Ziel zielBei);
    // Gives the cursor back, without reporting an end to owners that are going away themselves.
    ~TZiehvorgang() override;

    bool laeuft() const { return laeuft_; }

    // Replaces the window system's answer to which window lies on top at a point, for tests.
    void setFensterAm(FensterAm fensterAm) { fensterAm_ = std::move(fensterAm); }

Q_SIGNALS:
    // The root a drop at the pointer would set, each time that answer changes: from the press on, and
    // none at every end, before `beendet`.
    void zielGewechselt(std::optional<TGrundton> ziel);
    // Every end: the root where the left button came up over a target; none for a release where nothing
    // takes it, Escape, or the window going away from the user.
    void beendet(std::optional<TGrundton> ablage);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // Starts at once: the cursor shows accept or refuse from here on.
    void beginnen(QPoint global);
    void abbrechen();
    std::optional<TGrundton> ziel(QPoint global);
    void ueber(QPoint global);
    void zielMelden(std::optional<TGrundton> ziel);
    void beenden(std::optional<QPoint> ablage);

    QWidget& quelle_;
    Ziel zielBei_;
    FensterAm fensterAm_ = oberstesFenster;
    bool laeuft_ = false;

    // The last pointer position asked about and its answer. The position is held on the screen and on the
    // label, which scrolls, zooms and moves with the window: the rows under a pointer that stands still
    // change with any of them, and then it counts as a new position.
    struct Zeigerort {
        QPoint global;
        QPoint aufQuelle;
        bool operator==(const Zeigerort&) const = default;
    };
    std::optional<Zeigerort> zielOrt_;
    std::optional<TGrundton> ziel_;
    // The answer last reported by `zielGewechselt`.
    std::optional<TGrundton> gemeldet_;
};

} // namespace konzertina
