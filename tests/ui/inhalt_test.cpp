// SPDX-License-Identifier: GPL-3.0-or-later
// The content frame's pictures: decoded for the pixels they are shown at and again when that changes,
// stretched to fill their areas, blank where the photograph could not be had.

#include "geometrie.h"
#include "inhalt.h"
#include "knopfkarte.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

using namespace konzertina;

namespace {

const QColor hintergrund(0x80, 0x00, 0x00);

struct Anfrage {
    TSeite seite;
    QSize mindestens;
    friend bool operator==(const Anfrage&, const Anfrage&) = default;
};

// Left half red, right half blue, at a size of its own: where it lands shows how it was stretched.
QImage zweifarbig() {
    QImage bild(100, 80, QImage::Format_RGB888);
    QPainter p(&bild);
    p.fillRect(0, 0, 50, 80, Qt::red);
    p.fillRect(50, 0, 50, 80, Qt::blue);
    return bild;
}

// The colour of a grab at a point of the widget, whatever the grab's pixel ratio.
QColor farbeBei(const QImage& bild, QPoint punkt) {
    return bild.pixelColor((QPointF(punkt) * bild.devicePixelRatio()).toPoint());
}

// A point inside a picture, in the frame at zoom 1: `anteil` of the way across, half way down.
QPoint imBild(TBild bild, double anteil) {
    const QRect r = bildRechteck(bild);
    return {r.x() + static_cast<int>(r.width() * anteil), r.y() + r.height() / 2};
}

} // namespace

class InhaltTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TInhalt> inhalt;
    std::vector<Anfrage> anfragen;
    QImage antwort;

    QImage malen() { return inhalt->grab().toImage(); }
    // The device pixels of one picture area at this zoom, at the screen's pixel ratio.
    QSize geraetePixel(double faktor) const {
        const int kante = static_cast<int>(std::lround(bildKante * faktor * inhalt->devicePixelRatioF()));
        return {kante, kante};
    }
    void zoomen(double faktor) {
        // The layout's origin at the frame's corner, the frame as large as the zoomed layout.
        const QSize groesse =
            skaliert(QRect(QPoint(0, 0), hauptfensterBelegt().bottomRight()), faktor).size();
        inhalt->setAnsicht({faktor, QPoint(0, 0), groesse});
        inhalt->resize(groesse);
    }

private Q_SLOTS:
    void init() {
        anfragen.clear();
        antwort = zweifarbig();
        inhalt = std::make_unique<TInhalt>();
        QPalette palette = inhalt->palette();
        palette.setColor(QPalette::Window, hintergrund);
        inhalt->setPalette(palette);
        zoomen(1.0);
        inhalt->setBildlader([this](TSeite seite, QSize mindestens) {
            anfragen.push_back({seite, mindestens});
            return antwort;
        });
    }
    void cleanup() { inhalt.reset(); }

    // Each end is decoded once for both of its pictures, for the device pixels of one picture area.
    void dekodiertFuerDieGezeigtenPixel_data() {
        QTest::addColumn<double>("faktor");
        QTest::newRow("Faktor 1") << 1.0;
        QTest::newRow("Faktor 2") << 2.0;
        QTest::newRow("Faktor 2,7") << 2.7;
        QTest::newRow("Faktor 0,5") << 0.5;
    }
    void dekodiertFuerDieGezeigtenPixel() {
        QFETCH(double, faktor);
        const QSize pixel = geraetePixel(faktor);
        zoomen(faktor);
        malen();
        const std::vector<Anfrage> erwartet{{TSeite::Links, pixel}, {TSeite::Rechts, pixel}};
        QVERIFY(anfragen == erwartet);
        malen();
        QVERIFY2(anfragen == erwartet, "painting again at the same size decodes nothing");
    }

    // Zoomed in the pictures need more pixels and are decoded again; back at the first size too, since
    // the decoded photograph is not kept.
    void neueGroesseDekodiertNeu() {
        malen();
        zoomen(2.0);
        malen();
        zoomen(1.0);
        malen();
        const QSize eins = geraetePixel(1.0);
        const QSize zwei = geraetePixel(2.0);
        const std::vector<Anfrage> erwartet{{TSeite::Links, eins}, {TSeite::Rechts, eins},
                                            {TSeite::Links, zwei}, {TSeite::Rechts, zwei},
                                            {TSeite::Links, eins}, {TSeite::Rechts, eins}};
        QVERIFY(anfragen == erwartet);
    }

    // Whatever size the decode has, it is stretched over the whole picture area; between the pictures the
    // frame shows its background.
    void bildFuelltSeineFlaeche() {
        const QImage bild = malen();
        for (TBild b : alleBilder) {
            QCOMPARE(farbeBei(bild, imBild(b, 0.02)), QColor(Qt::red));
            QCOMPARE(farbeBei(bild, imBild(b, 0.48)), QColor(Qt::red));
            QCOMPARE(farbeBei(bild, imBild(b, 0.52)), QColor(Qt::blue));
            QCOMPARE(farbeBei(bild, imBild(b, 0.98)), QColor(Qt::blue));
        }
        QCOMPARE(farbeBei(bild, QPoint(10, 10)), hintergrund);
    }

    // A photograph that cannot be had is asked for once, not at every paint, and leaves its areas blank.
    void fehlschlagBleibtLeer() {
        antwort = QImage();
        malen();
        const QImage bild = malen();
        QCOMPARE(anfragen.size(), std::size_t{2});
        for (TBild b : alleBilder) {
            QCOMPARE(farbeBei(bild, imBild(b, 0.5)), hintergrund);
        }
    }

    // A fixed photograph stands for its end, and the loader is never asked for it; a null one leaves the
    // end blank.
    void festesBildStattLader() {
        QImage gruen(30, 30, QImage::Format_RGB32);
        gruen.fill(Qt::green);
        inhalt->setQuellbild(TSeite::Links, gruen);
        QImage bild = malen();
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzLiDr, 0.5)), QColor(Qt::green));
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzLiZu, 0.9)), QColor(Qt::green));
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzReDr, 0.9)), QColor(Qt::blue));

        inhalt->setQuellbild(TSeite::Links, QImage());
        bild = malen();
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzLiDr, 0.5)), hintergrund);
        const std::vector<Anfrage> erwartet{{TSeite::Rechts, geraetePixel(1.0)}};
        QVERIFY(anfragen == erwartet);
    }
};

QTEST_MAIN(InhaltTest)
#include "inhalt_test.moc"
