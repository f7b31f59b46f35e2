// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's content frame: one fixed frame that holds every control at its place, and draws the
// four pictures of the instrument beneath them. Each end's photograph is scaled smoothly once to the
// device pixels its pictures cover and then only copied, so that repainting under a marker costs a copy.

#include "geometrie.h"
#include "knopfkarte.h"
#include "ton.h"

#include <QImage>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

namespace konzertina {

class TInhalt final : public QWidget {
    Q_OBJECT

public:
    // Decodes the photograph of one end to cover at least `mindestens` device pixels; a null image leaves
    // both of its picture areas blank.
    using Bildlader = std::function<QImage(TSeite seite, QSize mindestens)>;

    explicit TInhalt(QWidget* parent = nullptr);

    // Where the photographs come from. They are decoded when first painted, for the device pixels they
    // are shown at, scaled once and then only copied; the decoded photograph is not kept, and a change of
    // size decodes again.
    void setBildlader(Bildlader lader);
    // A fixed photograph for one end, in place of the loader's, kept for scaling; a null image leaves
    // both of its picture areas blank.
    void setQuellbild(TSeite seite, const QImage& bild);

    // How the layout is shown; the pictures are drawn at their rectangles as this view maps them.
    void setAnsicht(const Ansicht& ansicht);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Ende {
        std::optional<QImage> fest; // set by setQuellbild
        QSize fuer;                 // the device pixels `gezeigt` was made for, even where that failed
        QImage gezeigt;             // the photograph scaled to the device pixels of one picture area
    };

    Ende& ende(TSeite seite);
    const QImage& gezeigtesBild(TSeite seite, QSize geraetePixel);

    Bildlader lader_;
    std::array<Ende, 2> enden_;
    Ansicht ansicht_;
};

} // namespace konzertina
