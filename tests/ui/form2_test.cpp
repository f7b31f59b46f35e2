// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: shown by "Hilfe &?", hidden by "&zurück" or its close box, always the same window
// with the text where the reader left it; typing into it changes nothing.

#include "fensterverwalter.h"
#include "form1.h"
#include "form2.h"
#include "hilfen.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace konzertina;
using namespace Qt::StringLiterals;

class Form2Test : public konzertina::test::Hauptfenster {
    Q_OBJECT

    QPlainTextEdit* memo() const { return hilfe->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }
    // The program hides an open guide that is not in front before it shows it again.
    void hilfeKnopf() {
        QWidget* knopf = form->findChild<QWidget*>(QStringLiteral("HilfeButton"));
        QTest::mousePress(knopf, Qt::LeftButton);
        konzertina::test::ohneBildUnterwegs(hilfe.get(),
                                            [knopf] { QTest::mouseRelease(knopf, Qt::LeftButton); });
    }
    // Input that puts the guide away; the press of a click repaints the button first.
    void hilfeTaste(Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        konzertina::test::ohneBildUnterwegs(hilfe.get(),
                                            [&] { QTest::keyClick(hilfe->windowHandle(), taste, mods); });
    }

private Q_SLOTS:
    void init() {
        oeffnen(QSize(800, 600));
        // Hidden until asked for, so the size it opens at is the same as given before it was built.
        hilfe->resize(800, 600);
    }
    void cleanup() { schliessen(); }

    // The guide is read at length: its text and its button keep the face's full width, in which "rn" does
    // not run together into "m" ("Lernen", "Bildern").
    void schriftVoll() {
        hilfeKnopf();
        QVERIFY(QTest::qWaitForWindowActive(hilfe.get()));
        QVERIFY(!konzertina::test::istSchmal(memo()->font()));
        QVERIFY(
            !konzertina::test::istSchmal(hilfe->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->font()));
    }

    void zeigenVerbergenZeigen() {
        QVERIFY(!hilfe->isVisible());
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        QCOMPARE(QApplication::focusWidget(), memo());

        // At the help window's normal size the guide does not fit, and the window scrolls it.
        hilfe->resize(544, 375);
        // Scrolled to the bottom right, where "&zurück" is.
        QScrollBar* leiste = hilfe->verticalScrollBar();
        QTRY_VERIFY2(leiste->maximum() > 0, "the guide is taller than the window");
        leiste->setValue(leiste->maximum());
        hilfe->horizontalScrollBar()->setValue(hilfe->horizontalScrollBar()->maximum());
        const int stand = leiste->value();

        QWidget* zurueck = hilfe->findChild<QWidget*>(QStringLiteral("BitBtn1"));
        QTest::mousePress(zurueck, Qt::LeftButton);
        konzertina::test::ohneBildUnterwegs(hilfe.get(),
                                            [zurueck] { QTest::mouseRelease(zurueck, Qt::LeftButton); });
        QVERIFY(!hilfe->isVisible());
        QVERIFY(form->isVisible());

        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        QCOMPARE(leiste->value(), stand);

        // The close box hides the window too; the program goes on, and the same window comes back.
        bool geschlossen = false;
        konzertina::test::ohneBildUnterwegs(hilfe.get(), [&] { geschlossen = hilfe->close(); });
        QVERIFY(geschlossen);
        QVERIFY(!hilfe->isVisible());
        konzertina::test::nachVorn(form.get());
        QVERIFY(konzertina::test::wirdAktiv(form.get()));
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        QCOMPARE(leiste->value(), stand);
        int hilfeFenster = 0;
        const auto fenster = QApplication::topLevelWidgets();
        for (QWidget* w : fenster) {
            hilfeFenster += qobject_cast<TForm2*>(w) ? 1 : 0;
        }
        QCOMPARE(hilfeFenster, 1);
    }

    // While the help window is already open, "Hilfe &?" brings it to the front again.
    void hilfeKommtNachVorn() {
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        konzertina::test::nachVorn(form.get());
        QVERIFY(konzertina::test::wirdAktiv(form.get()));
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
    }

    // A minimised help window comes back as it was, maximised or not, with the text where the reader left
    // it, in front and with the keyboard; "?" on a button of the main window does what the button does.
    void minimiertZurueck_data() {
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<bool>("fragezeichen");
        QTest::newRow("maximiert, Knopf") << true << false;
        QTest::newRow("maximiert, Fragezeichen") << true << true;
        QTest::newRow("nicht maximiert, Knopf") << false << false;
    }
    void minimiertZurueck() {
        QFETCH(bool, maximiert);
        QFETCH(bool, fragezeichen);
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        if (maximiert) {
            hilfe->setWindowState(Qt::WindowMaximized);
            // Only the compositor knows the work area on Wayland: the window waits for the size it gives.
            if (stapeltDerCompositor()) {
                QTRY_VERIFY(hilfe->isMaximized() && hilfe->width() > 800 && hilfe->height() > 600);
            } else {
                QTRY_COMPARE(hilfe->frameGeometry(), hilfe->screen()->availableGeometry());
            }
        } else {
            // Small enough that the window scrolls the guide.
            hilfe->resize(544, 375);
            QTRY_COMPARE(hilfe->size(), QSize(544, 375));
        }
        const QRect geometrie = hilfe->geometry();
        // Where the reader is: the window's scroll position, and the text cursor half way down the guide.
        QScrollBar* leiste = hilfe->verticalScrollBar();
        QTRY_COMPARE(leiste->maximum() > 0, !maximiert);
        leiste->setValue(leiste->maximum() / 2);
        const int stand = leiste->value();
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(memo()->document()->characterCount() / 2);
        memo()->setTextCursor(cursor);
        const int position = memo()->textCursor().position();
        QVERIFY(position > 0);

        // What a window manager's minimise button does: the window keeps its maximised state beneath.
        hilfe->setWindowState(hilfe->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(hilfe->isMinimized());
        konzertina::test::nachVorn(form.get());
        QVERIFY(konzertina::test::wirdAktiv(form.get()));

        if (fragezeichen) {
            QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
            konzertina::test::ohneBildUnterwegs(hilfe.get(),
                                                [this] { QTest::keyClick(form->windowHandle(), '?'); });
        } else {
            hilfeKnopf();
        }
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        QTRY_VERIFY(!hilfe->isMinimized());
        QCOMPARE(hilfe->isMaximized(), maximiert);
        QCOMPARE(hilfe->geometry(), geometrie);
        QCOMPARE(leiste->value(), stand);
        QCOMPARE(memo()->textCursor().position(), position);
        QCOMPARE(QApplication::focusWidget(), memo());
    }

    void tippenAendertNichts() {
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        const QString text = memo()->toPlainText();
        const QRect balken = form->findChild<QWidget*>(QStringLiteral("Balken"))->geometry();
        for (char c : {'d', 'D', '#', '\'', 'x'}) {
            QTest::keyClick(hilfe->windowHandle(), c);
        }
        QTest::keyClick(hilfe->windowHandle(), Qt::Key_Return);
        QTest::keyClick(hilfe->windowHandle(), Qt::Key_Backspace);
        QCOMPARE(memo()->toPlainText(), text);
        QVERIFY(konzertina::test::leuchtende(*form).isEmpty());
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("Balken"))->geometry(), balken);
    }

    // Escape puts the guide away like "&zurück", wherever the focus is in it; the main window goes on.
    void escapeVerbirgt_data() {
        QTest::addColumn<QString>("fokus");
        QTest::newRow("Text") << QStringLiteral("Memo1");
        QTest::newRow("zurück") << QStringLiteral("BitBtn1");
    }
    void escapeVerbirgt() {
        QFETCH(QString, fokus);
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        hilfe->findChild<QWidget*>(fokus)->setFocus();
        hilfeTaste(Qt::Key_Escape);
        QVERIFY(!hilfe->isVisible());
        QVERIFY(form->isVisible());
        // With a modifier, Escape is not the plain key and leaves the window open.
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        hilfeTaste(Qt::Key_Escape, Qt::ControlModifier);
        QVERIFY(hilfe->isVisible());
    }

    // "&zurück" answers its plain letter while it has the focus, like the main window's buttons.
    void zurueckMitZ() {
        hilfeKnopf();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        hilfe->findChild<QWidget*>(QStringLiteral("BitBtn1"))->setFocus();
        konzertina::test::ohneBildUnterwegs(hilfe.get(),
                                            [this] { QTest::keyClick(hilfe->windowHandle(), 'Z'); });
        QVERIFY(!hilfe->isVisible());
    }

    // The guide's outline: its numbered parts and their sections in order, 41 lines, the last two empty.
    void gliederung() {
        const QTextDocument* dok = memo()->document();
        QCOMPARE(dok->blockCount(), 41);
        QVERIFY(dok->lastBlock().text().isEmpty());
        QVERIFY(dok->lastBlock().previous().text().isEmpty());
        const QString text = memo()->toPlainText();
        qsizetype bisher = -1;
        for (const char* ueberschrift : {"1. Hilfe beim Lernen der Töne", "a) Neu lernen", "b) Wiederholen",
                                         "2. Hilfe beim Finden eines Akkords (hier als Beispiel: D-Akkorde)",
                                         "Akkordbalken", "D-Dur", "d-Moll", "D7", "d7"}) {
            const qsizetype stelle = text.indexOf(QString::fromUtf8(ueberschrift));
            QVERIFY2(stelle > bisher, ueberschrift);
            bisher = stelle;
        }
    }

    // The guide names the keyboard's ways where it describes each task, for readers without a mouse.
    void tastaturwege_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("abschnitt"); // the heading the word stands under, before the next one
        const QString neu = u"a) Neu lernen"_s;
        const QString wiederholen = u"b) Wiederholen"_s;
        const QString akkord = u"2. Hilfe beim Finden eines Akkords"_s;
        QTest::newRow("Tab") << u"Tab"_s << neu;
        QTest::newRow("Leertaste") << u"Leertaste"_s << neu;
        QTest::newRow("Lage angesagt") << u"Bildschirmleser"_s << neu;
        QTest::newRow("F6") << u"F6"_s << wiederholen;
        QTest::newRow("Pfeiltasten") << u"Pfeiltasten"_s << wiederholen;
        QTest::newRow("Leertaste zeigt den Ton") << u"Leertaste"_s << wiederholen;
        QTest::newRow("Strg") << u"Strg + Pfeil"_s << akkord;
        QTest::newRow("Grundtöne ohne Buchstaben") << u"Cis, Dis, Gis und Ais"_s << akkord;
        QTest::newRow("fehlt") << u"„fehlt“"_s << akkord;
    }
    void tastaturwege() {
        QFETCH(QString, wort);
        QFETCH(QString, abschnitt);
        const QString text = memo()->toPlainText();
        const qsizetype anfang = text.indexOf(abschnitt);
        QVERIFY2(anfang >= 0, qPrintable(abschnitt));
        // The next heading: a line that starts with "N. " or, indented, with "x) ".
        static const QRegularExpression ueberschrift(uR"(\n(\d\. |   [a-z]\) ))"_s);
        const QRegularExpressionMatch naechste = ueberschrift.match(text, anfang + abschnitt.size());
        const qsizetype ende = naechste.hasMatch() ? naechste.capturedStart() : text.size();
        QVERIFY2(text.mid(anfang, ende - anfang).contains(wort), qPrintable(wort));
    }

    void beschriftungenPassen() { QCOMPARE(konzertina::test::zuGrosseBeschriftungen(*hilfe), QStringList()); }
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
