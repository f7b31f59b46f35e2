// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end of the program: both windows open, the main window in front with the focus on
// "&Beenden"; closing the main window ends the program even while the help window is open.

#include "bildquelle.h"
#include "knopfkarte.h"
#include "programm.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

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

} // namespace

class ProgrammTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void start() {
        TProgramm programm;
        programm.starten();
        QVERIFY(QTest::qWaitForWindowActive(&programm.form1()));
        QVERIFY(programm.form2().isVisible());
        QCOMPARE(QApplication::focusWidget(),
                 programm.form1().findChild<QWidget*>(QStringLiteral("BitBtn1")));
        QVERIFY(!programm.form1().windowIcon().isNull());
        QCOMPARE(programm.form2().windowIcon().cacheKey(), programm.form1().windowIcon().cacheKey());
        // Both fill the work area.
        const QRect flaeche = programm.form1().screen()->availableGeometry();
        QCOMPARE(programm.form1().frameGeometry(), flaeche);
        QCOMPARE(programm.form2().frameGeometry(), flaeche);
    }

    // Un-maximised, each window takes its designed bounds: the frame's corner and the size it shows.
    void normaleGrenzen() {
        TProgramm programm;
        programm.starten();
        QVERIFY(QTest::qWaitForWindowActive(&programm.form1()));
        for (QWidget* fenster :
             {static_cast<QWidget*>(&programm.form1()), static_cast<QWidget*>(&programm.form2())}) {
            QVERIFY(fenster->isMaximized());
            fenster->showNormal();
        }
        QTRY_COMPARE(programm.form1().size(), QSize(541, 456));
        QCOMPARE(programm.form1().pos(), QPoint(232, 109));
        QTRY_COMPARE(programm.form2().size(), QSize(544, 375));
        QCOMPARE(programm.form2().pos(), QPoint(203, 152));
    }

    // Both windows open at once, but the main window, which the user looks at, is painted first; the help
    // window behind it follows.
    void hauptfensterZuerstGemalt() {
        GemalteFenster gemalt;
        TProgramm programm;
        programm.starten();
        QVERIFY(programm.form2().isVisible());
        QTRY_VERIFY(gemalt.fenster.contains(&programm.form2()));
        QCOMPARE(gemalt.fenster.front(), &programm.form1());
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

    void endeMitDemHauptfenster() {
        TProgramm programm;
        programm.starten();
        QVERIFY(QTest::qWaitForWindowActive(&programm.form1()));
        QVERIFY(programm.form2().isVisible());
        QTimer::singleShot(0, &programm.form1(), [&programm] { programm.form1().close(); });
        // Should the program go on running, this ends the event loop with a failure code instead of hanging.
        QTimer::singleShot(10000, &programm.form2(), [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(ProgrammTest)
#include "programm_test.moc"
