// SPDX-License-Identifier: GPL-3.0-or-later
// How a marker is drawn: lit, a circle in its colour with its label, as the marker's painter paints it into
// any picture; the widget shows exactly that over the picture beneath, and dark, nothing at all.

#include "KnopfNeu.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "markerbeschriftung.h"
#include "markermaler.h"
#include "schriften.h"
#include "texte.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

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

// Within 0x60 of this colour in each channel: the core of the label's strokes, or the dark outline.
bool istNahe(QRgb p, const QColor& farbe) {
    return std::abs(qRed(p) - farbe.red()) < 0x60 && std::abs(qGreen(p) - farbe.green()) < 0x60 &&
           std::abs(qBlue(p) - farbe.blue()) < 0x60;
}

bool istDunkel(QRgb p) {
    return istNahe(p, Qt::black);
}

// The largest difference of any colour channel between two pictures of one size.
int groessterUnterschied(const QImage& a, const QImage& b) {
    int groesster = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            groesster = std::max({groesster, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return groesster;
}

} // namespace

class KnopfNeuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The painter over a picture, in the marker's square at zoom 1 and zoomed twice.
    void gemalt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QColor>("schrift");
        QTest::addColumn<QRect>("rechteck");
        const QRect einfach(20, 20, markerKante, markerKante);
        const QRect doppelt(10, 10, 2 * markerKante, 2 * markerKante);
        const QColor schwarz(Qt::black);
        const QColor weiss(Qt::white);
        QTest::newRow("fuchsia D") << QStringLiteral("D") << QColor(0xFF, 0x00, 0xFF) << schwarz << einfach;
        QTest::newRow("orangerot ''C")
            << QStringLiteral("''C") << QColor(0xFB, 0x1D, 0x04) << schwarz << einfach;
        QTest::newRow("silber F#'") << QStringLiteral("F#'") << QColor(0xC0, 0xC0, 0xC0) << schwarz
                                    << einfach;
        QTest::newRow("blau ''G") << QStringLiteral("''G") << QColor(0x00, 0x00, 0xFF) << weiss << einfach;
        QTest::newRow("fuchsia D, Zoom 2")
            << QStringLiteral("D") << QColor(0xFF, 0x00, 0xFF) << schwarz << doppelt;
        QTest::newRow("blau ''G, Zoom 2")
            << QStringLiteral("''G") << QColor(0x00, 0x00, 0xFF) << weiss << doppelt;
    }
    void gemalt() {
        QFETCH(QString, text);
        QFETCH(QColor, farbe);
        QFETCH(QColor, schrift);
        QFETCH(QRect, rechteck);
        const QImage darunter = bildDarunter();
        QImage b = darunter;
        const QFont font = schmaleSchrift();
        {
            QPainter p(&b);
            p.setFont(font);
            const QPen stift(Qt::red, 3);
            p.setPen(stift);
            markerMalen(p, rechteck, ausRgb(farbe.red(), farbe.green(), farbe.blue()), text);
            // The painter as it was, for whatever its owner draws next.
            QCOMPARE(p.worldTransform(), QTransform());
            QCOMPARE(p.pen(), stift);
            QCOMPARE(p.brush(), QBrush());
            QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
        }
        // Device pixels per marker unit, and the pixel at a point in marker units.
        const int s = rechteck.width() / markerKante;
        const auto bei = [&](int x, int y) { return rechteck.topLeft() + QPoint(x, y) * s; };
        const auto zeigtBild = [&](QPoint p) { return b.pixel(p) == darunter.pixel(p); };

        // Nothing beyond the marker's square.
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                if (!rechteck.contains(x, y)) {
                    QVERIFY2(zeigtBild({x, y}), "drawn outside the marker's square");
                }
            }
        }
        // The circle covers 20 x 20 units: filled inside, a dark outline at its edge, nothing beyond it.
        QCOMPARE(b.pixelColor(bei(10, 17)), farbe);
        QVERIFY(istDunkel(b.pixel(bei(0, 10))));
        QVERIFY(istDunkel(b.pixel(bei(10, 0))));
        QVERIFY(zeigtBild(bei(20, 10)));
        QVERIFY(zeigtBild(bei(0, 0)));
        QVERIFY(zeigtBild(bei(20, 20)));

        // The label: its box (beschriftungsKasten) is filled with the colour, and the text's ink, black or
        // white, lies inside it.
        const QRect kasten = beschriftungsKasten(QFontMetrics(font), text);
        int tinte = 0;
        for (int y = 0; y < markerKante * s; ++y) {
            for (int x = s; x < (markerKante - 2) * s; ++x) {
                const QPoint p = rechteck.topLeft() + QPoint(x, y);
                const bool imKasten = kasten.contains(x / s, y / s);
                const double u = (x + 0.5) / s - 10.0;
                const double v = (y + 0.5) / s - 10.0;
                const bool amRand = u * u + v * v > 8.0 * 8.0;
                if (imKasten) {
                    QVERIFY2(!zeigtBild(p), "the label's box is filled with the colour");
                    tinte += istNahe(b.pixel(p), schrift) ? 1 : 0;
                } else if (!amRand) {
                    QVERIFY2(!istNahe(b.pixel(p), schrift), "ink outside the label's box");
                }
            }
        }
        QVERIFY(tinte > 5);
    }

    // The lit widget over a picture shows what the painter paints there, in its own font and size, after
    // either changes too: at a whole pixel ratio its circle and box come from a picture it keeps, which
    // may blend an edge a shade apart; at a fractional one it draws all directly, exactly so.
    void widgetWieGemalt_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("'D, Schrift schwarz") << QStringLiteral("D1_Knopf");
        QTest::newRow("''G, Schrift weiss") << QStringLiteral("G1_Knopf");
        QTest::newRow("F#' in der Spalte") << QStringLiteral("Fis3_Knopf");
    }
    void widgetWieGemalt() {
        QFETCH(QString, name);
        QLabel eltern;
        eltern.setFixedSize(60, 60);
        eltern.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        eltern.setPixmap(QPixmap::fromImage(bildDarunter()));
        const int index = *markerIndex(name.toStdString());
        TKnopfNeu knopf(index, &eltern);
        knopf.move(10, 10);
        QFont klein = knopf.font();
        klein.setPixelSize(klein.pixelSize() - 3);
        const qreal verhaeltnis = eltern.devicePixelRatioF();
        const int toleranz = verhaeltnis == std::floor(verhaeltnis) ? 1 : 0;

        const QList<std::function<void()>> schritte{
            [] {}, [&] { knopf.setFont(klein); },
            [&] { knopf.resize(2 * markerKante, 2 * markerKante - 1); }};
        for (const auto& schritt : schritte) {
            knopf.setSehen(false);
            schritt();
            QImage soll = eltern.grab(knopf.geometry()).toImage();
            knopf.setSehen(true);
            const QImage ist = eltern.grab(knopf.geometry()).toImage();
            {
                QPainter p(&soll);
                p.setFont(knopf.font());
                markerMalen(p, knopf.rect(), marker(index).farbe(), alsQString(marker(index).tonText));
            }
            QCOMPARE(ist.size(), soll.size());
            const int unterschied = groessterUnterschied(ist, soll);
            QVERIFY2(unterschied <= toleranz, qPrintable(QStringLiteral("%1 at %2 x %3, font %4 px")
                                                             .arg(unterschied)
                                                             .arg(knopf.width())
                                                             .arg(knopf.height())
                                                             .arg(knopf.font().pixelSize())));
        }
    }

    // Dark, the marker leaves the picture beneath exactly as it is, as if it were not there.
    void dunkelZeichnetNichts() {
        QLabel eltern;
        eltern.setFixedSize(60, 60);
        eltern.setPixmap(QPixmap::fromImage(bildDarunter()));
        TKnopfNeu knopf(*markerIndex("D1_Knopf"), &eltern);
        knopf.move(20, 20);
        knopf.hide();
        const QImage ohne = eltern.grab().toImage();
        knopf.show();
        knopf.setSehen(true);
        QVERIFY(eltern.grab().toImage() != ohne);
        knopf.setSehen(false);
        QCOMPARE(eltern.grab().toImage(), ohne);
    }
};

QTEST_MAIN(KnopfNeuTest)
#include "knopfneu_test.moc"
