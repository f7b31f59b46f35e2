// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's content frame: one fixed frame that holds every control at its place, and draws the
// four pictures of the instrument beneath them. Each end's photograph is scaled smoothly once to the
// device pixels its pictures cover and then only copied, so that repainting under a marker costs a copy;
// the push and the pull picture of an end share that one copy. The decoding and scaling start on a worker
// thread as soon as the frame knows its view, so that they run while the windows are still being built;
// the first paint waits only for what is not ready yet. Where no thread can be had, the first paint
// decodes them itself.

#include "ansicht.h"
#include "knopfkarte.h"
#include "ton.h"

#include <QImage>
#include <QSize>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace konzertina {

class TInhalt final : public QWidget {
    Q_OBJECT

public:
    // Decodes the photograph of one end to cover at least `mindestens` device pixels; a null image leaves
    // both of its picture areas blank. Called on a worker thread as well as on the GUI thread, so it must
    // not touch widgets.
    using Bildlader = std::function<QImage(TSeite seite, QSize mindestens)>;

    explicit TInhalt(QWidget* parent = nullptr);
    // Waits for a decode still running: it holds a copy of the loader, which may refer to the caller.
    ~TInhalt() override;

    // Where the photographs come from. They are decoded for the device pixels they are shown at, scaled
    // once and then only copied; the decoded photograph is not kept, and a change of size decodes again.
    // The decode starts in the background with the next change of view, otherwise at the first paint.
    void setBildlader(Bildlader lader);
    // A fixed photograph for one end, in place of the loader's, kept for scaling; a null image leaves
    // both of its picture areas blank.
    void setQuellbild(TSeite seite, const QImage& bild);

    // How the layout is shown; the pictures are drawn at their rectangles as this view maps them.
    void setAnsicht(const Ansicht& ansicht);

    // Runs a job on a thread of its own and hands back its end; throws std::system_error where no thread
    // can be had, as std::async does when the process may start no more.
    using Fadenstarter = std::function<std::future<void>(std::function<void()> arbeit)>;
    // How decodes get their thread; std::async unless set. For tests, which make the start fail.
    void setFadenstarter(Fadenstarter starter);

    // The bytes of the scaled pictures held for painting: one copy per end.
    std::size_t bildBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The device pixels of each picture area, indexed by TBild.
    using Bildgroessen = std::array<QSize, anzahlBilder>;
    // The device pixels of each end's scaled copy, indexed by TSeite: what both its pictures cover.
    using Endgroessen = std::array<QSize, 2>;
    // What a decode made of each end; empty for an end it did not do.
    using Bilder = std::array<std::optional<QImage>, 2>;

    struct Gezeigt {
        QSize fuer; // the device pixels `bild` was made for, even where that failed
        QImage bild;
    };
    // The pictures being prepared on the worker thread for one set of sizes. The job writes `bilder`
    // before its future becomes ready, and nothing reads them before.
    struct Vorlauf {
        Endgroessen groessen;
        std::array<bool, 2> enden{}; // which ends it decodes, indexed by TSeite
        std::shared_ptr<std::atomic<bool>> abbrechen;
        std::shared_ptr<Bilder> bilder;
        std::future<void> fertig;
    };

    Bildgroessen bildgroessen(qreal pixelVerhaeltnis) const;
    static Endgroessen endgroessen(const Bildgroessen& bilder);
    void vorausBereiten();
    void vorlaufUebernehmen();
    void vorlaufVerwerfen();
    void endeBereiten(TSeite seite, QSize groesse);

    Bildlader lader_;
    Fadenstarter fadenstarter_;
    std::array<std::optional<QImage>, 2> feste_; // set by setQuellbild, indexed by TSeite
    std::array<Gezeigt, 2> gezeigt_;             // indexed by TSeite
    std::optional<Vorlauf> vorlauf_;
    // Superseded decodes that may still run; a future of std::async waits for its thread when destroyed.
    std::vector<std::future<void>> verworfen_;
    Ansicht ansicht_;
};

} // namespace konzertina
