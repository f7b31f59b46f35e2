// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end of the program: both windows open, the main window in front with the focus on
// "&Beenden", its first frame with the photographs in it; closing the main window ends the program even
// while the help window is open.

#include "anordnung.h"
#include "bildquelle.h"
#include "fensterverwalter.h"
#include "hilfen.h"
#include "inhalt.h"
#include "knopfkarte.h"
#include "programm.h"
#include "schriften.h"
#include "texte.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace konzertina;

namespace {

// The top-level windows in the order in which widgets first painted in them.
class GemalteFenster final : public QObject {
public:
    GemalteFenster() { QCoreApplication::instance()->installEventFilter(this); }

    QList<const QWidget*> fenster;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && objekt->isWidgetType()) {
            const QWidget* w = static_cast<QWidget*>(objekt)->window();
            if (!fenster.contains(w)) {
                fenster.append(w);
            }
        }
        return QObject::eventFilter(objekt, event);
    }
};

// The regions of one widget's paint events, in order.
class Malbereiche final : public QObject {
public:
    explicit Malbereiche(QWidget& widget) { widget.installEventFilter(this); }

    QList<QRegion> bereiche;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            bereiche.append(static_cast<QPaintEvent*>(event)->region());
        }
        return QObject::eventFilter(objekt, event);
    }
};

bool fastGleich(QRgb a, QRgb b) {
    constexpr int spiel = 3;
    return std::abs(qRed(a) - qRed(b)) <= spiel && std::abs(qGreen(a) - qGreen(b)) <= spiel &&
           std::abs(qBlue(a) - qBlue(b)) <= spiel;
}

} // namespace

class ProgrammTest : public konzertina::test::FensterTest {
    Q_OBJECT

private Q_SLOTS:
    void start() {
        TProgramm programm;
        const test::VerbergenAmEnde verbergen{&programm.form1(), &programm.form2()};
        programm.starten();
        QVERIFY(test::wirdAktiv(&programm.form1()));
        QVERIFY(programm.form2().isVisible());
        QCOMPARE(QApplication::focusWidget(),
                 programm.form1().findChild<QWidget*>(QStringLiteral("BitBtn1")));
        // The icon follows the main window's first frame.
        QTRY_VERIFY(!programm.form1().windowIcon().isNull());
        QCOMPARE(programm.form2().windowIcon().cacheKey(), programm.form1().windowIcon().cacheKey());
        // Both fill the work area: where the program is told it, exactly; under a compositor, which alone
        // knows it, both are maximised alike and larger than designed.
        if (stapeltDerCompositor()) {
            QTRY_VERIFY(programm.form1().isMaximized() && programm.form2().isMaximized());
            QTRY_COMPARE(programm.form2().size(), programm.form1().size());
            QVERIFY(programm.form1().width() > hauptfensterNormal.width());
            return;
        }
        const QRect flaeche = programm.form1().screen()->availableGeometry();
        QCOMPARE(programm.form1().frameGeometry(), flaeche);
        QCOMPARE(programm.form2().frameGeometry(), flaeche);
    }

    // Un-maximised, each window takes its designed bounds: the frame's corner and the size it shows. A
    // Wayland compositor picks the place itself.
    void normaleGrenzen() {
        TProgramm programm;
        const test::VerbergenAmEnde verbergen{&programm.form1(), &programm.form2()};
        programm.starten();
        QVERIFY(test::wirdAktiv(&programm.form1()));
        for (QWidget* fenster :
             {static_cast<QWidget*>(&programm.form1()), static_cast<QWidget*>(&programm.form2())}) {
            QVERIFY(fenster->isMaximized());
            fenster->showNormal();
        }
        QTRY_COMPARE(programm.form1().size(), QSize(541, 456));
        QTRY_COMPARE(programm.form2().size(), QSize(544, 375));
        QVERIFY(!programm.form1().isMaximized());
        QVERIFY(!programm.form2().isMaximized());
        if (!stapeltDerCompositor()) {
            QCOMPARE(programm.form1().pos(), QPoint(232, 109));
            QCOMPARE(programm.form2().pos(), QPoint(203, 152));
        }
    }

    // Minimised with the button of Qt's own title bar (on Wayland where the compositor leaves title bars to
    // its clients: GNOME, Weston), a maximised window stays maximised: while it is minimised, so that the
    // compositor brings it back maximised, and shown again, the guide by "Hilfe ?", the main window as a
    // task bar would. The button sets the window's state to minimised alone, and Qt 6.4 asks the compositor
    // to un-maximise the window before it minimises it.
    void titelleisteMinimiert_data() {
        QTest::addColumn<bool>("anleitung");
        QTest::newRow("Hauptfenster") << false;
        QTest::newRow("Gebrauchsanleitung") << true;
    }
    void titelleisteMinimiert() {
        QFETCH(bool, anleitung);
        TProgramm programm;
        const test::VerbergenAmEnde verbergen{&programm.form1(), &programm.form2()};
        programm.starten();
        QVERIFY(test::wirdAktiv(&programm.form1()));
        QTRY_VERIFY(programm.form1().isMaximized() && programm.form2().isMaximized());
        QTRY_COMPARE(programm.form2().size(), programm.form1().size());
        TZoomFenster& fenster = anleitung ? static_cast<TZoomFenster&>(programm.form2()) : programm.form1();
        TZoomFenster& anderes = anleitung ? static_cast<TZoomFenster&>(programm.form1()) : programm.form2();
        QWidget* hilfeKnopf = programm.form1().findChild<QWidget*>(QStringLiteral("HilfeButton"));
        const auto hilfeKlicken = [&] {
            QTest::mousePress(hilfeKnopf, Qt::LeftButton);
            test::ohneBildUnterwegs(&programm.form2(),
                                    [hilfeKnopf] { QTest::mouseRelease(hilfeKnopf, Qt::LeftButton); });
        };
        if (anleitung) {
            hilfeKlicken();
            QVERIFY(test::wirdAktiv(&programm.form2()));
        }

        // What the title bar's button does.
        fenster.windowHandle()->setWindowState(Qt::WindowMinimized);
        // A compositor answers in order: once the other window, shown again, is active, it has answered
        // the minimised one too.
        test::nachVorn(&anderes);
        QVERIFY(test::wirdAktiv(&anderes));
        // Maximised as the compositor has it: larger than designed, the layout zoomed to fit without scroll
        // bars. (Not necessarily as large as the other window: Weston's panel may take its place in the
        // work area meanwhile, and a minimised window keeps its size until it is configured again.)
        const auto maximiert = [&] {
            return fenster.isMaximized() && fenster.faktor() > 1 &&
                   !fenster.horizontalScrollBar()->isVisible() && !fenster.verticalScrollBar()->isVisible();
        };
        const auto stand = [&] {
            return QStringLiteral("state %1, size %2 x %3, zoom %4")
                .arg(int(fenster.windowState()))
                .arg(fenster.width())
                .arg(fenster.height())
                .arg(fenster.faktor());
        };
        QTRY_VERIFY2(maximiert(), qPrintable(stand()));

        if (anleitung) {
            hilfeKlicken();
        } else {
            fenster.setWindowState(fenster.windowState() & ~Qt::WindowMinimized);
            test::nachVorn(&fenster);
        }
        QVERIFY(test::wirdAktiv(&fenster));
        QTRY_VERIFY2(maximiert(), qPrintable(stand()));
    }

    // Both windows open at once, but the main window, which the user looks at, is painted first; the help
    // window behind it follows. Under a Wayland compositor a window is stacked on top when its first frame
    // arrives, so there the help window paints first and the main window lands in front.
    void hauptfensterZuerstGemalt() {
        GemalteFenster gemalt;
        TProgramm programm;
        const test::VerbergenAmEnde verbergen{&programm.form1(), &programm.form2()};
        programm.starten();
        QVERIFY(programm.form2().isVisible());
        QTRY_COMPARE(gemalt.fenster.size(), 2);
        const QWidget* zuerst =
            stapeltDerCompositor() ? static_cast<QWidget*>(&programm.form2()) : &programm.form1();
        QCOMPARE(gemalt.fenster.front(), zuerst);
        QVERIFY(test::wirdAktiv(&programm.form1()));
    }

    // The main window's first frame already shows the photographs, prepared while the windows were
    // built: where no later paint has touched a picture, the frame holds its pixels.
    void erstesBildZeigtDieBilder() {
        TProgramm programm;
        const test::VerbergenAmEnde verbergen{&programm.form1(), &programm.form2()};
        TForm1& form = programm.form1();
        auto* inhalt = form.findChild<TInhalt*>();
        const Malbereiche gemalt(*inhalt);
        programm.starten();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!gemalt.bereiche.isEmpty());
        if (stapeltDerCompositor()) {
            QSKIP("a Wayland client cannot read its windows back from the screen; the Wayland tests read the "
                  "compositor's screenshots");
        }
        const QImage bildschirm = form.screen()->grabWindow(form.winId()).toImage();
        const qreal pv = bildschirm.devicePixelRatio();
        for (TBild b : alleBilder) {
            const QRect ziel = form.ansicht().abbilden(bildRechteck(b));
            const QSize pixel(static_cast<int>(std::lround(ziel.width() * pv)),
                              static_cast<int>(std::lround(ziel.height() * pv)));
            const QImage erwartet = bildLaden(daten(b).seite, pixel)
                                        .bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY(!erwartet.isNull());
            int geprueft = 0;
            constexpr int raster = 8;
            for (int i = 1; i < raster; ++i) {
                for (int j = 1; j < raster; ++j) {
                    const QPoint imZiel(ziel.width() * i / raster, ziel.height() * j / raster);
                    const QPoint punkt = ziel.topLeft() + imZiel;
                    const bool nurZuerst =
                        gemalt.bereiche.front().contains(punkt) &&
                        std::none_of(gemalt.bereiche.begin() + 1, gemalt.bereiche.end(),
                                     [punkt](const QRegion& r) { return r.contains(punkt); });
                    if (inhalt->childAt(punkt) || !nurZuerst) {
                        continue;
                    }
                    const QPoint imFenster = (QPointF(inhalt->mapTo(&form, punkt)) * pv).toPoint();
                    const QPoint imBild = (QPointF(imZiel) * pv).toPoint();
                    QVERIFY2(fastGleich(bildschirm.pixel(imFenster), erwartet.pixel(imBild)),
                             qPrintable(QStringLiteral("%1 at %2,%3")
                                            .arg(alsQString(daten(b).name))
                                            .arg(imZiel.x())
                                            .arg(imZiel.y())));
                    ++geprueft;
                }
            }
            QVERIFY2(geprueft >= raster, qPrintable(alsQString(daten(b).name)));
        }
    }

    // The photographs are built into the program and decode at their full size.
    void bilderSindEingebaut() {
        for (TSeite seite : {TSeite::Links, TSeite::Rechts}) {
            const Bildquelle quelle = bildLaden(seite);
            QVERIFY2(quelle.fehler.isEmpty(), qPrintable(quelle.fehler));
            const Groesse g = quellGroesse(seite);
            QCOMPARE(quelle.bild.size(), QSize(g.breite, g.hoehe));
        }
    }

    // What Qt draws by itself (its menus, the guide's first empty document) takes the windows' face at full
    // width, at the size Qt chose, in points or in pixels.
    void eineSchrift_data() {
        QTest::addColumn<QFont>("vorgabe");
        QFont punkte(QStringLiteral("Sans Serif"));
        punkte.setPointSizeF(9.5);
        QFont pixel(QStringLiteral("Sans Serif"));
        pixel.setPixelSize(13);
        QTest::newRow("Punkte") << punkte;
        QTest::newRow("Pixel") << pixel;
    }
    void eineSchrift() {
        QFETCH(QFont, vorgabe);
        const QFont vorher = QApplication::font();
        QApplication::setFont(vorgabe);
        stilSetzen();
        const QFont schrift = QApplication::font();
        QApplication::setFont(vorher);

        QCOMPARE(QFontInfo(schrift).family(), QFontInfo(fensterSchrift()).family());
        QVERIFY(!konzertina::test::istSchmal(schrift));
        QCOMPARE(schrift.pointSizeF(), vorgabe.pointSizeF());
        QCOMPARE(schrift.pixelSize(), vorgabe.pixelSize());
    }

    // Qt's own context menu in the guide speaks German, its entries and the names of their keys alike.
    void qtTexteDeutsch_data() {
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("taste");
        QTest::newRow("Kopieren") << "&Copy"
                                  << "&Kopieren"
                                  << "Strg+C";
        QTest::newRow("Alles auswählen") << "Select All" << QStringLiteral("Alles auswählen") << "Strg+A";
    }
    void qtTexteDeutsch() {
        QFETCH(QString, englisch);
        QFETCH(QString, deutsch);
        QFETCH(QString, taste);
        konzertina::qtTexteDeutsch();
        TForm2 hilfe;
        auto* memo = hilfe.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        // Something to copy, so that the entry is the one the user sees enabled.
        memo->selectAll();
        const std::unique_ptr<QMenu> menue(memo->createStandardContextMenu());
        // Each entry as the menu shows it: its caption, a tab, the name of its key.
        QStringList eintraege;
        const auto aktionen = menue->actions();
        for (const QAction* a : aktionen) {
            eintraege << a->text();
        }
        const QString text = eintraege.join(QStringLiteral(" | "));
        QVERIFY2(eintraege.contains(deutsch + u'\t' + taste), qPrintable(text));
        QVERIFY2(!text.contains(englisch), qPrintable(text));
    }

    void endeMitDemHauptfenster() {
        TProgramm programm;
        const test::VerbergenAmEnde verbergen{&programm.form1(), &programm.form2()};
        programm.starten();
        QVERIFY(test::wirdAktiv(&programm.form1()));
        QVERIFY(programm.form2().isVisible());
        QTimer::singleShot(0, &programm.form1(), [&programm] {
            test::ohneBildUnterwegs(&programm.form1(), [&programm] { programm.form1().close(); });
        });
        // Should the program go on running, this ends the event loop with a failure code instead of hanging.
        QTimer::singleShot(10000, &programm.form2(), [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(ProgrammTest)
#include "programm_test.moc"
