// SPDX-License-Identifier: GPL-3.0-or-later
// What a sighted learner reads off the windows, measured in grabs: every label against its ground, the
// captions' room in their fields, the mark of a drag's target over the row beneath, the guide's text in the
// middle of its box, scroll bars whose slider stands out, the icon at every size, and windows that cannot be
// dragged down to nothing. Each check prints its figures, so that a run gives the table as well as the
// verdict.

#include "KnopfNeu.h"
#include "anordnung.h"
#include "ansicht.h"
#include "eingebettet.h"
#include "farben.h"
#include "form1.h"
#include "form2.h"
#include "hilfen.h"
#include "knopfliste.h"
#include "notenspalte.h"
#include "texte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace konzertina;

namespace {

QImage grabVon(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A widget drawn at four times its pixels, over white: the strokes of its text cover whole pixels, so that
// their colour shows unblended, even where the text is small.
QImage feinGemalt(QWidget* w) {
    constexpr int fein = 4;
    QImage bild(w->size() * fein, QImage::Format_RGB32);
    bild.setDevicePixelRatio(fein);
    bild.fill(Qt::white);
    w->render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
    return bild;
}

// The strongest contrast of any pixel in `bereich` of a grab against `grund`, and how many pixels reach
// `wenigstens`: the core of a caption's strokes is drawn in the text's full colour.
struct Tinte {
    double kontrast = 1.0;
    int pixel = 0;
};

Tinte tinteIn(const QImage& bild, const QRect& bereich, const QColor& grund, double wenigstens) {
    Tinte t;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const double k = kontrast(QColor(bild.pixel(x, y)), grund);
            t.kontrast = std::max(t.kontrast, k);
            t.pixel += k >= wenigstens ? 1 : 0;
        }
    }
    return t;
}

// The box around all pixels of `bereich` that stand out from `grund` by at least `schwelle`: the ink of a
// caption, blended edges included.
QRect tintenKasten(const QImage& bild, const QRect& bereich, const QColor& grund, double schwelle) {
    QRect kasten;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (kontrast(QColor(bild.pixel(x, y)), grund) >= schwelle) {
                kasten |= QRect(x, y, 1, 1);
            }
        }
    }
    return kasten;
}

// The room between a box and what it holds: left, right, top, bottom.
struct Raender {
    int links;
    int rechts;
    int oben;
    int unten;

    Raender(const QRect& aussen, const QRect& innen)
        : links(innen.left() - aussen.left()), rechts(aussen.right() - innen.right()),
          oben(innen.top() - aussen.top()), unten(aussen.bottom() - innen.bottom()) {}
    int kleinster() const { return std::min({links, rechts, oben, unten}); }
    QString text() const {
        return QStringLiteral("left %1, right %2, top %3, bottom %4")
            .arg(links)
            .arg(rechts)
            .arg(oben)
            .arg(unten);
    }
};

constexpr double lesbar = 4.5;
constexpr double deutlich = 2.0;

} // namespace

class AussehenTest : public konzertina::test::Hauptfenster {
    Q_OBJECT

    void zoomen(double faktor) {
        form->anordnen(ansichtBei(hauptfensterBelegt(), faktor, QSize(4, 4)));
        QTRY_COMPARE(form->widget()->size(), form->ansicht().groesse);
        QCOMPARE(form->faktor(), faktor);
    }

    static void zooms() {
        QTest::addColumn<double>("faktor");
        for (double f : {1.0, 1.37, 2.0}) {
            QTest::newRow(qPrintable(QStringLiteral("Zoom %1").arg(f))) << f;
        }
    }

private Q_SLOTS:
    void init() { oeffnen(); }
    void cleanup() { schliessen(); }

    // Every lit marker's label against the marker's colour, on the instrument and in the column: the text
    // is black or white, whichever reads.
    void markerBeschriftung_data() {
        QTest::addColumn<int>("ton");
        QTest::addColumn<double>("faktor");
        for (TTon t : alleToene) {
            for (double f : {1.0, 2.0}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, Zoom %2").arg(alsQString(daten(t).name)).arg(f)))
                    << index(t) << f;
            }
        }
    }
    void markerBeschriftung() {
        QFETCH(int, ton);
        QFETCH(double, faktor);
        const TTon t = alleToene[static_cast<std::size_t>(ton)];
        zoomen(faktor);
        kind<QAbstractButton>(
            alsQString(notenSpalte[static_cast<std::size_t>(*zeileVon(t, Oktave::Tief))].control))
            ->click();
        const QColor farbe = alsQColor(daten(t).farbe);
        // The labels' text colour: the most distinct pixel of all the note's labels.
        double textFarbe = 1.0;
        int gesehen = 0;
        for (int i = 0; i < anzahlMarker; ++i) {
            if (marker(i).ton != t) {
                continue;
            }
            auto* knopf = kind<TKnopfNeu>(alsQString(marker(i).name));
            // Of a note's two column markers, the one in the bar's octave lights.
            if (marker(i).art == MarkerArt::Spalte && !knopf->sehen()) {
                continue;
            }
            QVERIFY(knopf->sehen());
            // The label stands inside the circle's inner half, clear of its black outline.
            const QImage bild = feinGemalt(knopf);
            const QPoint mitte = bild.rect().center();
            const int halb = static_cast<int>(std::lround(6 * faktor * bild.devicePixelRatio()));
            // The strokes' cores carry the text's own colour; their blended edges stand out less, but
            // clearly.
            const Tinte tinte =
                tinteIn(bild, QRect(mitte - QPoint(halb, halb), QSize(2 * halb, 2 * halb)), farbe, deutlich);
            QVERIFY2(tinte.pixel >= 4,
                     qPrintable(QStringLiteral("%1: %2 pixels clearly apart from the ground")
                                    .arg(knopf->objectName())
                                    .arg(tinte.pixel)));
            textFarbe = std::max(textFarbe, tinte.kontrast);
            ++gesehen;
        }
        QVERIFY(gesehen > 2);
        qInfo("%s at zoom %.2f: labels %.2f:1 against %s", qPrintable(alsQString(daten(t).name)), faktor,
              textFarbe, qPrintable(farbe.name()));
        QVERIFY2(textFarbe >= lesbar, qPrintable(QStringLiteral("%1:1").arg(textFarbe)));
    }

    // The greeting and the bar's labels against their grounds.
    void beschriftungen_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Gruss") << "Label1";
        for (const BalkenLabel& l : balkenLabels) {
            QTest::newRow(qPrintable(alsQString(l.text))) << alsQString(l.name);
        }
        QTest::newRow("Druck") << "DruckPanel";
    }
    void beschriftungen() {
        QFETCH(QString, name);
        auto* label = kind<QLabel>(name);
        const QImage bild = grabVon(label);
        const QColor grund = label->palette().color(QPalette::Window);
        const Tinte tinte = tinteIn(bild, bild.rect(), grund, deutlich);
        qInfo("%s: %.2f:1 against %s", qPrintable(name), tinte.kontrast, qPrintable(grund.name()));
        QVERIFY2(tinte.kontrast >= lesbar && tinte.pixel >= 10,
                 qPrintable(QStringLiteral("the text's colour %1:1, %2 pixels clearly apart")
                                .arg(tinte.kontrast)
                                .arg(tinte.pixel)));
    }

    // "Grundton", "Löschen" and the greeting with at least two zoomed units of room on each side of their
    // ink, and in the middle of their fields.
    void beschriftungMitRaum_data() {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QString>("name");
        for (double f : {1.0, 1.37, 2.0}) {
            for (const char* name : {"GrundTonLabel", "ResetButton", "Label1"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, Zoom %2").arg(QLatin1StringView(name)).arg(f)))
                    << f << QString::fromLatin1(name);
            }
        }
    }
    void beschriftungMitRaum() {
        QFETCH(double, faktor);
        QFETCH(QString, name);
        zoomen(faktor);
        QWidget* feld = kind(name);
        const QImage bild = grabVon(feld);
        const double pv = bild.devicePixelRatio();
        // A button's face lies inside its bevel of one unit; its shading stays out of the search.
        const bool knopf = qobject_cast<QAbstractButton*>(feld) != nullptr;
        const int kante = knopf ? static_cast<int>(std::round(faktor * pv)) : 0;
        const QRect flaeche = bild.rect().adjusted(kante, kante, -kante, -kante);
        const QColor grund =
            knopf ? feld->palette().color(QPalette::Button) : feld->palette().color(QPalette::Window);
        const QRect tinte = tintenKasten(bild, flaeche.adjusted(kante, kante, -kante, -kante), grund, 1.5);
        QVERIFY(!tinte.isEmpty());
        const Raender r(flaeche, tinte);
        const double einheit = faktor * pv;
        qInfo("%s at zoom %.2f: ink %d x %d in %d x %d, %s", qPrintable(name), faktor, tinte.width(),
              tinte.height(), bild.width(), bild.height(), qPrintable(r.text()));
        QVERIFY2(r.kleinster() >= std::floor(2 * einheit), qPrintable(r.text()));
        QVERIFY2(std::abs(r.links - r.rechts) <= einheit + 1, qPrintable(r.text()));
    }

    // The black panel behind "Hilfe &?" and "&Beenden": even room inside its bevel, and the two buttons
    // side by side.
    void schwarzesFeld_data() { zooms(); }
    void schwarzesFeld() {
        QFETCH(double, faktor);
        zoomen(faktor);
        const auto* feld = kind<QFrame>(QStringLiteral("Panel7"));
        const QRect innen = feld->contentsRect().translated(feld->pos());
        const QRect hilfe = kind(QStringLiteral("HilfeButton"))->geometry();
        const QRect beenden = kind(QStringLiteral("BitBtn1"))->geometry();
        const Raender r(innen, hilfe.united(beenden));
        qInfo("Panel7 at zoom %.2f: %s, Hilfe ends at %d, Beenden starts at %d", faktor, qPrintable(r.text()),
              hilfe.right(), beenden.left());
        QVERIFY2(hilfe.right() < beenden.left(), "the buttons overlap");
        QCOMPARE(hilfe.top(), beenden.top());
        QCOMPARE(hilfe.height(), beenden.height());
        QVERIFY2(std::abs(r.links - r.rechts) <= 1 && std::abs(r.oben - r.unten) <= 1, qPrintable(r.text()));
    }

    // The mark of a drag's target over a key, over a key with the focus ring, and over a blank panel: it
    // lies on top, nothing covers it; across the middle of each side it has a stroke that stands out from
    // the row's face by 3:1 at least; it leaves the middle of the row free and the rest of the row as it
    // was, caption and face.
    void zielmarke_data() {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fokus");
        for (double f : {1.0, 2.0}) {
            const auto reihe = [f](const char* was, const char* name, bool fokus) {
                QTest::newRow(qPrintable(QStringLiteral("%1, Zoom %2").arg(QLatin1StringView(was)).arg(f)))
                    << f << QString::fromLatin1(name) << fokus;
            };
            reihe("Taste", "D1_Button1", false);
            reihe("Taste mit Fokus", "D1_Button1", true);
            reihe("leeres Feld", "Dis_Panel", false);
        }
    }
    void zielmarke() {
        QFETCH(double, faktor);
        QFETCH(QString, name);
        QFETCH(bool, fokus);
        // Large enough for the content at zoom 2 to show whole, where the pointer can reach it.
        const QSize gross(1700, 1250);
        form->resize(gross);
        QTRY_COMPARE(form->size(), gross);
        QTRY_COMPARE(form->widget()->size(), form->ansicht().groesse);
        zoomen(faktor);
        QWidget* zeile = kind(name);
        QWidget* label = kind(QStringLiteral("GrundTonLabel"));
        QWidget* flaeche = form->widget();
        if (fokus) {
            zeile->setFocus();
            QCOMPARE(QApplication::focusWidget(), zeile);
        }
        const auto grab = [flaeche](const QRect& r) {
            return flaeche->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage vorher = grab(zeile->geometry());

        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseMove(zeile);
        QWidget* marke = kind(QStringLiteral("Zielmarke"));
        QVERIFY(marke && marke->isVisible());
        const QRect m = marke->geometry();
        const QImage bild = grab(m);
        const QImage nachher = grab(zeile->geometry());
        // The mark alone: its strokes opaque, transparent elsewhere.
        QImage allein(bild.size(), QImage::Format_ARGB32);
        allein.setDevicePixelRatio(bild.devicePixelRatio());
        allein.fill(Qt::transparent);
        marke->render(&allein, QPoint(), QRegion(), QWidget::RenderFlags());
        QTest::mouseRelease(label, Qt::LeftButton);
        const auto strich = [&allein](int x, int y) { return qAlpha(allein.pixel(x, y)) == 255; };

        int verdeckt = 0;
        int striche = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (strich(x, y)) {
                    ++striche;
                    verdeckt += (bild.pixel(x, y) & 0xFFFFFF) != (allein.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
                }
            }
        }
        QVERIFY(striche > 0);
        QVERIFY2(verdeckt == 0,
                 qPrintable(QStringLiteral("%1 of %2 pixels covered").arg(verdeckt).arg(striche)));

        // From the middle of each side in to the middle of the mark.
        const QColor grund = qobject_cast<QAbstractButton*>(zeile) ? zeile->palette().color(QPalette::Button)
                                                                   : zeile->palette().color(QPalette::Window);
        const int w = bild.width();
        const int h = bild.height();
        struct Seite {
            const char* name;
            QPoint start;
            QPoint schritt;
            int laenge;
        };
        const Seite seiten[] = {{"top", {w / 2, 0}, {0, 1}, h / 2},
                                {"bottom", {w / 2, h - 1}, {0, -1}, h / 2},
                                {"left", {0, h / 2}, {1, 0}, w / 2},
                                {"right", {w - 1, h / 2}, {-1, 0}, w / 2}};
        QStringList figuren;
        for (const Seite& s : seiten) {
            double bester = 0;
            for (int i = 0; i < s.laenge; ++i) {
                const QPoint p = s.start + i * s.schritt;
                if (strich(p.x(), p.y())) {
                    bester = std::max(bester, kontrast(QColor(bild.pixel(p)), grund));
                }
            }
            figuren << QStringLiteral("%1 %2:1").arg(QLatin1StringView(s.name)).arg(bester, 0, 'f', 1);
            QVERIFY2(bester >= 3.0, qPrintable(figuren.join(u", ")));
        }
        qInfo("%s at zoom %.2f: strokes against %s: %s", qPrintable(name), faktor, qPrintable(grund.name()),
              qPrintable(figuren.join(u", ")));

        // The row as it was wherever the mark draws nothing, and its middle free of strokes.
        const QPoint d = (zeile->geometry().topLeft() - m.topLeft()) * bild.devicePixelRatio();
        const QRect mitte = nachher.rect().adjusted(nachher.height() / 4, nachher.height() / 4,
                                                    -nachher.height() / 4, -nachher.height() / 4);
        int anders = 0;
        int inDerMitte = 0;
        for (int y = 0; y < nachher.height(); ++y) {
            for (int x = 0; x < nachher.width(); ++x) {
                if (strich(x + d.x(), y + d.y())) {
                    inDerMitte += mitte.contains(x, y) ? 1 : 0;
                } else {
                    anders += nachher.pixel(x, y) != vorher.pixel(x, y) ? 1 : 0;
                }
            }
        }
        QCOMPARE(anders, 0);
        QCOMPARE(inDerMitte, 0);
    }

    // The guide's text in the middle of its box, half a line of room at least on every side, and all of
    // it there without scrolling; "&zurück" level with the box's bottom edge.
    void anleitungMittig_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("eigene Groesse") << QSize(790, 545);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("2560 x 1440") << QSize(2560, 1440);
    }
    void anleitungMittig() {
        QFETCH(QSize, groesse);
        hilfe->resize(groesse);
        hilfe->show();
        QTRY_COMPARE(hilfe->size(), groesse);
        auto* memo = hilfe->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QTRY_COMPARE(memo->parentWidget()->size(), hilfe->ansicht().groesse);
        QTRY_VERIFY(!memo->verticalScrollBar()->isVisible() && !memo->horizontalScrollBar()->isVisible());
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);

        // Without the focus, the box shows no blinking cursor.
        hilfe->findChild<QWidget*>(QStringLiteral("BitBtn1"))->setFocus();
        const QImage bild = grabVon(memo);
        const double pv = bild.devicePixelRatio();
        const int rahmen = static_cast<int>(std::ceil(memo->frameWidth() * pv));
        const QRect innen = bild.rect().adjusted(rahmen, rahmen, -rahmen, -rahmen);
        // The text stands half a line from the frame at least: the search keeps clear of the frame's shading.
        const int abseits = static_cast<int>(std::ceil(3 * hilfe->faktor() * pv));
        const QRect tinte = tintenKasten(bild, innen.adjusted(abseits, abseits, -abseits, -abseits),
                                         memo->palette().color(QPalette::Base), 1.5);
        const Raender r(innen, tinte);
        const double zeile = QFontMetricsF(memo->font()).lineSpacing() * pv;
        qInfo("guide at %dx%d, zoom %.2f, line %.1f px: %s", groesse.width(), groesse.height(),
              hilfe->faktor(), zeile, qPrintable(r.text()));
        QVERIFY2(r.kleinster() >= zeile / 2, qPrintable(r.text()));
        // The ink of the first line starts below its line's top by what the font leaves above capitals, and
        // the last line has no descenders: a third of a line either way.
        QVERIFY2(std::abs(r.links - r.rechts) <= std::max(2.0, zeile / 3), qPrintable(r.text()));
        QVERIFY2(std::abs(r.oben - r.unten) <= std::max(2.0, zeile / 3), qPrintable(r.text()));

        const QRect zurueck = hilfe->findChild<QWidget*>(QStringLiteral("BitBtn1"))->geometry();
        QCOMPARE(zurueck.bottom(), memo->geometry().bottom());
    }

    // Both windows at their designed size scroll; the slider stands out from its track by 3:1.
    void rollleisten_data() {
        QTest::addColumn<bool>("hauptfenster");
        QTest::newRow("Hauptfenster") << true;
        QTest::newRow("Anleitung") << false;
    }
    void rollleisten() {
        QFETCH(bool, hauptfenster);
        TZoomFenster* fenster = hauptfenster ? static_cast<TZoomFenster*>(form.get()) : hilfe.get();
        const QRect normal = hauptfenster ? hauptfensterNormal : hilfefensterNormal;
        fenster->show();
        fenster->resize(normal.size());
        QTRY_COMPARE(fenster->size(), normal.size());
        for (QScrollBar* leiste : {fenster->horizontalScrollBar(), fenster->verticalScrollBar()}) {
            QTRY_VERIFY(leiste->isVisible());
            QStyleOptionSlider option;
            option.initFrom(leiste);
            option.subControls = QStyle::SC_All;
            option.orientation = leiste->orientation();
            option.minimum = leiste->minimum();
            option.maximum = leiste->maximum();
            option.sliderPosition = leiste->sliderPosition();
            option.sliderValue = leiste->value();
            option.pageStep = leiste->pageStep();
            option.singleStep = leiste->singleStep();
            const QRect schieber = leiste->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                                   QStyle::SC_ScrollBarSlider, leiste);
            const QRect spur = leiste->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                               QStyle::SC_ScrollBarGroove, leiste);
            QVERIFY(!schieber.isEmpty());
            const QImage bild = grabVon(leiste);
            const double pv = bild.devicePixelRatio();
            auto farbeBei = [&](QPoint p) { return QColor(bild.pixel((QPointF(p) * pv).toPoint())); };
            // The track where the slider is not: past its far end.
            const QPoint spurPunkt = leiste->orientation() == Qt::Vertical
                                         ? QPoint(spur.center().x(), (schieber.bottom() + spur.bottom()) / 2)
                                         : QPoint((schieber.right() + spur.right()) / 2, spur.center().y());
            QVERIFY(spur.contains(spurPunkt) && !schieber.contains(spurPunkt));
            const QColor s = farbeBei(schieber.center());
            const QColor t = farbeBei(spurPunkt);
            const double k = kontrast(s, t);
            qInfo("%s, %s bar: slider %s, track %s, %.2f:1", qPrintable(fenster->objectName()),
                  leiste->orientation() == Qt::Vertical ? "vertical" : "horizontal", qPrintable(s.name()),
                  qPrintable(t.name()), k);
            QVERIFY2(k >= 3.0, qPrintable(QStringLiteral("%1:1").arg(k)));
        }
    }

    // The icon at every size that is drawn, each its own picture rather than another one scaled.
    void symbolGroessen() {
        const QIcon symbol = programmSymbol();
        for (int kante : symbolKanten) {
            const QSize groesse(kante, kante);
            QVERIFY2(symbol.availableSizes().contains(groesse), qPrintable(QString::number(kante)));
            const QImage bild = symbol.pixmap(groesse, 1.0).toImage();
            QCOMPARE(bild.size(), groesse);
            const QImage quelle =
                kante == 32 ? fensterSymbol() : QImage(QStringLiteral(":/icon-%1.png").arg(kante));
            QCOMPARE(bild.convertToFormat(QImage::Format_ARGB32),
                     quelle.convertToFormat(QImage::Format_ARGB32));
        }
        QCOMPARE(form->windowIconText(), QStringLiteral("Konzertina"));
        QCOMPARE(hilfe->windowIconText(), QStringLiteral("Konzertina"));
    }

    // Un-maximised, neither window can be made smaller than a third of its designed size.
    void kleinsteGroessen_data() { rollleisten_data(); }
    void kleinsteGroessen() {
        QFETCH(bool, hauptfenster);
        TZoomFenster* fenster = hauptfenster ? static_cast<TZoomFenster*>(form.get()) : hilfe.get();
        const QSize entworfen = (hauptfenster ? hauptfensterNormal : hilfefensterNormal).size();
        fenster->show();
        fenster->resize(60, 40);
        QTRY_VERIFY(fenster->size() != QSize(60, 40) || !fenster->isVisible());
        qInfo("%s: smallest %dx%d of %dx%d", qPrintable(fenster->objectName()), fenster->width(),
              fenster->height(), entworfen.width(), entworfen.height());
        QVERIFY(3 * fenster->width() >= entworfen.width());
        QVERIFY(3 * fenster->height() >= entworfen.height());
        QCOMPARE(fenster->minimumSize(), fenster->size());
    }
};

QTEST_MAIN(AussehenTest)
#include "aussehen_test.moc"
