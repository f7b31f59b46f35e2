// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: which note each button switches and which root each drop sets, the drag of the root
// label and the mark of the row it would drop on, the keyboard, tooltips, repainting and the fit of every
// caption.

#include "KnopfNeu.h"
#include "anordnung.h"
#include "form1.h"
#include "form2.h"
#include "hilfen.h"
#include "inhalt.h"
#include "notenspalte.h"
#include "texte.h"
#include "treffer.h"
#include "ziehvorgang.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <functional>
#include <memory>

using namespace konzertina;
using namespace Qt::StringLiterals;
using konzertina::test::leuchtende;

namespace {

constexpr int balkenStart = balkenStartOben;

enum class Ende { AufZiel, Daneben, Escape, FensterWechsel, Verborgen };
// What lies over the low D: another program's window, or the program's own help window.
enum class Oben { Fremd, Hilfe };
enum class Rollleiste { Waagrecht, Senkrecht };

// A picture with detail in every pixel, so that any leftover of a marker shows.
QImage testbild() {
    QImage bild(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            bild.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
        }
    }
    return bild;
}

// The keys that reach a widget by propagation, no child having taken them.
class AnkommendeTasten final : public QObject {
public:
    explicit AnkommendeTasten(QWidget& widget) { widget.installEventFilter(this); }

    QList<QKeyCombination> tasten;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            tasten.append(static_cast<QKeyEvent*>(event)->keyCombination());
        }
        return QObject::eventFilter(objekt, event);
    }
};

} // namespace

Q_DECLARE_METATYPE(Ende)
Q_DECLARE_METATYPE(Oben)
Q_DECLARE_METATYPE(Rollleiste)

class Form1Test : public konzertina::test::Hauptfenster {
    Q_OBJECT

    QWidget* balken() const { return kind(QStringLiteral("Balken")); }
    QWidget* grundTonLabel() const { return kind(QStringLiteral("GrundTonLabel")); }
    QWidget* marke() const { return kind(QStringLiteral("Zielmarke")); }
    QWidget* zeile(int r) const { return kind(alsQString(notenSpalte[static_cast<std::size_t>(r)].control)); }
    // How the mark of a drag's target differs from marking row `r`, or from hiding for none (-1): marking
    // is covering the row's key or panel whole, and the middle of no other row. Empty where it does not.
    QString markeAbweichung(int r) const {
        const QWidget* zm = marke();
        if (!zm) {
            return QStringLiteral("no mark");
        }
        const QRect m = zm->geometry();
        const auto text = [](const QRect& q) {
            return QStringLiteral("%1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
        };
        if (r < 0) {
            return zm->isVisible() ? QStringLiteral("shown at ") + text(m) : QString();
        }
        if (!zm->isVisible()) {
            return QStringLiteral("hidden");
        }
        if (!m.contains(zeile(r)->geometry())) {
            return QStringLiteral("at %1, row %2 at %3").arg(text(m)).arg(r).arg(text(zeile(r)->geometry()));
        }
        for (int andere = 0; andere < anzahlZeilen; ++andere) {
            if (andere != r && m.contains(zeile(andere)->geometry().center())) {
                return QStringLiteral("at %1 covers row %2 too").arg(text(m)).arg(andere);
            }
        }
        return {};
    }
    // Where the bar is shown, back in the frame at zoom 1: the window is larger than the content.
    int balkenGezeigt() const {
        return static_cast<int>(std::lround(form->ansicht().zurueck(balken()->pos()).y()));
    }

    void klicken(const QString& name) {
        QWidget* w = kind(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void druecken(const QString& name) { kind<QAbstractButton>(name)->click(); }
    void tippen(const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        for (QChar c : text) {
            QTest::keyClick(form->windowHandle(), c.toLatin1(), mods);
        }
    }
    // What the screen shows of a widget's area: the window's backing store, not a fresh rendering. A
    // Wayland client cannot read the screen; the Wayland tests read the compositor's screenshots.
    QImage aufDemSchirm(const QWidget* w) const {
        const QPoint p = w->mapTo(form.get(), QPoint(0, 0));
        return form->screen()->grabWindow(form->winId(), p.x(), p.y(), w->width(), w->height()).toImage();
    }

private Q_SLOTS:
    void init() { oeffnen(QSize(900, 600)); }
    void cleanup() {
        schliessen();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Every row of the note column: the note its button switches, and the root a drop on it sets (the bar
    // stays at its start for rows that refuse the drop).
    void zeilen_data() {
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<QStringList>("klickLeuchtet");
        QTest::addColumn<int>("balkenNachAblage");
        struct Reihe {
            const char* steuerelement;
            const QStringList& klickLeuchtet;
            int balkenNachAblage;
        };
        const QStringList C{u"C_KnopfH"_s, u"C1_Knopf"_s, u"C2_Knopf"_s, u"C3_Knopf"_s,
                            u"C4_Knopf"_s, u"C5_Knopf"_s, u"C6_Knopf"_s};
        const QStringList D{u"D_KnopfH"_s, u"D1_Knopf"_s, u"D2_Knopf"_s, u"D3_Knopf"_s,
                            u"D4_Knopf"_s, u"D5_Knopf"_s, u"D6_Knopf"_s};
        const QStringList E{u"E_KnopfN"_s, u"E1_Knopf"_s, u"E2_Knopf"_s,
                            u"E3_Knopf"_s, u"E4_Knopf"_s, u"E5_Knopf"_s};
        const QStringList F{u"F_KnopfN"_s, u"F1_Knopf"_s, u"F2_Knopf"_s};
        const QStringList Fis{u"Fis_KnopfN"_s, u"Fis1_Knopf"_s, u"Fis2_Knopf"_s, u"Fis3_Knopf"_s};
        const QStringList G{u"G_KnopfN"_s, u"G1_Knopf"_s, u"G2_Knopf"_s, u"G3_Knopf"_s, u"G4_Knopf"_s,
                            u"G5_Knopf"_s, u"G6_Knopf"_s, u"G7_Knopf"_s, u"G8_Knopf"_s};
        const QStringList A{u"A_KnopfN"_s, u"A1_Knopf"_s, u"A2_Knopf"_s, u"A3_Knopf"_s, u"A4_Knopf"_s};
        const QStringList H{u"H_KnopfN"_s, u"H1_Knopf"_s, u"H2_Knopf"_s, u"H3_Knopf"_s,
                            u"H4_Knopf"_s, u"H5_Knopf"_s, u"H6_Knopf"_s};
        const QStringList nichts;
        const Reihe reihen[] = {{"C1_Button", C, 245},           {"Cis_Panel", nichts, 225},
                                {"D1_Button1", D, 205},          {"Dis_Panel", nichts, 185},
                                {"E1_Button", E, 165},           {"F1_Button", F, 145},
                                {"Fis1_Button", Fis, 125},       {"G1_Button", G, 105},
                                {"Panel1", nichts, 85},          {"A_Button", A, 65},
                                {"Ais_Panel", nichts, 45},       {"H1_Button", H, 25},
                                {"C2Button", C, balkenStart},    {"Panel3", nichts, balkenStart},
                                {"Button3", D, balkenStart},     {"Panel4", nichts, balkenStart},
                                {"Button4", E, balkenStart},     {"Button5", F, balkenStart},
                                {"Button6", Fis, balkenStart},   {"G2_Button", G, balkenStart},
                                {"Panel5", nichts, balkenStart}, {"Button8", A, balkenStart},
                                {"Panel6", nichts, balkenStart}};
        for (const Reihe& r : reihen) {
            QTest::newRow(r.steuerelement)
                << QString::fromUtf8(r.steuerelement) << r.klickLeuchtet << r.balkenNachAblage;
        }
    }
    void zeilen() {
        QFETCH(QString, steuerelement);
        QFETCH(QStringList, klickLeuchtet);
        QFETCH(int, balkenNachAblage);
        QWidget* ziel = kind(steuerelement);
        QVERIFY(ziel);

        klicken(steuerelement);
        QCOMPARE(leuchtende(*form), klickLeuchtet);
        if (!klickLeuchtet.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), ziel);
        }

        const bool nimmtAn = balkenNachAblage != balkenStart;
        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(ziel);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(),
                 nimmtAn ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        QTest::mouseRelease(ziel, Qt::LeftButton);
        QCOMPARE(balkenGezeigt(), balkenNachAblage);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Every end of a drag runs the bar's adjustment once, gives back the mouse, keyboard and cursor, and
    // leaves no row marked.
    void ziehenEndet_data() {
        QTest::addColumn<Ende>("ende");
        QTest::addColumn<int>("balkenOben");
        QTest::addColumn<QStringList>("leuchtet");
        const QStringList dHoch{u"D_KnopfH"_s, u"D1_Knopf"_s, u"D2_Knopf"_s, u"D3_Knopf"_s,
                                u"D4_Knopf"_s, u"D5_Knopf"_s, u"D6_Knopf"_s};
        QStringList dTief = dHoch;
        dTief.replace(0, QStringLiteral("D_KnopfN"));
        QTest::newRow("auf dem tiefen D abgelegt") << Ende::AufZiel << 205 << dTief;
        QTest::newRow("auf einem Bild losgelassen") << Ende::Daneben << balkenStart << dHoch;
        QTest::newRow("mit Escape abgebrochen") << Ende::Escape << balkenStart << dHoch;
        QTest::newRow("Fenster verlassen") << Ende::FensterWechsel << balkenStart << dHoch;
        QTest::newRow("Fenster verborgen") << Ende::Verborgen << balkenStart << dHoch;
    }
    void ziehenEndet() {
        QFETCH(Ende, ende);
        QFETCH(int, balkenOben);
        QFETCH(QStringList, leuchtet);
        klicken(QStringLiteral("D1_Button1"));
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        QVERIFY(ziehen);
        QSignalSpy beendet(ziehen, &TZiehvorgang::beendet);
        QWidget* tiefesD = kind(QStringLiteral("D1_Button1"));
        QWidget* bild = kind(QStringLiteral("G1_Knopf"));

        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QCOMPARE(QWidget::mouseGrabber(), grundTonLabel());
        QTest::mouseMove(tiefesD);
        QCOMPARE(markeAbweichung(2), QString());
        switch (ende) {
        case Ende::AufZiel:
            QTest::mouseRelease(tiefesD, Qt::LeftButton);
            break;
        case Ende::Daneben:
            QTest::mouseMove(bild);
            QTest::mouseRelease(bild, Qt::LeftButton);
            break;
        case Ende::Escape:
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
            QCOMPARE(beendet.count(), 1);
            // The button is still down; letting it go over the target after the cancel drops nothing.
            QTest::mouseRelease(tiefesD, Qt::LeftButton);
            break;
        case Ende::FensterWechsel:
            hilfe->show();
            hilfe->activateWindow();
            QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
            QTest::mouseRelease(tiefesD, Qt::LeftButton);
            break;
        case Ende::Verborgen:
            konzertina::test::ohneBildUnterwegs(form.get(), [this] { form->hide(); });
            QCOMPARE(beendet.count(), 1);
            // Shown again, the button still down: letting it go over the target drops nothing.
            form->show();
            QTest::mouseRelease(tiefesD, Qt::LeftButton);
            break;
        }
        QVERIFY(marke()->isHidden());
        QCOMPARE(beendet.count(), 1);
        QCOMPARE(balkenGezeigt(), balkenOben);
        QCOMPARE(leuchtende(*form), leuchtet);
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void rechteTasteZiehtNicht() {
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        QSignalSpy beendet(ziehen, &TZiehvorgang::beendet);
        QWidget* tiefesD = kind(QStringLiteral("D1_Button1"));
        QTest::mousePress(grundTonLabel(), Qt::RightButton);
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseMove(tiefesD);
        QTest::mouseRelease(tiefesD, Qt::RightButton);
        QCOMPARE(beendet.count(), 0);
        QCOMPARE(balkenGezeigt(), balkenStart);
    }

    // While the root label is dragged, the row under the pointer that would take the drop is marked, and no
    // other: after a move from the low E to each place, the mark stands over the row there or is gone.
    // The drag reports a change of target only where the answer changes, and none at its end.
    void zielmarke_data() {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<int>("zeile"); // -1: none
        QTest::newRow("Notentaste D") << "D1_Button1" << 2;
        QTest::newRow("leeres Feld Dis") << "Dis_Panel" << 3;
        QTest::newRow("unterste Zeile, tiefes C") << "C1_Button" << 0;
        QTest::newRow("oberste tiefe Zeile, H") << "H1_Button" << 11;
        QTest::newRow("hohes C") << "C2Button" << -1;
        QTest::newRow("hohes D") << "Button3" << -1;
        QTest::newRow("leeres Feld oben") << "Panel3" << -1;
        QTest::newRow("Marker auf einem Bild") << "G1_Knopf" << -1;
        QTest::newRow("Akkordbalken") << "Balken" << -1;
    }
    void zielmarke() {
        QFETCH(QString, ort);
        QFETCH(int, zeile);
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        QSignalSpy gewechselt(ziehen, &TZiehvorgang::zielGewechselt);
        QWidget* e = kind(QStringLiteral("E1_Button"));
        QWidget* w = kind(ort);
        QVERIFY(w);
        const QPoint anderswo = w->rect().topLeft() + QPoint(2, 2);

        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QCOMPARE(markeAbweichung(-1), QString());
        QTest::mouseMove(e);
        QCOMPARE(markeAbweichung(4), QString());
        QTest::mouseMove(w);
        QCOMPARE(markeAbweichung(zeile), QString());
        QTest::mouseMove(w, anderswo);
        QCOMPARE(markeAbweichung(zeile), QString());
        const std::optional<TGrundton> ziel = zeile < 0 ? std::nullopt : grundtonBeimAblegen(zeile);
        QCOMPARE(gewechselt.count(), 2);
        QCOMPARE(gewechselt.at(0).at(0).value<std::optional<TGrundton>>(), std::optional(TGrundton::E));
        QCOMPARE(gewechselt.at(1).at(0).value<std::optional<TGrundton>>(), ziel);

        QTest::mouseRelease(w, Qt::LeftButton, {}, anderswo);
        QCOMPARE(markeAbweichung(-1), QString());
        QCOMPARE(gewechselt.count(), ziel ? 3 : 2);
        QCOMPARE(gewechselt.last().at(0).value<std::optional<TGrundton>>(), std::nullopt);
    }

    // The view changes under a drag that stands over a row: the mark stays over that row as the new zoom
    // shows it, and moves to the next row at that zoom.
    void zielmarkeImZoom_data() {
        QTest::addColumn<double>("faktor");
        QTest::newRow("Zoom 1,37") << 1.37;
        QTest::newRow("Zoom 2") << 2.0;
    }
    void zielmarkeImZoom() {
        QFETCH(double, faktor);
        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(kind(QStringLiteral("A_Button")));
        QCOMPARE(markeAbweichung(9), QString());
        form->anordnen(ansichtBei(hauptfensterBelegt(), faktor, QSize(4, 4)));
        QCOMPARE(form->faktor(), faktor);
        QCOMPARE(markeAbweichung(9), QString());
        // The larger frame scrolls; the row to go to is brought into sight first.
        QWidget* ais = kind(QStringLiteral("Ais_Panel"));
        form->ensureWidgetVisible(ais);
        QTest::mouseMove(ais);
        QCOMPARE(markeAbweichung(10), QString());
        QTest::mouseRelease(ais, Qt::LeftButton);
        QCOMPARE(markeAbweichung(-1), QString());
        QCOMPARE(balkenGezeigt(), 45);
    }

    // The mark only echoes the pointer: a screen reader does not meet it, and the mouse goes through it to
    // the row beneath.
    void zielmarkeNurZuSehen() {
        QWidget* d = kind(QStringLiteral("D1_Button1"));
        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(d);
        QVERIFY(marke()->isVisible());
        QCOMPARE(form->widget()->childAt(d->geometry().center()), d);
        QList<QObject*> erreicht;
        std::function<void(QAccessibleInterface*)> gehen = [&](QAccessibleInterface* i) {
            erreicht << i->object();
            for (int k = 0; k < i->childCount(); ++k) {
                gehen(i->child(k));
            }
        };
        gehen(QAccessible::queryAccessibleInterface(form.get()));
        QVERIFY(erreicht.contains(d));
        QVERIFY(!erreicht.contains(marke()));
        QTest::mouseRelease(d, Qt::LeftButton);
    }

    // The drag belongs to the left button: another button pressed and let go on the way, over a target,
    // neither drops nor ends the drag, and the drop happens where the left button comes up. Whether the
    // other button is still down then makes no difference, nor does its release afterwards.
    void andererKnopfWaehrendDesZiehens_data() {
        QTest::addColumn<Qt::MouseButton>("knopf");
        QTest::addColumn<bool>("nochUnten");
        QTest::newRow("rechts gedrückt und losgelassen") << Qt::RightButton << false;
        QTest::newRow("Mitte gedrückt und losgelassen") << Qt::MiddleButton << false;
        QTest::newRow("rechts beim Ablegen noch unten") << Qt::RightButton << true;
        QTest::newRow("Mitte beim Ablegen noch unten") << Qt::MiddleButton << true;
    }
    void andererKnopfWaehrendDesZiehens() {
        QFETCH(Qt::MouseButton, knopf);
        QFETCH(bool, nochUnten);
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        QSignalSpy beendet(ziehen, &TZiehvorgang::beendet);
        QWidget* a = kind(QStringLiteral("A_Button"));
        QWidget* e = kind(QStringLiteral("E1_Button"));

        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(a);
        QTest::mousePress(a, knopf);
        if (!nochUnten) {
            QTest::mouseRelease(a, knopf);
        }
        QCOMPARE(beendet.count(), 0);
        QVERIFY(ziehen->laeuft());
        QCOMPARE(balkenGezeigt(), balkenStart);
        QCOMPARE(QWidget::mouseGrabber(), grundTonLabel());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);

        QTest::mouseMove(e);
        QTest::mouseRelease(e, Qt::LeftButton);
        QCOMPARE(beendet.count(), 1);
        QCOMPARE(balkenGezeigt(), 165);
        if (nochUnten) {
            QTest::mouseRelease(a, knopf);
            QCOMPARE(beendet.count(), 1);
            QCOMPARE(balkenGezeigt(), 165);
        }
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A point is a drop target only where the main window is the topmost window: under a window lying on
    // top, another program's or the help window, the drag shows refuse and letting go drops nothing; beside
    // it the drop works as ever. The window system's answer is replaced by a window lying over the low D.
    void fensterDarueber_data() {
        QTest::addColumn<Oben>("darueber");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("balkenOben");
        QTest::newRow("fremdes Fenster über dem D") << Oben::Fremd << "D1_Button1" << balkenStart;
        QTest::newRow("Hilfefenster über dem D") << Oben::Hilfe << "D1_Button1" << balkenStart;
        QTest::newRow("neben dem fremden Fenster") << Oben::Fremd << "E1_Button" << 165;
    }
    void fensterDarueber() {
        QFETCH(Oben, darueber);
        QFETCH(QString, ziel);
        QFETCH(int, balkenOben);
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        QSignalSpy beendet(ziehen, &TZiehvorgang::beendet);
        QWidget* d = kind(QStringLiteral("D1_Button1"));
        const QRect bedeckt(d->mapToGlobal(QPoint(0, 0)), d->size());
        const QWidget* oben = darueber == Oben::Hilfe ? hilfe.get() : nullptr;
        ziehen->setFensterAm([bedeckt, oben, haupt = form.get()](QPoint global) -> const QWidget* {
            return bedeckt.contains(global) ? oben : haupt;
        });
        QWidget* zielWidget = kind(ziel);

        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(zielWidget);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(),
                 balkenOben != balkenStart ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        QTest::mouseRelease(zielWidget, Qt::LeftButton);
        QCOMPARE(beendet.count(), 1);
        QCOMPARE(balkenGezeigt(), balkenOben);
    }

    // The window system is asked once for each pointer position: at the press, and at the one place the
    // pointer moves to, however often it is reported there and though the button comes up there.
    void einmalFragenJeOrt() {
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        int gefragt = 0;
        ziehen->setFensterAm([&gefragt, haupt = form.get()](QPoint) -> const QWidget* {
            ++gefragt;
            return haupt;
        });
        QWidget* d = kind(QStringLiteral("D1_Button1"));
        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QCOMPARE(gefragt, 1);
        QTest::mouseMove(d);
        QTest::mouseMove(d);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        QTest::mouseRelease(d, Qt::LeftButton);
        QCOMPARE(gefragt, 2);
        QCOMPARE(balkenGezeigt(), 205);
    }

    // With the help window open behind the main window, drops on the main window work: where the window
    // system tells no stacking (as here, offscreen, and on Wayland), the active window counts as the one on
    // top.
    void ablegenMitHilfeDahinter() {
        hilfe->setGeometry(form->geometry());
        hilfe->show();
        QVERIFY(konzertina::test::wirdAktiv(hilfe.get()));
        konzertina::test::nachVorn(form.get());
        QVERIFY(konzertina::test::wirdAktiv(form.get()));
        QWidget* d = kind(QStringLiteral("D1_Button1"));
        QVERIFY(hilfe->geometry().contains(d->mapToGlobal(d->rect().center())));
        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(d);
        QTest::mouseRelease(d, Qt::LeftButton);
        QCOMPARE(balkenGezeigt(), 205);
    }

    // The window smaller than its content, so that both scroll bars show, and the root label in sight to
    // be pressed.
    void kleinMitLabelInSicht() {
        form->resize(400, 300);
        QTRY_VERIFY2(form->horizontalScrollBar()->isVisible() && form->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("Fenster %1 x %2").arg(form->width()).arg(form->height())));
        form->ensureWidgetVisible(grundTonLabel());
    }
    QRect sichtbar() const { return {form->viewport()->mapToGlobal(QPoint(0, 0)), form->viewport()->size()}; }
    // The root a drop at a global point would set if the visible area did not matter.
    std::optional<int> zeileDarunter(QPoint global) const {
        const auto grundton =
            grundtonZielBei(form->ansicht().zurueck(form->widget()->mapFromGlobal(QPointF(global))));
        return grundton ? std::optional(balkenOben(*grundton)) : std::nullopt;
    }

    // A scroll bar covers the rows at the edge of the visible area: a drop released over it falls on no row,
    // though one lies beneath it; one pixel inside the visible area the same row takes it.
    void ablegenUeberRollleiste_data() {
        QTest::addColumn<Rollleiste>("leiste");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("zeilenOben"); // where a drop on the row puts the bar
        QTest::addColumn<bool>("aufDerLeiste");
        QTest::newRow("tiefes C unter der waagrechten Leiste")
            << Rollleiste::Waagrecht << "C1_Button" << 245 << true;
        QTest::newRow("tiefes C knapp über ihr") << Rollleiste::Waagrecht << "C1_Button" << 245 << false;
        QTest::newRow("tiefes D unter der senkrechten Leiste")
            << Rollleiste::Senkrecht << "D1_Button1" << 205 << true;
        QTest::newRow("tiefes D knapp links von ihr")
            << Rollleiste::Senkrecht << "D1_Button1" << 205 << false;
    }
    void ablegenUeberRollleiste() {
        QFETCH(Rollleiste, leiste);
        QFETCH(QString, zeile);
        QFETCH(int, zeilenOben);
        QFETCH(bool, aufDerLeiste);
        kleinMitLabelInSicht();
        auto* ziehen = grundTonLabel()->findChild<TZiehvorgang*>();
        QSignalSpy beendet(ziehen, &TZiehvorgang::beendet);
        QWidget* z = kind(zeile);
        QScrollBar* waagrecht = form->horizontalScrollBar();
        QScrollBar* senkrecht = form->verticalScrollBar();
        const bool unten = leiste == Rollleiste::Waagrecht;
        const QWidget* rollleiste = unten ? waagrecht : senkrecht;
        const QRect leisteGlobal(rollleiste->mapToGlobal(QPoint(0, 0)), rollleiste->size());

        // Pressed while the label is in sight; then the row's middle scrolled under the bar's middle.
        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        const QPoint mitte = z->geometry().center();
        const QPoint sicht = sichtbar().topLeft();
        if (unten) {
            senkrecht->setValue(mitte.y() - (leisteGlobal.center().y() - sicht.y()));
            waagrecht->setValue(mitte.x() - sichtbar().width() / 2);
        } else {
            waagrecht->setValue(mitte.x() - (leisteGlobal.center().x() - sicht.x()));
            senkrecht->setValue(mitte.y() - sichtbar().height() / 2);
        }
        QPoint punkt = z->mapToGlobal(z->rect().center());
        QVERIFY2(leisteGlobal.contains(punkt) && !sichtbar().contains(punkt),
                 qPrintable(QStringLiteral("Zeilenmitte %1, %2").arg(punkt.x()).arg(punkt.y())));
        if (!aufDerLeiste) {
            (unten ? punkt.ry() : punkt.rx()) = unten ? sichtbar().bottom() : sichtbar().right();
            QVERIFY(sichtbar().contains(punkt));
        }
        QCOMPARE(zeileDarunter(punkt), std::optional(zeilenOben));

        const QPoint imFenster = form->mapFromGlobal(punkt);
        QTest::mouseMove(form.get(), imFenster);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(),
                 aufDerLeiste ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
        QTest::mouseRelease(form.get(), Qt::LeftButton, {}, imFenster);
        QCOMPARE(beendet.count(), 1);
        QCOMPARE(balkenGezeigt(), aufDerLeiste ? balkenStart : zeilenOben);
        QVERIFY(!QWidget::mouseGrabber());
    }

    // Scrolling under a pointer that stands still brings another row beneath it: the drop falls on the row
    // that lies there when the button comes up, not on the one the last move went over.
    void rollenWaehrendDesZiehens() {
        kleinMitLabelInSicht();
        QWidget* d = kind(QStringLiteral("D1_Button1"));
        QWidget* dis = kind(QStringLiteral("Dis_Panel"));
        QScrollBar* senkrecht = form->verticalScrollBar();
        const QPoint punkt = d->mapToGlobal(d->rect().center());
        QVERIFY(sichtbar().contains(punkt));

        QTest::mousePress(grundTonLabel(), Qt::LeftButton);
        QTest::mouseMove(form.get(), form->mapFromGlobal(punkt));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        senkrecht->setValue(senkrecht->value() - (d->y() - dis->y()));
        QCOMPARE(dis->mapToGlobal(dis->rect().center()), punkt);
        QTest::mouseRelease(form.get(), Qt::LeftButton, {}, form->mapFromGlobal(punkt));
        QCOMPARE(balkenGezeigt(), 185);
    }

    // A plain letter that is a button's mnemonic presses that button while a button has the focus, and
    // goes no further; every other typed character runs the key map and then reaches the focused control.
    void tastatur_data() {
        QTest::addColumn<QString>("fokus"); // empty: no control has the focus
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QStringList>("leuchtet");
        QTest::addColumn<bool>("hilfeOffen");
        QTest::addColumn<bool>("formOffen");
        const QString beenden = QStringLiteral("BitBtn1");
        const QString c = QStringLiteral("C1_Button");
        const QStringList nurD{u"D_KnopfH"_s, u"D1_Knopf"_s, u"D2_Knopf"_s, u"D3_Knopf"_s,
                               u"D4_Knopf"_s, u"D5_Knopf"_s, u"D6_Knopf"_s};
        const QStringList nichts;
        const QStringList mitE =
            QStringList{u"D_KnopfH"_s, u"E_KnopfN"_s} + nurD.mid(1) +
            QStringList{u"E1_Knopf"_s, u"E2_Knopf"_s, u"E3_Knopf"_s, u"E4_Knopf"_s, u"E5_Knopf"_s};
        const QStringList mitC = QStringList{u"C_KnopfH"_s, u"D_KnopfH"_s} +
                                 QStringList{u"C1_Knopf"_s, u"C2_Knopf"_s, u"C3_Knopf"_s,
                                             u"C4_Knopf"_s, u"C5_Knopf"_s, u"C6_Knopf"_s} +
                                 nurD.mid(1);
        const Qt::KeyboardModifiers ohne = Qt::NoModifier;
        QTest::newRow("l auf Beenden löscht") << beenden << "l" << ohne << nichts << false << true;
        QTest::newRow("L auf Notentaste löscht") << c << "L" << ohne << nichts << false << true;
        QTest::newRow("? öffnet die Hilfe") << c << "?" << ohne << nurD << true << true;
        QTest::newRow("b beendet") << QStringLiteral("ResetButton") << "b" << ohne << nurD << false << false;
        QTest::newRow("B beendet") << beenden << "B" << ohne << nurD << false << false;
        QTest::newRow("e auf Knopf: Tastenbelegung") << beenden << "e" << ohne << mitE << false << true;
        QTest::newRow("e ohne Fokus: Tastenbelegung") << QString() << "e" << ohne << mitE << false << true;
        QTest::newRow("l ohne Fokus: kein Kürzel") << QString() << "l" << ohne << nurD << false << true;
        QTest::newRow("b ohne Fokus: kein Kürzel") << QString() << "b" << ohne << nurD << false << true;
        QTest::newRow("Leertaste erreicht den Knopf") << c << " " << ohne << mitC << false << true;
        QTest::newRow("Alt+e ist kein getipptes e")
            << beenden << "e" << Qt::KeyboardModifiers(Qt::AltModifier) << nurD << false << true;
    }
    void tastatur() {
        QFETCH(QString, fokus);
        QFETCH(QString, getippt);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QStringList, leuchtet);
        QFETCH(bool, hilfeOffen);
        QFETCH(bool, formOffen);
        klicken(QStringLiteral("D1_Button1"));
        if (fokus.isEmpty()) {
            QApplication::focusWidget()->clearFocus();
            QVERIFY(!form->focusWidget());
        } else {
            kind(fokus)->setFocus();
        }
        // Some keys close the window, which must not happen while a frame is out.
        konzertina::test::ohneBildUnterwegs(form.get(), [&] { tippen(getippt, mods); });
        QCOMPARE(leuchtende(*form), leuchtet);
        QCOMPARE(hilfe->isVisible(), hilfeOffen);
        QCOMPARE(form->isVisible(), formOffen);
    }

    void altBuchstabeWieUeblich() {
        klicken(QStringLiteral("D1_Button1"));
        tippen(QStringLiteral("l"), Qt::AltModifier);
        QTRY_VERIFY(leuchtende(*form).isEmpty());
    }

    void tabReihenfolge() {
        const QStringList erwartet{u"BitBtn1"_s,     u"C1_Button"_s,   u"G1_Button"_s,   u"E1_Button"_s,
                                   u"D1_Button1"_s,  u"F1_Button"_s,   u"Fis1_Button"_s, u"A_Button"_s,
                                   u"H1_Button"_s,   u"C2Button"_s,    u"Button3"_s,     u"Button4"_s,
                                   u"Button5"_s,     u"Button6"_s,     u"G2_Button"_s,   u"Button8"_s,
                                   u"ResetButton"_s, u"HilfeButton"_s, u"BitBtn1"_s};
        QStringList reihe{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < erwartet.size(); ++i) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            reihe << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reihe, erwartet);
    }

    // Up and Down on a note key go to the nearest key above or below, past the blank panels, and stay at
    // the top and the bottom key; Left and Right follow the tab order as on every button. An arrow with a
    // modifier is the window's: the key leaves it to go on to the window.
    void pfeileInDerNotenspalte_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Qt::Key>("taste");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("beimFenster");
        QTest::addColumn<bool>("balkenRueckt"); // Ctrl+Up and Ctrl+Down, the window's shortcuts
        const Qt::KeyboardModifiers ohne = Qt::NoModifier;
        const Qt::KeyboardModifiers strg = Qt::ControlModifier;
        const auto fall = [](const char* name, const char* start, Qt::Key taste, Qt::KeyboardModifiers mods,
                             const char* fokus, bool beimFenster, bool balkenRueckt = false) {
            QTest::newRow(name) << QString::fromLatin1(start) << taste << mods << QString::fromLatin1(fokus)
                                << beimFenster << balkenRueckt;
        };
        fall("C hoch über Cis", "C1_Button", Qt::Key_Up, ohne, "D1_Button1", false);
        fall("D runter über Cis", "D1_Button1", Qt::Key_Down, ohne, "C1_Button", false);
        fall("D hoch über Dis", "D1_Button1", Qt::Key_Up, ohne, "E1_Button", false);
        fall("E hoch ohne Lücke", "E1_Button", Qt::Key_Up, ohne, "F1_Button", false);
        fall("G hoch über Panel1", "G1_Button", Qt::Key_Up, ohne, "A_Button", false);
        fall("A runter über Panel1", "A_Button", Qt::Key_Down, ohne, "G1_Button", false);
        fall("H hoch in die obere Oktave", "H1_Button", Qt::Key_Up, ohne, "C2Button", false);
        fall("oberes C runter", "C2Button", Qt::Key_Down, ohne, "H1_Button", false);
        fall("oberes G hoch über Panel5", "G2_Button", Qt::Key_Up, ohne, "Button8", false);
        fall("oberste Taste bleibt", "Button8", Qt::Key_Up, ohne, "Button8", false);
        fall("unterste Taste bleibt", "C1_Button", Qt::Key_Down, ohne, "C1_Button", false);
        fall("Ziffernblock hoch", "D1_Button1", Qt::Key_Up, Qt::KeypadModifier, "E1_Button", false);
        fall("Strg+hoch rückt den Balken", "D1_Button1", Qt::Key_Up, strg, "D1_Button1", false, true);
        fall("Strg+runter rückt den Balken", "D1_Button1", Qt::Key_Down, strg, "D1_Button1", false, true);
        fall("Strg+hoch an der obersten Taste", "Button8", Qt::Key_Up, strg, "Button8", false, true);
        fall("Umschalt+runter geht ans Fenster", "E1_Button", Qt::Key_Down, Qt::ShiftModifier, "E1_Button",
             true);
        // The tab order runs C, G, E, D, F.
        fall("links wie die Tab-Folge", "D1_Button1", Qt::Key_Left, ohne, "E1_Button", false);
        fall("rechts wie die Tab-Folge", "D1_Button1", Qt::Key_Right, ohne, "F1_Button", false);
    }
    void pfeileInDerNotenspalte() {
        QFETCH(QString, start);
        QFETCH(Qt::Key, taste);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QString, fokus);
        QFETCH(bool, beimFenster);
        QFETCH(bool, balkenRueckt);
        kind(start)->setFocus();
        QCOMPARE(QApplication::focusWidget(), kind(start));
        const AnkommendeTasten amFenster(*form);
        QTest::keyClick(form->windowHandle(), taste, mods);
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
        QCOMPARE(amFenster.tasten.contains(QKeyCombination(mods, taste)), beimFenster);
        QCOMPARE(form->zustand().balkenOben != balkenStartOben, balkenRueckt);
        // Arrows switch no note.
        QVERIFY(leuchtende(*form).isEmpty());
    }

    // Where the window scrolls, the key that Up or Down moves to comes into view, as on Tab.
    void pfeileZeigenDieTaste() {
        form->resize(kleinsteGroesse(hauptfensterNormal));
        QTRY_COMPARE(form->size(), kleinsteGroesse(hauptfensterNormal));
        QWidget* sicht = form->viewport();
        const auto inSicht = [sicht](const QWidget* w) {
            return sicht->rect().contains(QRect(w->mapTo(sicht, QPoint(0, 0)), w->size()));
        };
        QWidget* unten = kind(u"C1_Button"_s);
        unten->setFocus();
        form->ensureWidgetVisible(unten);
        QTRY_VERIFY(inSicht(unten));
        QVERIFY2(!inSicht(kind(u"Button8"_s)), "the window is too small to show the whole column");
        // To the end and back, each key in view; a key that stays where it is ends the way.
        for (const Qt::Key taste : {Qt::Key_Up, Qt::Key_Down}) {
            QString vorher;
            for (int schritt = 0;
                 schritt < anzahlZeilen && QApplication::focusWidget()->objectName() != vorher; ++schritt) {
                vorher = QApplication::focusWidget()->objectName();
                QTest::keyClick(form->windowHandle(), taste);
                QVERIFY2(inSicht(QApplication::focusWidget()),
                         qPrintable(QApplication::focusWidget()->objectName()));
            }
            QCOMPARE(QApplication::focusWidget()->objectName(), vorher);
            QCOMPARE(vorher, taste == Qt::Key_Up ? u"Button8"_s : u"C1_Button"_s);
        }
    }

    // Dark instrument markers tell their note; lit ones, column markers and everything but the bar say
    // nothing.
    void tooltips_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("dNachKlick");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("dunkler Knopf") << "D1_Knopf" << false << "'D";
        QTest::newRow("leuchtender Knopf") << "D1_Knopf" << true << "";
        QTest::newRow("dunkler Spaltenmarker") << "D_KnopfH" << false << "";
        QTest::newRow("leuchtender Spaltenmarker") << "D_KnopfH" << true << "";
        QTest::newRow("Akkordbalken") << "Balken" << false << "Akkordbalken";
        QTest::newRow("Grundton") << "GrundTonLabel" << false << "Akkordbalken";
    }
    void tooltips() {
        QFETCH(QString, widget);
        QFETCH(bool, dNachKlick);
        QFETCH(QString, tooltip);
        if (dNachKlick) {
            klicken(QStringLiteral("D1_Button1"));
        }
        QWidget* w = kind(widget);
        QVERIFY(w);
        konzertina::test::tooltipAnfragen(w->window(), w->mapTo(w->window(), QPoint(5, 5)));
        if (tooltip.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tooltip);
        }
    }

    // Switched on and off again, a marker leaves the picture beneath exactly as it was on the screen, at
    // once: the buttons are pressed without giving the event loop a turn, so only an immediate repaint shows.
    void bildUnterDunklemMarker() {
        if (stapeltDerCompositor()) {
            QSKIP("no screen to read back on Wayland");
        }
        auto* inhalt = form->findChild<TInhalt*>();
        inhalt->setBildlader(konzertina::test::festesBild(TSeite::Links, testbild()));
        QWidget* marker = kind(QStringLiteral("D1_Knopf"));
        marker->hide();
        inhalt->repaint();
        const QImage bildAllein = aufDemSchirm(marker);
        marker->show();
        inhalt->repaint();
        QCOMPARE(aufDemSchirm(marker), bildAllein);

        druecken(QStringLiteral("D1_Button1"));
        const QImage leuchtend = aufDemSchirm(marker);
        QCOMPARE(leuchtend.pixelColor(10, 17), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(leuchtend.pixelColor(0, 0), bildAllein.pixelColor(0, 0));

        druecken(QStringLiteral("Button3"));
        QCOMPARE(aufDemSchirm(marker), bildAllein);
    }

    // Clearing repaints the pictures with the markers over them; none stays lit on the screen.
    void loeschenRaeumtDenSchirm() {
        if (stapeltDerCompositor()) {
            QSKIP("no screen to read back on Wayland");
        }
        auto* inhalt = form->findChild<TInhalt*>();
        inhalt->setBildlader(konzertina::test::festesBild(TSeite::Rechts, testbild()));
        inhalt->repaint();
        const QWidget* marker = kind(QStringLiteral("G6_Knopf"));
        const QImage vorher = aufDemSchirm(marker);
        druecken(QStringLiteral("G1_Button"));
        QVERIFY(aufDemSchirm(marker) != vorher);
        druecken(QStringLiteral("ResetButton"));
        QCOMPARE(aufDemSchirm(marker), vorher);
        QVERIFY(leuchtende(*form).isEmpty());
    }

    // The buttons' captions keep the face's full width; only labels in boxes too narrow for it are
    // narrowed.
    void knoepfeVoll() {
        QStringList schmal;
        const auto knoepfe = form->findChildren<QAbstractButton*>();
        for (const QAbstractButton* k : knoepfe) {
            if (konzertina::test::istSchmal(k->font())) {
                schmal << k->objectName();
            }
        }
        QCOMPARE(schmal.join(u' '), QString());
    }

    void beschriftungenPassen() { QCOMPARE(konzertina::test::zuGrosseBeschriftungen(*form), QStringList()); }

    // No button, panel or label covers a marker: each one is the topmost control at its centre.
    void markerLiegenFrei() {
        const auto marker = form->findChildren<TKnopfNeu*>();
        QCOMPARE(marker.size(), 55);
        for (TKnopfNeu* m : marker) {
            QWidget* oben = m->parentWidget()->childAt(m->geometry().center());
            QVERIFY2(oben == m, qPrintable(m->objectName()));
        }
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
