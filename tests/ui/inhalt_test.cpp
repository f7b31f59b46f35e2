// SPDX-License-Identifier: GPL-3.0-or-later
// The content frame's pictures: decoded for the pixels they are shown at and again when that changes,
// stretched to fill their areas, blank where the photograph could not be had; prepared on a worker thread
// once the view is known, and never shown from a decode for an older view; one scaled copy per end,
// whichever picture of it is larger, laid on whole device pixels.

#include "anordnung.h"
#include "ansicht.h"
#include "hilfen.h"
#include "inhalt.h"
#include "knopfkarte.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QtMath>
#include <atomic>
#include <cmath>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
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
QImage zweifarbig(QSize groesse = {100, 80}) {
    QImage bild(groesse, QImage::Format_RGB888);
    QPainter p(&bild);
    const int mitte = groesse.width() / 2;
    p.fillRect(0, 0, mitte, groesse.height(), Qt::red);
    p.fillRect(mitte, 0, groesse.width() - mitte, groesse.height(), Qt::blue);
    return bild;
}

// The colour of a grab at a point of the widget, whatever the grab's pixel ratio.
QColor farbeBei(const QImage& bild, QPoint punkt) {
    return bild.pixelColor((QPointF(punkt) * bild.devicePixelRatio()).toPoint());
}

// Smooth scaling may leave a colour a step off at the picture's edge.
bool fast(QColor gesehen, QColor erwartet) {
    constexpr int toleranz = 4;
    return std::abs(gesehen.red() - erwartet.red()) <= toleranz &&
           std::abs(gesehen.green() - erwartet.green()) <= toleranz &&
           std::abs(gesehen.blue() - erwartet.blue()) <= toleranz;
}

// A point inside a picture, in the frame at zoom 1: `anteil` of the way across, half way down.
QPoint imBild(TBild bild, double anteil) {
    const QRect r = bildRechteck(bild);
    return {r.x() + static_cast<int>(r.width() * anteil), r.y() + r.height() / 2};
}

// Holds a loader on the worker thread until the test lets it go, at the latest when the test ends, so that
// a failed check does not leave the frame's destructor waiting for it. A promise rather than an atomic
// flag's wait and notify, whose wake-up was lost here (libstdc++ 12, bool) on a loaded machine.
class Freigabe {
public:
    Freigabe() = default;
    Freigabe(const Freigabe&) = delete;
    Freigabe& operator=(const Freigabe&) = delete;
    ~Freigabe() { geben(); }

    // On its own copy of the future: the Freigabe may be destroyed while the loader still wakes up.
    void abwarten() const {
        const std::shared_future<void> frei = frei_;
        frei.wait();
    }
    void geben() {
        if (!gegeben_) {
            gegeben_ = true;
            versprechen_.set_value();
        }
    }

private:
    std::promise<void> versprechen_;
    std::shared_future<void> frei_ = versprechen_.get_future().share();
    bool gegeben_ = false;
};

} // namespace

class InhaltTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TInhalt> inhalt;
    // The loader may run on a worker thread, several decodes at once.
    std::mutex anfragenSperre;
    std::vector<Anfrage> anfragen;
    std::atomic<int> ausserhalbGui{0}; // loader calls off the GUI thread
    QImage antwort;

    QImage malen() { return inhalt->grab().toImage(); }
    // The device pixels of one picture area at this zoom, at the screen's pixel ratio.
    QSize geraetePixel(double faktor) const {
        const int kante = static_cast<int>(std::lround(bildKante * faktor * inhalt->devicePixelRatioF()));
        return {kante, kante};
    }
    // The device pixels of one picture area in the frame as zoomen() lays it out.
    QSize geraetePixel(TBild bild, double faktor) const {
        const QRect r = skaliert(bildRechteck(bild), faktor);
        const qreal pv = inhalt->devicePixelRatioF();
        return {static_cast<int>(std::lround(r.width() * pv)),
                static_cast<int>(std::lround(r.height() * pv))};
    }
    void zoomen(double faktor) {
        // The layout's origin at the frame's corner, the frame as large as the zoomed layout.
        const QSize groesse =
            skaliert(QRect(QPoint(0, 0), hauptfensterBelegt().bottomRight()), faktor).size();
        inhalt->setAnsicht({faktor, QPoint(0, 0), groesse});
        inhalt->resize(groesse);
    }

    // The frame's loader: writes the request down and answers `antwort`.
    QImage laden(TSeite seite, QSize mindestens) {
        if (QThread::currentThread() != thread()) {
            ++ausserhalbGui;
        }
        const std::scoped_lock sperre(anfragenSperre);
        anfragen.push_back({seite, mindestens});
        return antwort;
    }
    std::vector<Anfrage> bisherigeAnfragen() {
        const std::scoped_lock sperre(anfragenSperre);
        return anfragen;
    }
    // The named rows of zoom factors of a `_data()` function.
    static void faktorZeilen(std::initializer_list<std::pair<const char*, double>> zeilen) {
        QTest::addColumn<double>("faktor");
        for (const auto& [name, faktor] : zeilen) {
            QTest::newRow(name) << faktor;
        }
    }

private Q_SLOTS:
    void init() {
        anfragen.clear();
        ausserhalbGui = 0;
        antwort = zweifarbig();
        inhalt = std::make_unique<TInhalt>();
        QPalette palette = inhalt->palette();
        palette.setColor(QPalette::Window, hintergrund);
        inhalt->setPalette(palette);
        zoomen(1.0);
        inhalt->setBildlader([this](TSeite seite, QSize mindestens) { return laden(seite, mindestens); });
    }
    void cleanup() { inhalt.reset(); }

    // Each end is decoded once for both of its pictures, for the device pixels of one picture area.
    void dekodiertFuerDieGezeigtenPixel_data() {
        faktorZeilen({{"Faktor 1", 1.0}, {"Faktor 2", 2.0}, {"Faktor 2,7", 2.7}, {"Faktor 0,5", 0.5}});
    }
    void dekodiertFuerDieGezeigtenPixel() {
        QFETCH(double, faktor);
        const QSize pixel = geraetePixel(faktor);
        zoomen(faktor);
        malen();
        const std::vector<Anfrage> erwartet{{TSeite::Links, pixel}, {TSeite::Rechts, pixel}};
        QVERIFY(bisherigeAnfragen() == erwartet);
        malen();
        QVERIFY2(bisherigeAnfragen() == erwartet, "painting again at the same size decodes nothing");
    }

    // A new view starts the decode on a worker thread at once, and the first paint after it shows its
    // pictures, waiting for them where they are not ready yet.
    void neueAnsichtDekodiertImHintergrund() {
        zoomen(1.5);
        const QImage bild = malen();
        QCOMPARE(ausserhalbGui.load(), 2);
        const QSize pixel = geraetePixel(1.5);
        const std::vector<Anfrage> erwartet{{TSeite::Links, pixel}, {TSeite::Rechts, pixel}};
        QVERIFY(bisherigeAnfragen() == erwartet);
        for (TBild b : alleBilder) {
            QCOMPARE(farbeBei(bild, imBild(b, 0.25) * 1.5), QColor(Qt::red));
            QCOMPARE(farbeBei(bild, imBild(b, 0.75) * 1.5), QColor(Qt::blue));
        }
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
        QVERIFY(bisherigeAnfragen() == erwartet);
    }

    // A view that changes while the decode for the one before still runs: that decode stops after the
    // end it is at and is never shown, even when it finishes before the paint.
    void neueAnsichtVerwirftAlteDekodierung() {
        const QSize alt = geraetePixel(2.0);
        std::atomic<bool> wartet{false};
        Freigabe weiter;
        inhalt->setBildlader([&, alt](TSeite seite, QSize mindestens) {
            {
                const std::scoped_lock sperre(anfragenSperre);
                anfragen.push_back({seite, mindestens});
            }
            if (mindestens != alt) {
                return zweifarbig();
            }
            wartet = true;
            weiter.abwarten();
            QImage gruen(10, 10, QImage::Format_RGB32);
            gruen.fill(Qt::green);
            return gruen;
        });
        zoomen(2.0);
        QTRY_VERIFY(wartet.load());
        zoomen(1.5);
        weiter.geben();
        const QImage bild = malen();
        for (TBild b : alleBilder) {
            QCOMPARE(farbeBei(bild, imBild(b, 0.25) * 1.5), QColor(Qt::red));
            QCOMPARE(farbeBei(bild, imBild(b, 0.75) * 1.5), QColor(Qt::blue));
        }
        const QSize neu = geraetePixel(1.5);
        const std::vector<Anfrage> erwartet{
            {TSeite::Links, alt}, {TSeite::Links, neu}, {TSeite::Rechts, neu}};
        QVERIFY(bisherigeAnfragen() == erwartet);
    }

    // The frame destroyed while a decode runs waits for it: the loader it holds may refer to what its
    // owner destroys next.
    void zerstoertWaehrendDekodierung() {
        std::atomic<bool> wartet{false};
        Freigabe weiter;
        std::atomic<int> laufend{0};
        inhalt->setBildlader([&](TSeite, QSize) {
            ++laufend;
            wartet = true;
            weiter.abwarten();
            // Long enough that the frame is being destroyed meanwhile.
            QImage gross(3000, 3000, QImage::Format_RGB32);
            gross.fill(Qt::red);
            --laufend;
            return gross;
        });
        zoomen(2.0);
        QTRY_VERIFY(wartet.load());
        weiter.geben();
        inhalt.reset();
        QCOMPARE(laufend.load(), 0);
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

    // The push and the pull picture of an end share one scaled copy, as large as the larger of them: also
    // where rounding makes one a pixel taller or wider than the other. Each picture shows the copy over
    // its own area, and not a pixel beyond it.
    void eineKopieJeEnde_data() {
        faktorZeilen({{"Faktor 1, gleich groß", 1.0},
                      {"Faktor 1,35, Zug einen Bildpunkt höher", 1.35},
                      {"Faktor 1,45", 1.45},
                      {"Faktor 4,0771, wie auf 3840 x 2160", 4.0771}});
    }
    void eineKopieJeEnde() {
        QFETCH(double, faktor);
        zoomen(faktor);
        const QImage bild = malen();
        std::array<QSize, 2> ende;
        for (TBild b : alleBilder) {
            QSize& s = ende[daten(b).seite == TSeite::Links ? 0 : 1];
            s = s.expandedTo(geraetePixel(b, faktor));
        }
        // One image per end, in the format Qt's smooth scaling gives the photograph.
        const QImage::Format format =
            antwort.scaled(2, 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).format();
        qsizetype erwartet = 0;
        for (const QSize& s : ende) {
            erwartet += QImage(s, format).sizeInBytes();
        }
        QCOMPARE(qsizetype(inhalt->bildBytes()), erwartet);

        for (TBild b : alleBilder) {
            const QRect r = skaliert(bildRechteck(b), faktor);
            const char* name = daten(b).name.data();
            QVERIFY2(fast(farbeBei(bild, r.bottomRight()), Qt::blue), name);
            QVERIFY2(fast(farbeBei(bild, r.bottomLeft()), Qt::red), name);
            QVERIFY2(farbeBei(bild, r.bottomRight() + QPoint(0, 1)) == hintergrund, name);
            QVERIFY2(farbeBei(bild, r.bottomRight() + QPoint(1, 0)) == hintergrund, name);
        }
    }

    // Each picture shows its end's copy pixel for pixel, on whole device pixels, also at a fractional
    // pixel ratio, where an area may start or end inside a device pixel: a copy of single-pixel squares,
    // as large as the decode is asked for, keeps every square black or white and unlike its neighbours,
    // where a resampled one turns grey. The rounded edge of an area is left out.
    void kopieAufGanzenPixeln_data() { faktorZeilen({{"Faktor 1", 1.0}, {"Faktor 1,35", 1.35}}); }
    void kopieAufGanzenPixeln() {
        QFETCH(double, faktor);
        inhalt->setBildlader([](TSeite, QSize mindestens) {
            QImage schach(mindestens, QImage::Format_RGB32);
            for (int y = 0; y < schach.height(); ++y) {
                for (int x = 0; x < schach.width(); ++x) {
                    schach.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                }
            }
            return schach;
        });
        zoomen(faktor);
        const QImage bild = malen().convertToFormat(QImage::Format_RGB32);
        const qreal pv = bild.devicePixelRatio();
        const auto schwarzOderWeiss = [](QRgb p) { return p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255); };
        for (TBild b : alleBilder) {
            const QRectF r = QRectF(skaliert(bildRechteck(b), faktor));
            const QRect innen(QPoint(qCeil(r.left() * pv) + 1, qCeil(r.top() * pv) + 1),
                              QPoint(qFloor(r.right() * pv) - 1, qFloor(r.bottom() * pv) - 1));
            int abweichend = 0;
            for (int y = innen.top(); y < innen.bottom(); ++y) {
                for (int x = innen.left(); x < innen.right(); ++x) {
                    const QRgb p = bild.pixel(x, y);
                    abweichend +=
                        !schwarzOderWeiss(p) || p == bild.pixel(x + 1, y) || p == bild.pixel(x, y + 1);
                }
            }
            const QByteArray wo = QByteArray(daten(b).name.data()) + ": " + QByteArray::number(abweichend) +
                                  " pixels not copied one to one";
            QVERIFY2(abweichend == 0, wo.constData());
        }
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

    // The tests' fixed photograph (festesBild) stands for its end, whatever its size, and the loader it
    // wraps is asked only for the other end; a null one leaves its end blank and the other shown.
    void festesBildStattLader() {
        const auto sonst = [this](TSeite seite, QSize mindestens) { return laden(seite, mindestens); };
        QImage gruen(30, 30, QImage::Format_RGB32);
        gruen.fill(Qt::green);
        inhalt->setBildlader(konzertina::test::festesBild(TSeite::Links, gruen, sonst));
        QImage bild = malen();
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzLiDr, 0.5)), QColor(Qt::green));
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzLiZu, 0.9)), QColor(Qt::green));
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzReDr, 0.9)), QColor(Qt::blue));

        inhalt->setBildlader(konzertina::test::festesBild(TSeite::Links, QImage(), sonst));
        bild = malen();
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzLiDr, 0.5)), hintergrund);
        QCOMPARE(farbeBei(bild, imBild(TBild::KonzReDr, 0.9)), QColor(Qt::blue));
        // The new loader decodes the other end anew.
        const std::vector<Anfrage> erwartet{{TSeite::Rechts, geraetePixel(1.0)},
                                            {TSeite::Rechts, geraetePixel(1.0)}};
        QVERIFY(bisherigeAnfragen() == erwartet);
    }
};

QTEST_MAIN(InhaltTest)
#include "inhalt_test.moc"
