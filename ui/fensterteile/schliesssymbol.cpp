// SPDX-License-Identifier: GPL-3.0-or-later

#include "schliesssymbol.h"

#include <QAbstractButton>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// In parts of the glyph's side, as the style's 16-pixel glyph has them: the X keeps 3 of 16 pixels free
// at each side, and its strokes are 2.5 pixels wide.
constexpr qreal randAnteil = 3.0 / 16.0;
constexpr qreal strichAnteil = 2.5 / 16.0;
const QColor strichFarbe(0x1f, 0x1f, 0x1f);
const QColor strichFarbeInaktiv(0x1f, 0x1f, 0x1f, 0x70);

class TSchliessSymbolMaler final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rechteck, QIcon::Mode modus, QIcon::State) override {
        const qreal kante = std::min(rechteck.width(), rechteck.height());
        const QRectF quadrat(QPointF(rechteck.x() + (rechteck.width() - kante) / 2.0,
                                     rechteck.y() + (rechteck.height() - kante) / 2.0),
                             QSizeF(kante, kante));
        const QRectF x = quadrat.adjusted(kante * randAnteil, kante * randAnteil, -kante * randAnteil,
                                          -kante * randAnteil);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(modus == QIcon::Disabled ? strichFarbeInaktiv : strichFarbe,
                             std::max(1.0, kante * strichAnteil), Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(x.topLeft(), x.bottomRight());
        painter->drawLine(x.topRight(), x.bottomLeft());
        painter->restore();
    }

    // Asked for in device pixels: QIcon passes the logical size times the pixel ratio.
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        QPixmap bild(groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        paint(&p, QRect(QPoint(0, 0), groesse), modus, zustand);
        return bild;
    }

    QIconEngine* clone() const override { return new TSchliessSymbolMaler; }
    QString key() const override { return u"konzertina-schliessen"_s; }
};

} // namespace

QIcon schliessSymbol() {
    return QIcon(new TSchliessSymbolMaler);
}

void schliessSymbolZoomen(QAbstractButton& knopf, double faktor) {
    const int kante = knopf.style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, &knopf);
    const int gezoomt = static_cast<int>(std::floor(kante * faktor));
    knopf.setIconSize(QSize(gezoomt, gezoomt));
}

} // namespace konzertina
