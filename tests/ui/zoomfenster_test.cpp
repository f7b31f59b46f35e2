// SPDX-License-Identifier: GPL-3.0-or-later
// A window opened maximised for the size it is expected to get: laid out for that size alone when the
// expectation holds, for the size it really gets before its first paint when it does not, and for its
// normal bounds once un-maximised. A window whose layout waits for its first paint has it by then. The
// offscreen platform maximises a window to its screen's work area, as a window manager would. (It does not
// maximise again a window shown again, as a window manager does: that case is the desktop tests'.)

#include "ansicht.h"
#include "hilfen.h"
#include "zoomfenster.h"

#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <optional>

using namespace konzertina;

namespace {

const QRect belegt(0, 0, 400, 300);
const QRect normal(40, 30, 500, 380);

// The place and size of a maximised window's own area: the work area less the frame the platform gives
// a window, as the program asks a window manager for it.
QRect maximiert() {
    QWidget probe;
    probe.winId();
    return QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved(
        probe.windowHandle()->frameMargins());
}

// Records the views it is laid out for, and the view laid out when its frame first paints.
class Probefenster final : public TZoomFenster {
public:
    Probefenster(const std::optional<QRect>& geometrie, Anordnung anordnung)
        : TZoomFenster(belegt, geometrie, anordnung) {
        auto* rahmen = new QWidget;
        rahmen->installEventFilter(this);
        setWidget(rahmen);
        anordnen(ersteAnsicht());
    }

    QList<Ansicht> angewandt;
    std::optional<Ansicht> beimErstenMalen; // what was laid out then; nothing if nothing was

    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (objekt == widget() && event->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            beimErstenMalen = angewandt.isEmpty() ? std::nullopt : std::optional(angewandt.back());
        }
        return TZoomFenster::eventFilter(objekt, event);
    }
    bool gemalt() const { return gemalt_; }

protected:
    void ansichtAnwenden(const Ansicht& ansicht) override { angewandt.append(ansicht); }

private:
    bool gemalt_ = false;
};

} // namespace

class ZoomFensterTest : public test::FensterTest {
    Q_OBJECT

private Q_SLOTS:
    void maximiertErwartet_data() {
        QTest::addColumn<QMargins>("daneben"); // how far the expected size falls short of the real one
        QTest::addColumn<bool>("aufschieben");
        QTest::addColumn<bool>("maximieren"); // false: as a window manager that leaves it at its bounds
        QTest::newRow("getroffen") << QMargins() << false << true;
        QTest::newRow("zu klein") << QMargins(0, 20, 30, 0) << false << true;
        QTest::newRow("zu gross, am Rand") << QMargins(-10, -15, 0, 0) << false << true;
        QTest::newRow("nicht maximiert") << QMargins() << false << false;
        QTest::newRow("getroffen, Anordnung beim Malen") << QMargins() << true << true;
        QTest::newRow("zu klein, Anordnung beim Malen") << QMargins(0, 20, 30, 0) << true << true;
        QTest::newRow("nicht maximiert, Anordnung beim Malen") << QMargins() << true << false;
    }
    void maximiertErwartet() {
        QFETCH(QMargins, daneben);
        QFETCH(bool, aufschieben);
        QFETCH(bool, maximieren);
        if (stapeltDerCompositor()) {
            QSKIP("the compositor alone knows the work area");
        }
        const QRect erwartet = maximiert();
        Probefenster fenster(erwartet.marginsRemoved(daneben), aufschieben
                                                                   ? TZoomFenster::Anordnung::vorDemMalen
                                                                   : TZoomFenster::Anordnung::sofort);
        const test::VerbergenAmEnde verbergen{&fenster};
        fenster.maximiertOeffnen(normal);
        if (!maximieren) {
            fenster.setWindowState(Qt::WindowNoState);
        }
        QCOMPARE(fenster.angewandt.size(), aufschieben ? 0 : 1);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(fenster.gemalt());
        QVERIFY(fenster.beimErstenMalen.has_value());
        const Ansicht klein = ansichtFuer(belegt, normal.size());
        if (!maximieren) {
            QCOMPARE(fenster.size(), normal.size());
            QCOMPARE(*fenster.beimErstenMalen, klein);
            QCOMPARE(fenster.ansicht(), klein);
            return;
        }
        QCOMPARE(fenster.geometry(), erwartet);

        const Ansicht echt = ansichtFuer(belegt, fenster.maximumViewportSize());
        QCOMPARE(fenster.ansicht(), echt);
        QCOMPARE(*fenster.beimErstenMalen, echt);
        // Never laid out for the normal bounds it was shown with, and only once where the size was right.
        QVERIFY(!fenster.angewandt.contains(klein));
        QCOMPARE(fenster.angewandt.size(), daneben.isNull() ? 1 : 2);
        QVERIFY(!fenster.horizontalScrollBar()->isVisible());
        QVERIFY(!fenster.verticalScrollBar()->isVisible());

        fenster.showNormal();
        QTRY_COMPARE(fenster.size(), normal.size());
        QTRY_COMPARE(fenster.angewandt.back(), klein);
        QCOMPARE(fenster.ansicht(), klein);
    }
};

QTEST_MAIN(ZoomFensterTest)
#include "zoomfenster_test.moc"
