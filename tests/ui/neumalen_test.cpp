// SPDX-License-Identifier: GPL-3.0-or-later

// Repainting only what changed, read from the paint events of the window's frame: a note switch repaints
// the markers it switched and nothing else, a bar move the strip the bar uncovers and the markers that
// followed it, and clearing the four pictures with the column markers, never the whole window.

#include "KnopfNeu.h"
#include "anordnung.h"
#include "hilfen.h"
#include "inhalt.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "texte.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>

using namespace konzertina;

namespace {

// Every region the frame is asked to paint, in the frame's coordinates.
class Malbereiche final : public QObject {
public:
    explicit Malbereiche(QWidget& rahmen) : rahmen_(rahmen) { rahmen.installEventFilter(this); }

    QRegion bereich;
    int malungen = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (objekt == &rahmen_ && event->type() == QEvent::Paint) {
            bereich += static_cast<QPaintEvent*>(event)->region();
            ++malungen;
        }
        return QObject::eventFilter(objekt, event);
    }

private:
    QWidget& rahmen_;
};

QString beschreiben(const QRegion& r) {
    QStringList teile;
    for (const QRect& q : r) {
        teile << QStringLiteral("%1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
    }
    return teile.join(QStringLiteral("; "));
}

} // namespace

class NeumalenTest : public konzertina::test::Hauptfenster {
    Q_OBJECT

    QWidget* rahmen() const { return form->findChild<TInhalt*>(); }

    // The markers lit now, as the window shows them.
    QSet<const TKnopfNeu*> leuchtend() const {
        QSet<const TKnopfNeu*> an;
        const auto knoepfe = rahmen()->findChildren<TKnopfNeu*>();
        for (const TKnopfNeu* k : knoepfe) {
            if (k->sehen()) {
                an.insert(k);
            }
        }
        return an;
    }

    QRegion geaenderteMarker(const QSet<const TKnopfNeu*>& vorher) const {
        QRegion r;
        const QSet<const TKnopfNeu*> nachher = leuchtend();
        for (const TKnopfNeu* k : (vorher - nachher) + (nachher - vorher)) {
            r += k->geometry();
        }
        return r;
    }

    // Lets every paint the change asked for happen, and waits until none is pending.
    static void ausmalen() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void tippen(char c) { QTest::keyClick(form->windowHandle(), c); }

private Q_SLOTS:
    // Large enough that the content is zoomed: the rectangles are not those of the layout.
    void init() { oeffnen(QSize(1280, 1024)); }
    void cleanup() { schliessen(); }

    void notenSchalten_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<char>("taste");
        QTest::newRow("D an") << QString() << 'd';
        QTest::newRow("D aus") << QStringLiteral("d") << 'd';
        QTest::newRow("G an, Marker überlappen") << QString() << 'g';
        QTest::newRow("Fis an, D bleibt") << QStringLiteral("d") << '#';
    }
    void notenSchalten() {
        QFETCH(QString, vorher);
        QFETCH(char, taste);
        for (QChar c : vorher) {
            tippen(c.toLatin1());
        }
        ausmalen();
        const QSet<const TKnopfNeu*> an = leuchtend();
        Malbereiche gemalt(*rahmen());
        tippen(taste);
        ausmalen();
        const QRegion soll = geaenderteMarker(an);
        QVERIFY(!soll.isEmpty());
        QVERIFY2(gemalt.bereich == soll,
                 qPrintable(QStringLiteral("painted %1, changed %2")
                                .arg(beschreiben(gemalt.bereich), beschreiben(soll))));
    }

    // The bar is moved as it is; the frame repaints only the strip it leaves, and the lit column marker
    // that moves into the bar's octave with it.
    void balkenRuecken_data() {
        QTest::addColumn<QString>("vorher");
        QTest::newRow("nichts an") << QString();
        QTest::newRow("D folgt") << QStringLiteral("d");
    }
    void balkenRuecken() {
        QFETCH(QString, vorher);
        for (QChar c : vorher) {
            tippen(c.toLatin1());
        }
        tippen('H');
        ausmalen();
        QWidget* balken = form->findChild<QWidget*>(QStringLiteral("Balken"));
        const QRect alt = balken->geometry();
        const QSet<const TKnopfNeu*> an = leuchtend();
        Malbereiche gemalt(*rahmen());
        QTest::keyClick(form->windowHandle(), 'D', Qt::ShiftModifier);
        ausmalen();
        const QRect neu = balken->geometry();
        QVERIFY(neu != alt);
        const QRegion soll = QRegion(alt).subtracted(neu) + geaenderteMarker(an);
        QVERIFY2(gemalt.bereich == soll,
                 qPrintable(QStringLiteral("painted %1, expected %2")
                                .arg(beschreiben(gemalt.bereich), beschreiben(soll))));
    }

    // Clearing repaints the four pictures, with every instrument marker on them, and the column markers;
    // where the push and pull panels lie over the pictures, they cover what is beneath.
    void loeschen() {
        tippen('d');
        tippen('g');
        ausmalen();
        Malbereiche gemalt(*rahmen());
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ResetButton")), Qt::LeftButton);
        ausmalen();
        QVERIFY(leuchtend().isEmpty());
        QRegion soll;
        for (TBild bild : alleBilder) {
            soll += form->ansicht().abbilden(bildRechteck(bild));
        }
        for (int i = 0; i < anzahlSpaltenMarker; ++i) {
            soll += form->findChild<QWidget*>(alsQString(marker(i).name))->geometry();
        }
        QRegion bedeckt;
        for (const char* panel : {"DruckPanel", "ZugPanel"}) {
            bedeckt += form->findChild<QWidget*>(QString::fromLatin1(panel))->geometry();
        }
        soll -= bedeckt;
        // The button's own look changes when it is pressed and let go.
        soll += form->findChild<QWidget*>(QStringLiteral("ResetButton"))->geometry();
        QVERIFY2(gemalt.bereich == soll, qPrintable(QStringLiteral("painted beyond: %1; not painted: %2")
                                                        .arg(beschreiben(gemalt.bereich - soll),
                                                             beschreiben(soll - gemalt.bereich))));
        QVERIFY(!(QRegion(rahmen()->rect()) - gemalt.bereich).isEmpty());
    }
};

QTEST_MAIN(NeumalenTest)
#include "neumalen_test.moc"
