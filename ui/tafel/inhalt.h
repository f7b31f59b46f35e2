// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's content frame: one fixed frame that holds every control at its place, and draws the
// four pictures of the instrument beneath them. The pictures themselves, their decoding, scaling and the
// worker that prepares them, are TEndbilder's; the frame tells it the view and paints what it hands back.

#include "ansicht.h"
#include "endbilder.h"
#include "ton.h"

#include <QImage>
#include <QWidget>
#include <cstddef>

namespace konzertina {

class TInhalt final : public QWidget {
    Q_OBJECT

public:
    explicit TInhalt(QWidget* parent = nullptr);

    // Where the photographs come from (TEndbilder::setBildlader). The decode starts in the background
    // with the next change of view, otherwise at the first paint.
    void setBildlader(TEndbilder::Bildlader lader);

    // How the layout is shown; the pictures are drawn at their rectangles as this view maps them.
    void setAnsicht(const Ansicht& ansicht);

    // The bytes of the scaled pictures held for painting: one copy per end.
    std::size_t bildBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEndbilder endbilder_;
    Ansicht ansicht_;
};

} // namespace konzertina
