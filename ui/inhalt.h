#pragma once

// The main window's content frame: one fixed frame that holds every control at its place, and draws the
// four pictures of the instrument beneath them, each stretched smoothly from its photograph.

#include "knopfkarte.h"
#include "ton.h"

#include <QImage>
#include <QWidget>
#include <array>

namespace konzertina {

class TInhalt final : public QWidget {
    Q_OBJECT

public:
    explicit TInhalt(QWidget* parent = nullptr);

    // The photograph of one end; a null image leaves both of its picture areas blank.
    void setQuellbild(TSeite seite, const QImage& bild);
    const QImage& quellbild(TSeite seite) const;

    // The zoom of the content; the pictures are drawn at their rectangles times this factor.
    void setFaktor(double faktor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void bildZeichnen(QPainter& p, TBild bild) const;

    std::array<QImage, 2> quellbilder_;
    double faktor_ = 1.0;
};

} // namespace konzertina
