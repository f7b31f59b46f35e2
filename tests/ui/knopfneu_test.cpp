// SPDX-License-Identifier: GPL-3.0-or-later
// How one marker draws itself: lit, a circle in its colour with its label; dark, nothing at all.

#include "KnopfNeu.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "markerbeschriftung.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

using namespace konzertina;

namespace {

// The picture beneath the marker: greens only, which no marker colour is, with detail in every pixel, so
// that each pixel tells whether the marker drew it.
QImage bildDarunter() {
    QImage bild(60, 60, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            bild.setPixel(x, y, qRgb(0x20, 0x80 + (x * 5 + y * 3) % 0x70, 0x40));
        }
    }
    return bild;
}

bool istDunkel(QRgb p) {
    return qRed(p) < 0x60 && qGreen(p) < 0x60 && qBlue(p) < 0x60;
}

} // namespace

class KnopfNeuTest : public QObject {
    Q_OBJECT

    QLabel* eltern = nullptr;
    TKnopfNeu* knopf = nullptr;
    const QImage darunter = bildDarunter().copy(20, 20, markerKante, markerKante);

    QImage bild() { return eltern->grab(knopf->geometry()).toImage(); }
    bool zeigtBild(const QImage& b, int x, int y) const { return b.pixel(x, y) == darunter.pixel(x, y); }

private Q_SLOTS:
    void init() {
        eltern = new QLabel;
        eltern->setFixedSize(60, 60);
        eltern->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        eltern->setPixmap(QPixmap::fromImage(bildDarunter()));
        knopf = new TKnopfNeu(*markerIndex("D1_Knopf"), eltern);
        knopf->move(20, 20);
    }
    void cleanup() { delete eltern; }

    void leuchtet_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("fuchsia D") << QStringLiteral("D") << QColor(0xFF, 0x00, 0xFF);
        QTest::newRow("orangerot ''C") << QStringLiteral("''C") << QColor(0xFB, 0x1D, 0x04);
        QTest::newRow("silber F#'") << QStringLiteral("F#'") << QColor(0xC0, 0xC0, 0xC0);
    }
    void leuchtet() {
        QFETCH(QString, text);
        QFETCH(QColor, farbe);
        knopf->setTonText(text);
        knopf->setFarbe(ausRgb(farbe.red(), farbe.green(), farbe.blue()));
        knopf->setSehen(true);
        const QImage b = bild();
        QCOMPARE(b.size(), QSize(markerKante, markerKante));

        // The circle covers 20 x 20: filled inside, a dark outline at its edge, nothing beyond it.
        QCOMPARE(b.pixelColor(10, 17), farbe);
        QVERIFY(istDunkel(b.pixel(0, 10)));
        QVERIFY(istDunkel(b.pixel(10, 0)));
        QVERIFY(zeigtBild(b, 20, 10));
        QVERIFY(zeigtBild(b, 0, 0));
        QVERIFY(zeigtBild(b, 20, 20));

        // The label: its box (beschriftungsKasten) is filled with the colour, and the text's ink lies inside
        // it.
        const QRect kasten = beschriftungsKasten(QFontMetrics(knopf->font()), text);
        int tinte = 0;
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 1; x < b.width() - 2; ++x) {
                const bool imKasten = kasten.contains(x, y);
                const bool amRand = (x - 9.5) * (x - 9.5) + (y - 9.5) * (y - 9.5) > 8.0 * 8.0;
                if (imKasten) {
                    QVERIFY2(!zeigtBild(b, x, y), "the label's box is filled with the colour");
                    tinte += istDunkel(b.pixel(x, y)) ? 1 : 0;
                } else if (!amRand) {
                    QVERIFY2(!istDunkel(b.pixel(x, y)), "ink outside the label's box");
                }
            }
        }
        QVERIFY(tinte > 5);
    }

    // Dark, the marker leaves the picture beneath exactly as it is.
    void dunkelZeichnetNichts() {
        knopf->setTonText(QStringLiteral("D"));
        knopf->setFarbe(ausRgb(0xFF, 0x00, 0xFF));
        knopf->setSehen(true);
        knopf->setSehen(false);
        QCOMPARE(bild(), darunter.convertToFormat(bild().format()));
    }
};

QTEST_MAIN(KnopfNeuTest)
#include "knopfneu_test.moc"
