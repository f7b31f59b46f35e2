// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures of the instrument's two ends as the content frame paints them. Each end's photograph is
// scaled smoothly once to the device pixels its pictures cover and then only copied, so that repainting
// under a marker costs a copy; the push and the pull picture of an end share that one copy. The decoding
// and scaling (Qt's smooth QImage::scaled) start on a worker thread as soon as the view is known, so that
// they run while the windows are still being built; the first paint waits only for what is not ready yet,
// and decodes itself only a size no worker prepared. (Where no thread can be started, the program ends
// before it builds a window: ui/main.cpp.)
// Only QImage work, no widget: the frame passes in its view and the pixel ratio it paints at.

#include "ansicht.h"
#include "knopfkarte.h"
#include "ton.h"

#include <QImage>
#include <QSize>
#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace konzertina {

// The device pixels a picture area covers in this view at this pixel ratio.
QSize bildPixel(TBild bild, const Ansicht& ansicht, qreal pixelVerhaeltnis);

class TEndbilder final {
public:
    // Decodes the photograph of one end to cover at least `mindestens` device pixels; a null image leaves
    // both of its picture areas blank. Called on a worker thread as well as on the GUI thread, so it must
    // not touch widgets.
    using Bildlader = std::function<QImage(TSeite seite, QSize mindestens)>;

    TEndbilder() = default;
    // Waits for a decode still running: it holds a copy of the loader, which may refer to the caller.
    ~TEndbilder();
    TEndbilder(const TEndbilder&) = delete;
    TEndbilder& operator=(const TEndbilder&) = delete;

    // Where the photographs come from. They are decoded for the device pixels they are shown at, scaled
    // once and then only copied; the decoded photograph is not kept, and a change of size decodes again.
    void setBildlader(Bildlader lader);

    // Starts decoding and scaling for this view on a worker thread, unless the copies are there already;
    // a decode for another view stops and is never shown.
    void vorbereiten(const Ansicht& ansicht, qreal pixelVerhaeltnis);
    // The device pixels of each end's scaled copy, indexed by TSeite: what both its pictures cover.
    using Endgroessen = std::array<QSize, 2>;
    static Endgroessen endgroessen(const Ansicht& ansicht, qreal pixelVerhaeltnis);

    // The scaled copy of one end at its size from endgroessen(); null where the photograph could not be
    // had. Takes over what the worker made, waiting for it if need be, or decodes here where no worker
    // prepared this size.
    const QImage& bild(TSeite seite, const Endgroessen& groessen);

    // The bytes of the scaled pictures held for painting: one copy per end.
    std::size_t bildBytes() const;

private:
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

    void vorlaufUebernehmen();
    void vorlaufVerwerfen();
    void endeBereiten(TSeite seite, QSize groesse);

    Bildlader lader_;
    std::array<Gezeigt, 2> gezeigt_; // indexed by TSeite
    std::optional<Vorlauf> vorlauf_;
    // Superseded decodes that may still run; a future of std::async waits for its thread when destroyed.
    std::vector<std::future<void>> verworfen_;
};

} // namespace konzertina
