// SPDX-License-Identifier: GPL-3.0-or-later

#include "malprotokoll.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

namespace konzertina::bench {

long long flaeche(const QRegion& region) {
    long long summe = 0;
    for (const QRect& r : region) {
        summe += static_cast<long long>(r.width()) * r.height();
    }
    return summe;
}

TMalprotokoll::TMalprotokoll(const QWidget& fenster) : fenster_(fenster) {
    QCoreApplication::instance()->installEventFilter(this);
}

long long TMalprotokoll::bereichsFlaeche() const {
    return flaeche(bereich_);
}

void TMalprotokoll::leeren() {
    anzahl_ = 0;
    summe_ = 0;
    bereich_ = QRegion();
}

bool TMalprotokoll::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::Paint && objekt->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(objekt);
        if (widget->window() == &fenster_) {
            const QRegion gemalt = static_cast<const QPaintEvent*>(event)->region();
            ++anzahl_;
            summe_ += flaeche(gemalt);
            bereich_ += gemalt.translated(widget->mapTo(&fenster_, QPoint(0, 0)));
        }
    }
    return QObject::eventFilter(objekt, event);
}

} // namespace konzertina::bench
