// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's content frame: one fixed frame that holds every control at its place, and draws the
// four pictures of the instrument beneath them. Each end's photograph is scaled smoothly once to the
// device pixels its pictures cover and then only copied, so that repainting under a marker costs a copy.
// The decoding and scaling start on a worker thread as soon as the frame knows its view, so that they run
// while the windows are still being built; the first paint waits only for what is not ready yet.

#include "geometrie.h"
#include "knopfkarte.h"
#include "ton.h"

#include <QImage>
#include <QSize>
#include <QWidget>
#include <array>
#include <atomic>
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The device pixels of each picture area, indexed by TBild.
    using Bildgroessen = std::array<QSize, anzahlBilder>;
    // What a decode made of each picture; empty for the pictures of an end it did not do.
    using Bilder = std::array<std::optional<QImage>, anzahlBilder>;

    struct Gezeigt {
        QSize fuer; // the device pixels `bild` was made for, even where that failed
        QImage bild;
    };
    // The pictures being prepared on the worker thread for one set of sizes.
    struct Vorlauf {
        Bildgroessen groessen;
        std::array<bool, 2> enden{}; // which ends it decodes, indexed by TSeite
        std::shared_ptr<std::atomic<bool>> abbrechen;
        std::future<Bilder> ergebnis;
    };

    Bildgroessen bildgroessen(qreal pixelVerhaeltnis) const;
    void vorausBereiten();
    void vorlaufUebernehmen();
    void vorlaufVerwerfen();
    void endeBereiten(TSeite seite, const Bildgroessen& groessen);

    Bildlader lader_;
    std::array<std::optional<QImage>, 2> feste_; // set by setQuellbild, indexed by TSeite
    std::array<Gezeigt, anzahlBilder> gezeigt_;
    std::optional<Vorlauf> vorlauf_;
    // Superseded decodes that may still run; a future of std::async waits for its thread when destroyed.
    std::vector<std::future<Bilder>> verworfen_;
    Ansicht ansicht_;
};

} // namespace konzertina
