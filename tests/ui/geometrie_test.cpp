// SPDX-License-Identifier: GPL-3.0-or-later
// What the layout occupies, zooming of rectangles, where the drop of the root label lands, button
// mnemonics, the contrast of two colours and the band along a frame's edge: plain functions, no window.

#include "anordnung.h"
#include "ansicht.h"
#include "band.h"
#include "farben.h"
#include "kuerzel.h"
#include "treffer.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(std::optional<konzertina::TGrundton>)

using namespace konzertina;

class GeometrieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the main window's content occupies: from the pictures' left edge to the backing behind
    // "Hilfe &?" and "&Beenden", from the pictures' top to the greeting label's bottom.
    void belegterBereich() {
        QCOMPARE(konzertina::hauptfensterBelegt(), QRect(QPoint(48, 16), QPoint(788, 537)));
    }

    void grundtonZiel_data() {
        QTest::addColumn<QPointF>("punkt");
        QTest::addColumn<std::optional<TGrundton>>("grundton");
        const std::optional<TGrundton> keiner;

        // Row 0 (C) spans y 465 to 484, row 1 (C sharp) 445 to 464, all rows x 592 to 641.
        QTest::newRow("C, Mitte") << QPointF(617, 475) << std::optional(TGrundton::C);
        QTest::newRow("C, linke obere Ecke") << QPointF(592, 465) << std::optional(TGrundton::C);
        QTest::newRow("C, rechte untere Ecke") << QPointF(641.9, 484.9) << std::optional(TGrundton::C);
        QTest::newRow("Cis, unterste Zeile") << QPointF(600, 464.9) << std::optional(TGrundton::Cis);
        QTest::newRow("Dis") << QPointF(600, 410) << std::optional(TGrundton::Dis);
        QTest::newRow("Gis") << QPointF(600, 310) << std::optional(TGrundton::Gis);
        QTest::newRow("H, oberste Zeile") << QPointF(600, 245) << std::optional(TGrundton::H);
        QTest::newRow("hohes C") << QPointF(600, 244.9) << keiner;
        QTest::newRow("hohes Ais") << QPointF(600, 30) << keiner;
        QTest::newRow("unter dem tiefen C") << QPointF(600, 485) << keiner;
        QTest::newRow("links der Spalte") << QPointF(591.9, 475) << keiner;
        QTest::newRow("rechts der Spalte") << QPointF(642, 475) << keiner;
        QTest::newRow("Spaltenmarker") << QPointF(570, 475) << keiner;
        QTest::newRow("Bild") << QPointF(120, 180) << keiner;
    }
    void grundtonZiel() {
        QFETCH(QPointF, punkt);
        QFETCH(std::optional<TGrundton>, grundton);
        QCOMPARE(grundtonZielBei(punkt), grundton);
    }

    void skaliert_data() {
        QTest::addColumn<QRect>("rechteck");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QRect>("erwartet");
        QTest::newRow("Faktor 1") << QRect(592, 465, 50, 20) << 1.0 << QRect(592, 465, 50, 20);
        QTest::newRow("Faktor 2") << QRect(592, 465, 50, 20) << 2.0 << QRect(1184, 930, 100, 40);
        QTest::newRow("Kanten einzeln gerundet") << QRect(1, 1, 1, 1) << 1.5 << QRect(2, 2, 1, 1);
    }
    void skaliert() {
        QFETCH(QRect, rechteck);
        QFETCH(double, faktor);
        QFETCH(QRect, erwartet);
        QCOMPARE(konzertina::skaliert(rechteck, faktor), erwartet);
    }

    // A hundredth of the window's length, never under four pixels.
    void mindestRand_data() {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("rand");
        QTest::newRow("nichts") << 0 << 4;
        QTest::newRow("klein") << 420 << 4;
        QTest::newRow("800") << 800 << 8;
        QTest::newRow("1080") << 1080 << 11;
        QTest::newRow("1920") << 1920 << 19;
    }
    void mindestRand() {
        QFETCH(int, laenge);
        QFETCH(int, rand);
        QCOMPARE(konzertina::mindestRand(laenge), rand);
    }

    // The occupied area with its margins fits the window at the largest zoom; a window too small for it
    // at zoom 1 gets it at zoom 1. The layout's rectangles land inside the shown frame, a margin from its
    // edges.
    void ansichtFuer_data() {
        QTest::addColumn<QRect>("belegt");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<double>("faktor");
        const QRect haupt = konzertina::hauptfensterBelegt();
        const QRect hilfe = konzertina::hilfefensterBelegt();
        QTest::newRow("Hauptfenster, zu klein") << haupt << QSize(700, 500) << 1.0;
        QTest::newRow("Hauptfenster, 1920 x 1080, Höhe begrenzt")
            << haupt << QSize(1920, 1080) << (1080.0 - 2 * 11) / haupt.height();
        QTest::newRow("Hauptfenster, 1280 x 1024, Breite begrenzt")
            << haupt << QSize(1280, 1024) << (1280.0 - 2 * 13) / haupt.width();
        QTest::newRow("Hilfe, 1920 x 1080")
            << hilfe << QSize(1920, 1080) << (1080.0 - 2 * 11) / hilfe.height();
        QTest::newRow("Hilfe, normal") << hilfe << QSize(544, 375) << 1.0;
        QTest::newRow("genau mit Rand") << QRect(10, 20, 100, 50) << QSize(108, 58) << 1.0;
        QTest::newRow("doppelt mit Rand") << QRect(10, 20, 100, 50) << QSize(208, 108) << 2.0;
    }
    void ansichtFuer() {
        QFETCH(QRect, belegt);
        QFETCH(QSize, flaeche);
        QFETCH(double, faktor);
        const Ansicht a = konzertina::ansichtFuer(belegt, flaeche);
        QVERIFY(std::abs(a.faktor - faktor) < 1e-9);
        const QRect gezeigt = a.abbilden(belegt);
        const QSize rand(konzertina::mindestRand(flaeche.width()), konzertina::mindestRand(flaeche.height()));
        QCOMPARE(gezeigt.topLeft(), QPoint(rand.width(), rand.height()));
        QVERIFY(gezeigt.right() < a.groesse.width() - rand.width() + 1);
        QVERIFY(gezeigt.bottom() < a.groesse.height() - rand.height() + 1);
        if (faktor > 1.0) {
            QVERIFY(a.groesse.width() <= flaeche.width() && a.groesse.height() <= flaeche.height());
        }
        // And back: a point of the shown frame lands where it was in the layout.
        const QPointF punkt(belegt.x() + 7.25, belegt.y() + 3.5);
        const QPointF zurueck = a.zurueck(QPointF(a.versatz) + punkt * a.faktor);
        QVERIFY(std::abs(zurueck.x() - punkt.x()) < 1e-9 && std::abs(zurueck.y() - punkt.y()) < 1e-9);
    }

    // Rows that touch at factor 1 still touch when zoomed, so no gap opens in the note column.
    void skaliertLaesstKeineLuecke() {
        for (double faktor : {1.25, 1.37, 1.5, 2.2}) {
            for (int zeile = 0; zeile + 1 < anzahlZeilen; ++zeile) {
                const QRect unten = konzertina::skaliert(zeilenRechteck(zeile), faktor);
                const QRect oben = konzertina::skaliert(zeilenRechteck(zeile + 1), faktor);
                QCOMPARE(oben.y() + oben.height(), unten.y());
            }
        }
    }

    void kuerzel_data() {
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("trifft");
        QTest::newRow("klein") << QStringLiteral("&Beenden") << QStringLiteral("b") << true;
        QTest::newRow("groß") << QStringLiteral("&Beenden") << QStringLiteral("B") << true;
        QTest::newRow("Umlaut") << QStringLiteral("&Löschen") << QStringLiteral("L") << true;
        QTest::newRow("Satzzeichen") << QStringLiteral("Hilfe &?") << QStringLiteral("?") << true;
        QTest::newRow("anderer Buchstabe") << QStringLiteral("&Beenden") << QStringLiteral("e") << false;
        QTest::newRow("zwei Zeichen") << QStringLiteral("&Beenden") << QStringLiteral("bb") << false;
        QTest::newRow("nichts getippt") << QStringLiteral("&Beenden") << QString() << false;
        QTest::newRow("ohne Kürzel") << QStringLiteral("F#") << QStringLiteral("f") << false;
        QTest::newRow("doppeltes Und") << QStringLiteral("A&&B") << QStringLiteral("b") << false;
        QTest::newRow("Kürzel nach &&") << QStringLiteral("A&&&B") << QStringLiteral("b") << true;
    }
    void kuerzel() {
        QFETCH(QString, beschriftung);
        QFETCH(QString, getippt);
        QFETCH(bool, trifft);
        QCOMPARE(trifftKuerzel(getippt, beschriftung), trifft);
    }

    // The contrast ratio against the figures WCAG's contrast checkers give: either order, equal colours, and
    // greys and hues near the thresholds the program's colours are chosen by. The colour tests read the
    // program's colours with this function, so a fault in it shows here.
    void kontrastWerte_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("verhaeltnis");
        const QColor weiss(Qt::white);
        QTest::newRow("schwarz auf weiß") << QColor(Qt::black) << weiss << 21.0;
        QTest::newRow("weiß auf schwarz") << weiss << QColor(Qt::black) << 21.0;
        QTest::newRow("gleiche Farben") << QColor(0x80, 0x00, 0x00) << QColor(0x80, 0x00, 0x00) << 1.0;
        QTest::newRow("#767676 auf weiß") << QColor(0x76, 0x76, 0x76) << weiss << 4.54;
        QTest::newRow("#949494 auf weiß") << QColor(0x94, 0x94, 0x94) << weiss << 3.03;
        QTest::newRow("rot auf weiß") << QColor(Qt::red) << weiss << 4.00;
        QTest::newRow("blau auf weiß") << QColor(Qt::blue) << weiss << 8.59;
    }
    void kontrastWerte() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, verhaeltnis);
        const double k = kontrast(a, b);
        QVERIFY2(std::abs(k - verhaeltnis) < 0.005, qPrintable(QStringLiteral("%1:1").arg(k)));
    }

    // The band covers exactly the pixels less than its width from the rectangle's edge, the whole
    // rectangle where it is that wide, and nothing outside the rectangle.
    void band_data() {
        QTest::addColumn<QRect>("rechteck");
        QTest::addColumn<int>("breite");
        QTest::newRow("schmal") << QRect(2, 3, 9, 7) << 1;
        QTest::newRow("breit") << QRect(2, 3, 9, 7) << 3;
        QTest::newRow("so breit wie die halbe Höhe") << QRect(1, 1, 10, 6) << 3;
        QTest::newRow("breiter als das Rechteck") << QRect(1, 1, 5, 4) << 4;
        QTest::newRow("keine Breite") << QRect(1, 1, 5, 4) << 0;
    }
    void band() {
        QFETCH(QRect, rechteck);
        QFETCH(int, breite);
        QImage bild(14, 12, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            bandZeichnen(p, rechteck, breite, Qt::black);
        }
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const int vomRand = std::min(
                    {x - rechteck.left(), rechteck.right() - x, y - rechteck.top(), rechteck.bottom() - y});
                const bool imBand = vomRand >= 0 && vomRand < breite;
                QVERIFY2((bild.pixelColor(x, y) == QColor(Qt::black)) == imBand,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(GeometrieTest)
#include "geometrie_test.moc"
