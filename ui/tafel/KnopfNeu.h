// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The round marker over a concertina button in a picture, or in front of a row of the note column.
// Dark, it draws nothing, so the picture beneath shows through, and offers its hint as a tooltip: hovering
// over a dark button tells its note. Lit, it draws a circle in its colour with its label and offers nothing.

#include "ton.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace konzertina {

class TKnopfNeu final : public QWidget {
    Q_OBJECT

public:
    // The marker of this index in KnopfListe, with its name, label, colour and hint from there.
    TKnopfNeu(int index, QWidget* parent);

    const QString& tonText() const { return TonText; }
    TFarbe farbe() const { return Farbe; }
    // Lit or dark. Writing it repaints nothing: the owner asks for the redraw.
    bool sehen() const { return Sehen; }
    void setSehen(bool sehen);
    // The tooltip text while dark; empty for markers that never offer one.
    const QString& hinweis() const { return Hinweis; }
    // Its index in KnopfListe, which is how the note model names it.
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new font repaints nothing: a dark marker draws nothing, and the owner repaints a lit one.
    void changeEvent(QEvent* event) override;

private:
    void tooltipAbgleichen();

    int index_;
    QString TonText;
    TFarbe Farbe;
    bool Sehen = false;
    QString Hinweis;
    QPixmap kreis_; // its circle and label box, lit, at its size and pixel ratio
};

} // namespace konzertina
