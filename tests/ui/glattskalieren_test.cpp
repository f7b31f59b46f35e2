// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' own smooth scaling looks as Qt's smooth QImage::scaled did: on both photographs, shrunk
// to less than half and a little, kept and enlarged, every pixel within a few steps of Qt's and on average
// within one; a plain area keeps its colour exactly, and small fixtures come out as averaging and
// interpolating say.

#include "bildquelle.h"
#include "glattskalieren.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace konzertina;

namespace {

// Qt's scaler rounds down and weighs with 8 bits where it interpolates; ours rounds to the nearest and
// weighs with 14 bits.
constexpr int hoechsteAbweichung = 4;
constexpr double mittlereAbweichung = 1.0;

struct Abweichung {
    int hoechste = 0;
    double mittlere = 0;
    QPoint wo;
};

// Channel by channel, over all pixels.
Abweichung vergleichen(const QImage& a, const QImage& b) {
    Abweichung ab;
    qint64 summe = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(za[x]) - qRed(zb[x])), std::abs(qGreen(za[x]) - qGreen(zb[x])),
                          std::abs(qBlue(za[x]) - qBlue(zb[x])), std::abs(qAlpha(za[x]) - qAlpha(zb[x]))});
            summe += std::abs(qRed(za[x]) - qRed(zb[x])) + std::abs(qGreen(za[x]) - qGreen(zb[x])) +
                     std::abs(qBlue(za[x]) - qBlue(zb[x]));
            if (d > ab.hoechste) {
                ab.hoechste = d;
                ab.wo = {x, y};
            }
        }
    }
    ab.mittlere = double(summe) / (3.0 * a.width() * a.height());
    return ab;
}

QImage grau(QSize groesse, const std::initializer_list<int>& werte) {
    QImage bild(groesse, QImage::Format_RGB32);
    auto wert = werte.begin();
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x, ++wert) {
            bild.setPixel(x, y, qRgb(*wert, *wert, *wert));
        }
    }
    return bild;
}

} // namespace

class GlattSkalierenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wieQtsGlaettung_data() {
        QTest::addColumn<int>("seite");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        const std::initializer_list<std::tuple<const char*, double, double>> groessen{
            {"ein Drittel", 1 / 3.0, 1 / 3.0},
            {"vier Fünftel", 0.8, 0.8},
            {"gleich groß", 1.0, 1.0},
            {"1,37-fach", 1.37, 1.37},
            {"dreifach", 3.0, 3.0},
            {"schmaler und höher", 0.7, 1.4},
            {"ein Bildpunkt mehr", 1.0019, 1.002}};
        for (TSeite seite : {TSeite::Links, TSeite::Rechts}) {
            for (const auto& [name, breite, hoehe] : groessen) {
                QTest::addRow("%s, %s", seite == TSeite::Links ? "links" : "rechts", name)
                    << int(seite) << breite << hoehe;
            }
        }
    }
    void wieQtsGlaettung() {
        QFETCH(int, seite);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        const QImage foto = bildLaden(TSeite(seite)).bild;
        QVERIFY(!foto.isNull());
        const QSize ziel(qRound(foto.width() * breite), qRound(foto.height() * hoehe));
        const QImage unseres = glattSkalieren(foto, ziel);
        const QImage qts = foto.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(unseres.size(), ziel);
        QCOMPARE(unseres.format(), QImage::Format_RGB32);
        const Abweichung ab = vergleichen(unseres, qts);
        qInfo("%d x %d: at most %d, on average %.3f steps off Qt's", ziel.width(), ziel.height(), ab.hoechste,
              ab.mittlere);
        QVERIFY2(ab.hoechste <= hoechsteAbweichung,
                 qPrintable(
                     QStringLiteral("%1 steps off at %2,%3").arg(ab.hoechste).arg(ab.wo.x()).arg(ab.wo.y())));
        QVERIFY2(ab.mittlere <= mittlereAbweichung, qPrintable(QString::number(ab.mittlere)));
    }

    // Weights that do not sum to exactly one would tint a plain area, or let its alpha fall below opaque.
    void flaecheBehaeltIhreFarbe() {
        const QColor farbe(0x12, 0xc4, 0x7f);
        QImage bild(97, 61, QImage::Format_RGB888);
        bild.fill(farbe);
        for (QSize ziel : {QSize(13, 7), QSize(96, 60), QSize(301, 177), QSize(1, 1), QSize(200, 20)}) {
            const QImage s = glattSkalieren(bild, ziel);
            for (int y = 0; y < ziel.height(); ++y) {
                for (int x = 0; x < ziel.width(); ++x) {
                    QCOMPARE(s.pixel(x, y), farbe.rgb());
                }
            }
        }
    }

    // Small cases worked out by hand: shrinking to less than half averages what a target pixel covers,
    // weighing a source pixel it covers in part by that part; otherwise pixel centres are interpolated
    // between, and the edge pixel repeats beyond them.
    void kleineFaelle_data() {
        QTest::addColumn<QImage>("quelle");
        QTest::addColumn<QImage>("erwartet");
        QTest::newRow("zwei zu einem") << grau({2, 1}, {0, 254}) << grau({1, 1}, {127});
        QTest::newRow("sieben zu drei")
            << grau({7, 1}, {0, 70, 140, 210, 140, 70, 0}) << grau({3, 1}, {50, 170, 50});
        QTest::newRow("drei zu zwei") << grau({3, 1}, {0, 90, 180}) << grau({2, 1}, {23, 158});
        QTest::newRow("zwei mal zwei zu einem") << grau({2, 2}, {0, 40, 80, 120}) << grau({1, 1}, {60});
        QTest::newRow("zwei zu vier") << grau({2, 1}, {0, 200}) << grau({4, 1}, {0, 50, 150, 200});
        QTest::newRow("einer zu drei mal zwei")
            << grau({1, 1}, {77}) << grau({3, 2}, {77, 77, 77, 77, 77, 77});
        QTest::newRow("senkrecht zwei zu vier") << grau({1, 2}, {100, 20}) << grau({1, 4}, {100, 80, 40, 20});
    }
    void kleineFaelle() {
        QFETCH(QImage, quelle);
        QFETCH(QImage, erwartet);
        QCOMPARE(glattSkalieren(quelle, erwartet.size()), erwartet);
    }

    // Transparency is kept premultiplied, as Qt's smooth scaling gives it.
    void durchsichtigBleibtVormultipliziert() {
        QImage bild(2, 1, QImage::Format_ARGB32);
        bild.setPixel(0, 0, qRgba(255, 0, 0, 255));
        bild.setPixel(1, 0, qRgba(0, 0, 255, 0));
        const QImage s = glattSkalieren(bild, {1, 1});
        QCOMPARE(s.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(s.pixelColor(0, 0), QColor(255, 0, 0, 128));
    }

    void nichtsAusNichts() {
        QVERIFY(glattSkalieren(QImage(), {10, 10}).isNull());
        QImage bild(4, 4, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(glattSkalieren(bild, {0, 10}).isNull());
    }
};

QTEST_MAIN(GlattSkalierenTest)
#include "glattskalieren_test.moc"
