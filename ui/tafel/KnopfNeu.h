// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The round marker over a concertina button in a picture, or in front of a row of the note column.
// Dark, it draws nothing, so the picture beneath shows through, and offers its hint as a tooltip: hovering
// over a dark button tells its note. Lit, it draws a circle in its colour with its label and offers nothing.

#include "ton.h"

#include <QString>
#include <QWidget>

namespace konzertina {

class TKnopfNeu final : public QWidget {
    Q_OBJECT

public:
    explicit TKnopfNeu(QWidget* parent = nullptr);

    // Writing these only stores the value; the owner asks for the redraw.
    const QString& tonText() const { return TonText; }
    void setTonText(const QString& text);
    TFarbe farbe() const { return Farbe; }
    void setFarbe(TFarbe farbe);
    bool sehen() const { return Sehen; }
    void setSehen(bool sehen);
    // The tooltip text while dark; empty for markers that never offer one.
    const QString& hinweis() const { return Hinweis; }
    void setHinweis(const QString& hinweis);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new font repaints nothing: a dark marker draws nothing, and the owner repaints a lit one.
    void changeEvent(QEvent* event) override;

private:
    void tooltipAbgleichen();
    void inMarkerEinheiten(QPainter& p) const;
    void kreisZeichnen(QPainter& p) const;
    void beschriftungZeichnen(QPainter& p) const;

    QString TonText;
    TFarbe Farbe = 0;
    bool Sehen = false;
    QString Hinweis;
};

} // namespace konzertina
