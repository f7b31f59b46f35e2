// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records what one window paints: every paint event sent to it or to any widget inside it, as a count, as
// the sum of the painted areas (a pixel painted by a widget and by its parent counts twice), and as the
// painted region in the window's coordinates (each pixel once).

#include <QObject>
#include <QRegion>

class QWidget;

namespace konzertina::bench {

class TMalprotokoll final : public QObject {
public:
    // Installs itself on the application, which must exist.
    explicit TMalprotokoll(const QWidget& fenster);

    int anzahl() const { return anzahl_; }
    long long summe() const { return summe_; }
    const QRegion& bereich() const { return bereich_; }
    long long bereichsFlaeche() const;

    void leeren();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    const QWidget& fenster_;
    int anzahl_ = 0;
    long long summe_ = 0;
    QRegion bereich_;
};

// The number of pixels of a region.
long long flaeche(const QRegion& region);

} // namespace konzertina::bench
