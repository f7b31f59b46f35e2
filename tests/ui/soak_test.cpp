// SPDX-License-Identifier: GPL-3.0-or-later
// A long, seeded run of random user events against the program's real windows: clicks anywhere in the
// content, typed characters from the whole printable range, drags of the root label that end anywhere and
// now and then see another mouse button clicked on the way, Escape, clearing and the help window. After
// every event each note is all dark, or all its instrument markers are lit with exactly one column marker,
// the one beside the bar; the bar stands at its start or on a root; the widgets show what the model holds;
// there is one help window. Quitting is a right answer to "&Beenden" and to "b" typed on a button: the run
// observes that request, checks it came from exactly those events, refuses it and carries on.
//
// KONZERTINA_SOAK_SEED and KONZERTINA_SOAK_EREIGNISSE replay or lengthen a run; Qt Test's time limit for
// the run grows with its length. KONZERTINA_SOAK_SPEICHER names a file that gets, every 10,000 events, the
// count, the resident size and the heap in use in KiB (bench/speicherverlauf.sh reads it).

#include "KnopfNeu.h"
#include "akkordbalken.h"
#include "anordnung.h"
#include "form2.h"
#include "invariante.h"
#include "programm.h"
#include "texte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <cmath>
#include <deque>
#include <limits>
#include <malloc.h>
#include <random>
#include <set>

using namespace konzertina;

namespace {

constexpr unsigned standardSaat = 20240611;
constexpr int standardAnzahl = 20000;
// Qt Test ends a test function that runs longer than QTEST_FUNCTION_TIMEOUT milliseconds, 300 s when it is
// not set. The run gets this much per event, several times what an event takes in the sanitizer build on a
// busy machine, and never less than Qt's default: the limit only stops a hang.
constexpr qint64 grenzeJeEreignis = 10;
constexpr qint64 qtGrenze = 300000;
// Shown with a failure: the events that led to it.
constexpr std::size_t verlaufLaenge = 25;
// How often the window's pixels are compared with the markers' flags; reading them back is the slow part.
constexpr int pixelAlle = 50;
constexpr double leuchtSchwelle = 0.4;
constexpr double dunkelSchwelle = 0.1;

// How often the memory log gets a line.
constexpr int speicherAlle = 10000;

enum class Art { Klick, Tippen, TippenInHilfe, Ziehen, Escape, Loeschen, Hilfe, HilfeZu };

// How often each kind of event comes, out of the sum.
constexpr std::array<std::pair<Art, int>, 8> gewichte{{
    {Art::Klick, 30},
    {Art::Tippen, 35},
    {Art::TippenInHilfe, 5},
    {Art::Ziehen, 16},
    {Art::Escape, 4},
    {Art::Loeschen, 4},
    {Art::Hilfe, 3},
    {Art::HilfeZu, 3},
}};

// Printable characters beyond ASCII that a German keyboard types.
const QString weitereZeichen = QStringLiteral(u"äöüÄÖÜß§°´€µ²³");

unsigned ausUmgebung(const char* name, unsigned sonst) {
    bool ok = false;
    const unsigned wert = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? wert : sonst;
}

int ereignisAnzahl() {
    return int(std::min<unsigned>(ausUmgebung("KONZERTINA_SOAK_EREIGNISSE", standardAnzahl),
                                  std::numeric_limits<int>::max()));
}

// The resident size from the kernel's account of the process, in KiB; 0 where it cannot be read.
long residentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:")) {
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

// What the program holds on the heap, in KiB: blocks in use, whatever the allocator keeps for reuse.
long heapKib() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The offscreen platform cannot grab the mouse or keyboard and says so at every drag; and QTest remarks on
// every release outside the window, which the run does on purpose. Everything else is let through.
QtMessageHandler weiterreichen = nullptr;

void meldungFiltern(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")) ||
        text.contains(QStringLiteral("occurs outside target window"))) {
        return;
    }
    weiterreichen(typ, kontext, text);
}

// One event sent: what it was, whether it rightly asks the main window to close, and anything it saw go
// wrong on the way.
struct Ereignis {
    Ereignis(QString t, bool s = false, QString f = {})
        : text(std::move(t)), schliesst(s), fehler(std::move(f)) {}

    QString text;
    bool schliesst;
    QString fehler;
};

// Refuses every request to close the main window and counts it.
class SchliessenBeobachter final : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject* /*objekt*/, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        ++anzahl;
        event->ignore();
        return true;
    }
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

public:
    // Runs before Qt Test starts, which reads its time limit once, as the first test function begins. A
    // limit the caller set stays.
    static void initMain() {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
            return;
        }
        const qint64 grenze = std::max(qtGrenze, ereignisAnzahl() * grenzeJeEreignis);
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::min<qint64>(grenze, std::numeric_limits<int>::max())));
    }

private:
    std::unique_ptr<TProgramm> programm;
    SchliessenBeobachter schliessen;
    std::mt19937 zufall;
    std::array<TKnopfNeu*, anzahlMarker> knoepfe{};
    QWidget* inhalt = nullptr;
    QWidget* balken = nullptr;
    QWidget* grundTonLabel = nullptr;
    QAbstractButton* beenden = nullptr;
    QAbstractButton* loeschen = nullptr;
    QAbstractButton* hilfeKnopf = nullptr;
    QAbstractButton* zurueck = nullptr;
    QList<QWidget*> klickziele;
    bool balkenVerlassen = false;
    std::deque<QString> verlauf;

    TForm1& form1() { return programm->form1(); }
    TForm2& form2() { return programm->form2(); }

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    bool chance(int prozent) { return zahl(1, 100) <= prozent; }

    Art art() {
        int summe = 0;
        for (const auto& [a, g] : gewichte) {
            summe += g;
        }
        int wurf = zahl(1, summe);
        for (const auto& [a, g] : gewichte) {
            if ((wurf -= g) <= 0) {
                return a;
            }
        }
        return Art::Klick;
    }

    // A point of the main window: anywhere in the content, or inside one of its controls.
    QPoint punktIn(const QWidget* w) {
        return w->mapTo(&form1(), QPoint(zahl(0, w->width() - 1), zahl(0, w->height() - 1)));
    }
    QPoint irgendwo() {
        return chance(50) ? punktIn(inhalt) : punktIn(klickziele.at(zahl(0, int(klickziele.size()) - 1)));
    }
    // Where a drag may end: often on the note column, where drops land; sometimes outside the window.
    QPoint ablageOrt() {
        const int wahl = zahl(1, 10);
        if (wahl <= 5) {
            const QRect spalte = zeilenRechteck(zahl(0, anzahlZeilen - 1));
            return inhalt->mapTo(&form1(), form1().ansicht().abbilden(spalte).center());
        }
        if (wahl == 10) {
            return QPoint(form1().width() + zahl(1, 200), zahl(-50, form1().height()));
        }
        return irgendwo();
    }

    // A user's click on a window that is not in front brings it forward first.
    void vorn(QWidget& fenster) {
        if (!fenster.isActiveWindow()) {
            fenster.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
        }
    }

    QString zeichenText(QChar c) const { return c == u' ' ? QStringLiteral("space") : QString(c); }

    void tippen(QWindow* fenster, QChar c) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(fenster, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        }
    }

    QChar zufallsZeichen() {
        if (chance(90)) {
            return QChar(char16_t(zahl(0x20, 0x7E)));
        }
        return weitereZeichen.at(zahl(0, int(weitereZeichen.size()) - 1));
    }

    // A click on the main window; it rightly asks to close when "&Beenden" is what lies under the pointer
    // (it overlaps the edge of "Hilfe &?").
    Ereignis klick(QPoint p, Qt::MouseButton knopf) {
        vorn(form1());
        const QWidget* ziel = form1().childAt(p);
        QTest::mouseClick(form1().windowHandle(), knopf, {}, p);
        return {QStringLiteral("click %1 at %2,%3 on %4")
                    .arg(int(knopf))
                    .arg(p.x())
                    .arg(p.y())
                    .arg(ziel ? ziel->objectName() : QStringLiteral("nothing")),
                knopf == Qt::LeftButton && ziel == beenden};
    }

    Ereignis ereignis() {
        QWindow* fenster = form1().windowHandle();
        switch (art()) {
        case Art::Klick: {
            const int wahl = zahl(1, 20);
            const Qt::MouseButton knopf = wahl <= 17   ? Qt::LeftButton
                                          : wahl <= 19 ? Qt::RightButton
                                                       : Qt::MiddleButton;
            return klick(irgendwo(), knopf);
        }
        case Art::Tippen: {
            vorn(form1());
            const QChar c = zufallsZeichen();
            const QWidget* fokus = form1().focusWidget();
            const bool aufKnopf = qobject_cast<const QAbstractButton*>(fokus) && fokus->window() == &form1();
            const bool quittiert = (aufKnopf && (c == u'b' || c == u'B')) || (c == u' ' && fokus == beenden);
            tippen(fenster, c);
            return {QStringLiteral("type %1 on %2")
                        .arg(zeichenText(c), fokus ? fokus->objectName() : QStringLiteral("nothing")),
                    quittiert};
        }
        case Art::TippenInHilfe: {
            if (!form2().isVisible()) {
                return {QStringLiteral("(help closed, nothing typed into it)")};
            }
            vorn(form2());
            const Zustand vorher = form1().zustand();
            const QChar c = zufallsZeichen();
            tippen(form2().windowHandle(), c);
            const bool gleich =
                form1().zustand().sehen == vorher.sehen && form1().zustand().balkenOben == vorher.balkenOben;
            return {QStringLiteral("type %1 into the help window").arg(zeichenText(c)), false,
                    gleich ? QString() : QStringLiteral("typing into the help window changed the notes")};
        }
        case Art::Ziehen: {
            vorn(form1());
            const Qt::MouseButton knopf = chance(90) ? Qt::LeftButton : Qt::RightButton;
            QString text = QStringLiteral("drag %1 from the root label").arg(int(knopf));
            QTest::mousePress(fenster, knopf, {}, punktIn(grundTonLabel));
            for (int i = zahl(0, 3); i > 0; --i) {
                const QPoint p = ablageOrt();
                QTest::mouseMove(fenster, p);
                text += QStringLiteral(" via %1,%2").arg(p.x()).arg(p.y());
                if (chance(10)) {
                    const Qt::MouseButton anderer = chance(50) ? Qt::RightButton : Qt::MiddleButton;
                    QTest::mouseClick(fenster, anderer, {}, p);
                    text += QStringLiteral(" clicking %1").arg(int(anderer));
                }
            }
            if (chance(10)) {
                QTest::keyClick(fenster, Qt::Key_Escape);
                text += QStringLiteral(", Escape");
            }
            const QPoint ende = ablageOrt();
            QTest::mouseRelease(fenster, knopf, {}, ende);
            return {text + QStringLiteral(", released at %1,%2").arg(ende.x()).arg(ende.y())};
        }
        case Art::Escape:
            vorn(form1());
            QTest::keyClick(fenster, Qt::Key_Escape);
            return {QStringLiteral("Escape")};
        case Art::Loeschen:
            return klick(punktIn(loeschen), Qt::LeftButton);
        case Art::Hilfe:
            if (chance(50)) {
                return klick(punktIn(hilfeKnopf), Qt::LeftButton);
            }
            vorn(form1());
            tippen(fenster, u'?');
            return {QStringLiteral("type ? on %1")
                        .arg(form1().focusWidget() ? form1().focusWidget()->objectName()
                                                   : QStringLiteral("nothing"))};
        case Art::HilfeZu:
            if (!form2().isVisible()) {
                return {QStringLiteral("(help already closed)")};
            }
            vorn(form2());
            QTest::mouseClick(form2().windowHandle(), Qt::LeftButton, {},
                              zurueck->mapTo(&form2(), zurueck->rect().center()));
            return {QStringLiteral("click \"&zurück\"")};
        }
        return {QString()};
    }

    // ---- The invariant ----------------------------------------------------------------------------

    QString balkenStimmig(const Zustand& z) {
        balkenVerlassen = balkenVerlassen || z.balkenOben != balkenStartOben;
        if (balkenVerlassen && z.balkenOben == balkenStartOben) {
            return QStringLiteral("the bar went back to its start");
        }
        const QRect soll = form1().ansicht().abbilden(balkenRechteck(z.balkenOben));
        if (balken->geometry() != soll) {
            return QStringLiteral("the bar widget stands at %1,%2, the model says top %3")
                .arg(balken->x())
                .arg(balken->y())
                .arg(z.balkenOben);
        }
        return {};
    }

    QString widgetsStimmig(const Zustand& z) const {
        for (int i = 0; i < anzahlMarker; ++i) {
            const TKnopfNeu* k = knoepfe[std::size_t(i)];
            if (k->sehen() != z.istSichtbar(i)) {
                return QStringLiteral("%1 shows %2, the model says %3")
                    .arg(k->objectName())
                    .arg(k->sehen())
                    .arg(z.istSichtbar(i));
            }
            const QString tooltip = k->sehen() ? QString() : k->hinweis();
            if (k->toolTip() != tooltip) {
                return QStringLiteral("%1 offers the tooltip \"%2\" while %3")
                    .arg(k->objectName(), k->toolTip(),
                         k->sehen() ? QStringLiteral("lit") : QStringLiteral("dark"));
            }
        }
        return {};
    }

    QString fensterStimmig() {
        int hilfen = 0;
        int offeneHilfen = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TForm2*>(w) || w->windowTitle() == form2().windowTitle()) {
                ++hilfen;
                offeneHilfen += w->isVisible();
            }
        }
        if (hilfen != 1 || offeneHilfen > 1) {
            return QStringLiteral("%1 help windows, %2 of them open").arg(hilfen).arg(offeneHilfen);
        }
        if (!form1().isVisible()) {
            return QStringLiteral("the main window is gone");
        }
        if (QWidget::mouseGrabber() || QWidget::keyboardGrabber() || QGuiApplication::overrideCursor()) {
            return QStringLiteral("a drag did not end: the mouse, the keyboard or the cursor is still held");
        }
        return {};
    }

    // What the window's pixels show at each marker: a disc in its colour when lit, none when dark.
    QString pixelStimmig(const Zustand& z) {
        const QImage schirm =
            form1().screen()->grabWindow(form1().winId()).toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < anzahlMarker; ++i) {
            const TKnopfNeu* k = knoepfe[std::size_t(i)];
            const QPoint ecke = k->mapTo(&form1(), QPoint(0, 0));
            const QColor farbe(rotVon(k->farbe()), gruenVon(k->farbe()), blauVon(k->farbe()));
            const double mitte = k->width() / 2.0;
            const double radius = 0.7 * (k->width() - 1) / 2.0;
            int innen = 0;
            int farbig = 0;
            for (int y = 0; y < k->height(); ++y) {
                for (int x = 0; x < k->width(); ++x) {
                    if (std::hypot(x + 0.5 - mitte, y + 0.5 - mitte) <= radius) {
                        ++innen;
                        farbig += schirm.pixel(ecke + QPoint(x, y)) == farbe.rgb();
                    }
                }
            }
            const double anteil = double(farbig) / innen;
            if (z.istSichtbar(i) ? anteil < leuchtSchwelle : anteil > dunkelSchwelle) {
                return QStringLiteral("%1 is %2 but %3% of its disc is in its colour")
                    .arg(k->objectName(), z.istSichtbar(i) ? QStringLiteral("lit") : QStringLiteral("dark"))
                    .arg(qRound(anteil * 100));
            }
        }
        return {};
    }

    // The first thing found wrong after an event; empty when all holds.
    QString pruefen(const Ereignis& e, int schliessAnfragen, bool pixel) {
        const Zustand& z = form1().zustand();
        for (const QString& fehler : {e.fehler, QString::fromStdString(test::widerspruchIn(z)),
                                      balkenStimmig(z), widgetsStimmig(z), fensterStimmig()}) {
            if (!fehler.isEmpty()) {
                return fehler;
            }
        }
        if (schliessAnfragen != int(e.schliesst)) {
            return QStringLiteral("%1 requests to close the main window, expected %2")
                .arg(schliessAnfragen)
                .arg(int(e.schliesst));
        }
        return pixel ? pixelStimmig(z) : QString();
    }

    QString verlaufText() const {
        QString text;
        for (const QString& e : verlauf) {
            text += QStringLiteral("\n  ") + e;
        }
        return text;
    }

private Q_SLOTS:
    void initTestCase() {
        weiterreichen = qInstallMessageHandler(meldungFiltern);
        programm = std::make_unique<TProgramm>();
        programm->starten();
        QVERIFY(QTest::qWaitForWindowActive(&form1()));
        form1().installEventFilter(&schliessen);
        for (int i = 0; i < anzahlMarker; ++i) {
            const auto name = marker(i).name;
            knoepfe[std::size_t(i)] = form1().findChild<TKnopfNeu*>(alsQString(name));
            QVERIFY(knoepfe[std::size_t(i)]);
        }
        inhalt = form1().widget();
        balken = form1().findChild<QWidget*>(QStringLiteral("Balken"));
        grundTonLabel = form1().findChild<QWidget*>(QStringLiteral("GrundTonLabel"));
        beenden = form1().findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
        loeschen = form1().findChild<QAbstractButton*>(QStringLiteral("ResetButton"));
        hilfeKnopf = form1().findChild<QAbstractButton*>(QStringLiteral("HilfeButton"));
        zurueck = form2().findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
        QVERIFY(inhalt && balken && grundTonLabel && beenden && loeschen && hilfeKnopf && zurueck);
        // The pixel check reads every marker from the window, so the whole content must be in view.
        QVERIFY(form1().viewport()->rect().contains(inhalt->geometry()));
        for (QWidget* w : inhalt->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                qobject_cast<TKnopfNeu*>(w)) {
                klickziele << w;
            }
        }
    }
    void cleanupTestCase() {
        programm.reset();
        qInstallMessageHandler(weiterreichen);
    }

    void zufallsEreignisse() {
        const unsigned saat = ausUmgebung("KONZERTINA_SOAK_SEED", standardSaat);
        const int anzahl = ereignisAnzahl();
        zufall.seed(saat);
        int quittiert = 0;
        std::set<int> balkenPlaetze;
        int hilfeGeoeffnet = 0;
        QElapsedTimer uhr;
        uhr.start();
        // Only the offscreen platform reads back a window's own pixels; on an X server with no window
        // manager (bench/speicherverlauf.sh) the guide may lie over the main window.
        const bool pixelLesbar = QGuiApplication::platformName() == u"offscreen";
        QFile speicherDatei(qEnvironmentVariable("KONZERTINA_SOAK_SPEICHER"));
        QTextStream speicher;
        if (!speicherDatei.fileName().isEmpty()) {
            QVERIFY2(speicherDatei.open(QIODevice::WriteOnly | QIODevice::Truncate),
                     qPrintable(speicherDatei.errorString()));
            speicher.setDevice(&speicherDatei);
        }
        for (int n = 1; n <= anzahl; ++n) {
            const int vorher = schliessen.anzahl;
            const bool hilfeWarOffen = form2().isVisible();
            const Ereignis e = ereignis();
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(QStringLiteral("event %1 (seed %2): %3").arg(n).arg(saat).arg(e.text)));
            }
            verlauf.push_back(e.text);
            if (verlauf.size() > verlaufLaenge) {
                verlauf.pop_front();
            }
            quittiert += e.schliesst;
            balkenPlaetze.insert(form1().zustand().balkenOben);
            hilfeGeoeffnet += !hilfeWarOffen && form2().isVisible();

            if (speicher.device() && n % speicherAlle == 0) {
                speicher << n << ' ' << residentKib() << ' ' << heapKib() << Qt::endl;
            }
            const QString fehler = pruefen(e, schliessen.anzahl - vorher, pixelLesbar && n % pixelAlle == 0);
            if (!fehler.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("after event %1 (seed %2): %3\nthe last events:%4")
                                     .arg(n)
                                     .arg(saat)
                                     .arg(fehler, verlaufText())));
            }
        }
        qInfo(
            "%d events (seed %u) in %.1f s, Qt Test's limit %.0f s; %d rightly asked to quit, the bar stood "
            "at %d places, the help window opened %d times",
            anzahl, saat, uhr.elapsed() / 1000.0,
            qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") / 1000.0, quittiert,
            int(balkenPlaetze.size()), hilfeGeoeffnet);
        // A run that never reached these would leave their paths unchecked.
        QVERIFY2(quittiert > 0, "no event asked to quit");
        QCOMPARE(balkenPlaetze.size(), std::size_t(anzahlGrundtoene + 1)); // every root, and the start
        QVERIFY2(hilfeGeoeffnet > 0, "the help window never opened again after being closed");
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
