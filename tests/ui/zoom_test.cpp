// SPDX-License-Identifier: GPL-3.0-or-later
// The content at every window size: one zoom, the same in both directions, that fits the window, with the
// frame in the middle of it; every control at its content-frame rectangle times that zoom; clicks, drops
// and tooltips that land where the user sees things; markers that stay over their buttons; pictures that
// fill their areas; captions that fit. CTest runs this at several device-pixel ratios (QT_SCALE_FACTOR).

#include "KnopfNeu.h"
#include "akkordbalken.h"
#include "anordnung.h"
#include "ansicht.h"
#include "farben.h"
#include "form1.h"
#include "form2.h"
#include "hilfen.h"
#include "inhalt.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "markerbeschriftung.h"
#include "notenspalte.h"
#include "texte.h"

#include <QApplication>
#include <QFocusFrame>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace konzertina;
using namespace Qt::StringLiterals;
using konzertina::test::leuchtende;

namespace {

// A picture of one colour that no marker, panel or frame has: every other pixel over it is a marker's.
const QColor bildFarbe(0x20, 0xA0, 0x40);

// Where every named control of the frame stands at zoom 1, the chord bar at `balkenOben`.
QMap<QString, QRect> sollRechtecke(int balkenOben) {
    QMap<QString, QRect> soll;
    for (const Steuerplatz& p : hauptfensterPlaetze) {
        soll.insert(alsQString(p.name), p.rechteck);
    }
    for (int i = 0; i < anzahlMarker; ++i) {
        soll.insert(alsQString(marker(i).name), markerRechteck(marker(i)));
    }
    for (int r = 0; r < anzahlZeilen; ++r) {
        soll.insert(alsQString(notenSpalte[static_cast<std::size_t>(r)].control), zeilenRechteck(r));
    }
    const QRect balken = balkenRechteck(balkenOben);
    soll.insert(QStringLiteral("Balken"), balken);
    for (const BalkenLabel& l : balkenLabels) {
        soll.insert(alsQString(l.name), labelRechteck(l).translated(balken.topLeft()));
    }
    return soll;
}

// A rectangle as the messages below name it: "x,y wxh".
QString alsText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each edge within half a pixel of the exact zoomed edge: the nearest whole pixel.
QString abweichung(const QRect& ist, const QRect& soll, double faktor) {
    const double kanten[4][2] = {{double(ist.left()), soll.left() * faktor},
                                 {double(ist.top()), soll.top() * faktor},
                                 {double(ist.left() + ist.width()), (soll.left() + soll.width()) * faktor},
                                 {double(ist.top() + ist.height()), (soll.top() + soll.height()) * faktor}};
    for (const auto& k : kanten) {
        if (std::abs(k[0] - k[1]) > 0.5 + 1e-9) {
            return QStringLiteral("%1 instead of %2 times %3").arg(alsText(ist), alsText(soll)).arg(faktor);
        }
    }
    return {};
}

// The margins between what a window's content occupies and the edges of its viewport.
struct Raender {
    int links;
    int rechts;
    int oben;
    int unten;

    Raender(const QRect& belegt, QSize sicht)
        : links(belegt.left()), rechts(sicht.width() - belegt.right() - 1), oben(belegt.top()),
          unten(sicht.height() - belegt.bottom() - 1) {}
    bool gleich() const { return std::abs(links - rechts) <= 1 && std::abs(oben - unten) <= 1; }
    QString text() const {
        return QStringLiteral("margins %1 %2 %3 %4").arg(links).arg(rechts).arg(oben).arg(unten);
    }
};

// A rectangle of the frame at zoom 1 in the pixels of a grab at scale `k` (zoom times pixel ratio).
QRectF inPixeln(const QRectF& r, double k) {
    return {r.x() * k, r.y() * k, r.width() * k, r.height() * k};
}

// The pixels of a filled disc, each weighed by how much of it the disc covers: its centre is their mean,
// its diameter four times their spread in each direction, however the rim falls on the pixel grid.
struct Scheibe {
    double n = 0;
    QPointF summe;
    QPointF quadrate;

    void dazu(QPointF p, double anteil) {
        n += anteil;
        summe += anteil * p;
        quadrate += anteil * QPointF(p.x() * p.x(), p.y() * p.y());
    }
    QPointF schwerpunkt() const { return summe / n; }
    QPointF durchmesser() const {
        const QPointF m = schwerpunkt();
        return 4 * QPointF(std::sqrt(quadrate.x() / n - m.x() * m.x()),
                           std::sqrt(quadrate.y() / n - m.y() * m.y()));
    }
};

// How much of a pixel the black letters cover, from 0 to 1, on a background of the marker's colour, by
// the brightest channel against the background's. Antialiased, a letter covers the pixels along its
// edges in part, and a thin stroke that falls between two columns covers each about half: Qt 6.8 draws
// the F's stem of a small label so, as two mid-grey columns, where Qt 6.4 draws one dark one.
double tinte(QRgb p, TFarbe hintergrund) {
    const int hell = std::max({rotVon(hintergrund), gruenVon(hintergrund), blauVon(hintergrund)});
    return std::clamp(1.0 - std::max({qRed(p), qGreen(p), qBlue(p)}) / static_cast<double>(hell), 0.0, 1.0);
}

// The smallest rectangle that holds every pixel of `farbe` within `suche` of a grab, found in one pass over
// its rows; an empty one where there is none.
QRect farbKasten(const QImage& bild, const QColor& farbe, const QRect& suche) {
    const QRgb gesucht = farbe.rgb();
    int links = suche.right() + 1;
    int rechts = suche.left() - 1;
    int oben = -1;
    int unten = -1;
    for (int y = suche.top(); y <= suche.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        bool getroffen = false;
        for (int x = suche.left(); x <= suche.right(); ++x) {
            if (zeile[x] == gesucht) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                getroffen = true;
            }
        }
        if (getroffen) {
            oben = oben < 0 ? y : oben;
            unten = y;
        }
    }
    return oben < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

// A pixel covered this much is ink wherever it lies.
constexpr double dunkel = 0.4;
// A row holds letters where their ink across it adds up to half a pixel, in one column or in two.
constexpr double zeileMitTinte = 0.5;

} // namespace

class ZoomTest : public konzertina::test::Hauptfenster {
    Q_OBJECT

    TInhalt* inhalt() const { return form->findChild<TInhalt*>(); }

    // The window at this size, once the frame has followed it.
    void fenster(QSize groesse) {
        form->resize(groesse);
        QTRY_COMPARE(form->size(), groesse);
        QTRY_COMPARE(inhalt()->size(), form->ansicht().groesse);
    }

    // Where a point of the frame at zoom 1 is in the zoomed frame.
    QPoint imRahmen(QPointF punkt) const {
        const QPointF p = punkt * form->faktor() + QPointF(form->ansicht().versatz);
        return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
    }

    // Every named control of the frame against its rectangle at zoom 1; the names of those that differ.
    QStringList falschPlatziert(int balkenOben) const {
        QMap<QString, QRect> soll = sollRechtecke(balkenOben);
        QStringList falsch;
        const auto widgets = inhalt()->findChildren<QWidget*>();
        for (const QWidget* w : widgets) {
            // The focus ring and the mark of a drag's target have no place of their own: they lie over the
            // focused button (zugang_test) and over the row under the pointer (form1_test).
            if (qobject_cast<const QFocusFrame*>(w)) {
                continue;
            }
            const QString n = w->objectName();
            if (!soll.contains(n)) {
                falsch << n + QStringLiteral(": no place known for it");
                continue;
            }
            const QRect ist(w->mapTo(inhalt(), QPoint(0, 0)) - form->ansicht().versatz, w->size());
            const QString fehler = abweichung(ist, soll.take(n), form->faktor());
            if (!fehler.isEmpty()) {
                falsch << n + QStringLiteral(": ") + fehler;
            }
        }
        for (const QString& n : soll.keys()) {
            falsch << n + QStringLiteral(": missing");
        }
        return falsch;
    }

    // The close glyph as a button shows it: an X drawn for the button's icon size at the window's pixel
    // ratio, in device pixels, not a smaller picture stretched.
    static QString kreuzPruefen(const QAbstractButton& knopf, int kante) {
        const qreal pv = knopf.devicePixelRatioF();
        const QPixmap pixmap = knopf.icon().pixmap(knopf.iconSize(), pv);
        const int pixel = static_cast<int>(std::lround(kante * pv));
        if (knopf.iconSize() != QSize(kante, kante) || pixmap.size() != QSize(pixel, pixel) ||
            !qFuzzyCompare(pixmap.devicePixelRatio(), pv)) {
            return QStringLiteral("icon %1 px, pixmap %2 px at %3, expected %4 px at %5")
                .arg(knopf.iconSize().width())
                .arg(pixmap.width())
                .arg(pixmap.devicePixelRatio())
                .arg(pixel)
                .arg(pv);
        }
        const QImage bild = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const auto deckend = [&bild](double x, double y) {
            const QRgb p = bild.pixel(static_cast<int>(x), static_cast<int>(y));
            return qAlpha(p) > 160 && qRed(p) < 0x60;
        };
        const auto leer = [&bild](double x, double y) {
            return qAlpha(bild.pixel(static_cast<int>(x), static_cast<int>(y))) < 40;
        };
        const double k = pixel;
        const double m = k / 2.0;
        // On both strokes, at the crossing and a quarter of the way in from each end; empty in the
        // wedges between them and at the edges.
        const bool kreuz = deckend(m, m) && deckend(k * 0.32, k * 0.32) && deckend(k * 0.68, k * 0.32) &&
                           deckend(k * 0.32, k * 0.68) && deckend(k * 0.68, k * 0.68);
        const bool zwischenraum = leer(m, k * 0.2) && leer(m, k * 0.8) && leer(k * 0.2, m) &&
                                  leer(k * 0.8, m) && leer(0, 0) && leer(k - 1, k - 1);
        int flaeche = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                flaeche += qAlpha(bild.pixel(x, y)) > 127 ? 1 : 0;
            }
        }
        // Two strokes of 2.5/16 of the side across 10/16 of it, diagonally: about 0.25 of the area.
        const double anteil = flaeche / (k * k);
        if (!kreuz || !zwischenraum || anteil < 0.17 || anteil > 0.33) {
            return QStringLiteral("no X of %1 px: strokes %2, gaps %3, covered %4")
                .arg(pixel)
                .arg(kreuz)
                .arg(zwischenraum)
                .arg(anteil);
        }
        return {};
    }

    QImage grabInPixeln() const { return inhalt()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The picture's colour reaches the edges of its area: half a logical pixel of rounding, and one device
    // pixel blended with what lies next to it.
    static bool fuelltFlaeche(const QImage& bild, const QRectF& soll) {
        const QRect gefunden =
            farbKasten(bild, bildFarbe, soll.toAlignedRect().adjusted(-3, -3, 3, 3).intersected(bild.rect()));
        const double toleranz = 0.5 * bild.devicePixelRatio() + 1.0;
        return std::abs(gefunden.left() - soll.left()) <= toleranz &&
               std::abs(gefunden.top() - soll.top()) <= toleranz &&
               std::abs(gefunden.right() + 1 - soll.right()) <= toleranz &&
               std::abs(gefunden.bottom() + 1 - soll.bottom()) <= toleranz;
    }

    // The marker's place in a grab at scale `k`: its box and the centre of its circle.
    QRectF kastenInPixeln(const TKnopfNeu& knopf, double k) const {
        const QPointF versatz = QPointF(form->ansicht().versatz) * (k / form->faktor());
        return inPixeln(sollRechtecke(balkenStartOben).value(knopf.objectName()), k).translated(versatz);
    }

    // Dark ink only inside the label's box, the one beschriftungsKasten gives in marker units of the
    // marker's font at zoom 1; and the letters, the rows that hold their ink, as tall as capitals of that
    // font zoomed.
    QString beschriftungPruefen(const QImage& bild, const TKnopfNeu& knopf, double k) const {
        const QRectF kasten = kastenInPixeln(knopf, k);
        const QPointF mitte = kasten.topLeft() + QPointF(10, 10) * k;
        const QFontMetrics fm(knopf.font());
        const QRectF label = inPixeln(QRectF(beschriftungsKasten(fm, knopf.tonText())), k)
                                 .translated(kasten.topLeft())
                                 .adjusted(-1, -1, 1, 1);
        int oben = -1;
        int unten = -1;
        const QRect suche = kasten.toAlignedRect();
        for (int y = suche.top(); y <= suche.bottom(); ++y) {
            double zeile = 0;
            for (int x = suche.left(); x <= suche.right(); ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const QPointF abstand = (p - mitte) / k;
                // The circle's outline is dark too.
                if (std::hypot(abstand.x(), abstand.y()) > 8.0) {
                    continue;
                }
                const double anteil = tinte(bild.pixel(x, y), knopf.farbe());
                if (!label.contains(p)) {
                    if (anteil > dunkel) {
                        return QStringLiteral("ink at %1, %2 outside the label's box").arg(x).arg(y);
                    }
                    continue;
                }
                zeile += anteil;
            }
            if (zeile >= zeileMitTinte) {
                oben = oben < 0 ? y : oben;
                unten = y;
            }
        }
        const int hoehe = oben < 0 ? 0 : unten - oben + 1;
        if (hoehe < 0.8 * fm.capHeight() * k) {
            return QStringLiteral("letters %1 pixels tall, capitals of the zoomed font are %2")
                .arg(hoehe)
                .arg(fm.capHeight() * k);
        }
        return {};
    }

    // A bare circle: round, 20 marker units across and centred on (10, 10) of the marker, each within a
    // fraction of a logical pixel, where the marker's edges round to whole pixels.
    QString kreisPruefen(const QImage& bild, const TKnopfNeu& knopf, double faktor) const {
        const double k = faktor * bild.devicePixelRatio();
        const QRectF kasten = kastenInPixeln(knopf, k);
        const QPointF mitte = kasten.topLeft() + QPointF(10, 10) * k;
        Scheibe scheibe;
        const QRect suche = kasten.toAlignedRect().adjusted(-3, -3, 3, 3);
        for (int y = suche.top(); y <= suche.bottom(); ++y) {
            for (int x = suche.left(); x <= suche.right(); ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const QPointF abstand = (p - mitte) / k;
                const double r = std::hypot(abstand.x(), abstand.y());
                // Within the circle and its rim, wherever a neighbour lies.
                if (r > 10.0 + 2.5 / k) {
                    continue;
                }
                // Out in the black outline, a pixel is a blend of black and the picture.
                const double anteil =
                    r < 9.5
                        ? 1.0
                        : std::clamp(1.0 - qGreen(bild.pixel(x, y)) / double(bildFarbe.green()), 0.0, 1.0);
                scheibe.dazu(p, anteil);
            }
        }
        const QPointF daneben = (scheibe.schwerpunkt() - mitte) / bild.devicePixelRatio();
        const QPointF durchmesser = scheibe.durchmesser() / bild.devicePixelRatio();
        if (std::hypot(daneben.x(), daneben.y()) > 0.75 ||
            std::abs(durchmesser.x() - durchmesser.y()) > 0.3 ||
            std::abs(durchmesser.x() - 20 * faktor) > 1.0) {
            return QStringLiteral("centre off by %1, %2; %3 x %4 across instead of %5")
                .arg(daneben.x())
                .arg(daneben.y())
                .arg(durchmesser.x())
                .arg(durchmesser.y())
                .arg(20 * faktor);
        }
        return {};
    }

    // Window sizes in logical pixels; the content occupies 741 x 522 of the frame at zoom 1.
    static void groessen() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("700 x 500, zu klein") << QSize(700, 500);
        QTest::newRow("800 x 520, zu niedrig") << QSize(800, 520);
        QTest::newRow("790 x 539") << QSize(790, 539);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1280 x 1024") << QSize(1280, 1024);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("2560 x 1440") << QSize(2560, 1440);
        QTest::newRow("1000 x 2000, hochkant") << QSize(1000, 2000);
    }

    // Pictures of one colour, so that every other pixel over them is a marker's or a control's.
    void einfarbigeBilder() const {
        QImage einfarbig(64, 64, QImage::Format_RGB32);
        einfarbig.fill(bildFarbe);
        inhalt()->setBildlader([einfarbig](TSeite, QSize) { return einfarbig; });
    }

    // What the content occupies as the user sees it, in the window's viewport: every control of the
    // frame, and the pictures where their colour shows in a grab.
    QRect belegtGesehen() const {
        einfarbigeBilder();
        const QImage bild = grabInPixeln();
        const QRect bilder = farbKasten(bild, bildFarbe, bild.rect());
        const double pv = bild.devicePixelRatio();
        QRect belegt(QPoint(static_cast<int>(std::floor(bilder.left() / pv)),
                            static_cast<int>(std::floor(bilder.top() / pv))),
                     QPoint(static_cast<int>(std::ceil((bilder.right() + 1) / pv)) - 1,
                            static_cast<int>(std::ceil((bilder.bottom() + 1) / pv)) - 1));
        const auto widgets = inhalt()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* w : widgets) {
            // A hidden one, as the mark of a drag's target between drags, shows nothing.
            if (!w->isHidden()) {
                belegt |= w->geometry();
            }
        }
        return belegt.translated(inhalt()->mapTo(form->viewport(), QPoint(0, 0)));
    }

private Q_SLOTS:
    void init() { oeffnen(); }
    void cleanup() { schliessen(); }

    // What the content occupies stands in the middle of the window with equal margins, never closer to
    // an edge than about a hundredth of the window, at the largest zoom that allows: in one direction
    // the margins are down to that least margin. Too small a window scrolls the content at zoom 1 from its
    // margin. Every control sits at its rectangle times the zoom, shifted by one offset.
    void rechtecke_data() { groessen(); }
    void rechtecke() {
        QFETCH(QSize, groesse);
        fenster(groesse);
        QVERIFY(form->faktor() >= 1.0);

        const QSize sicht = form->viewport()->size();
        const QRect belegt = belegtGesehen();
        const int wenigstensX = std::max(4, groesse.width() / 100);
        const int wenigstensY = std::max(4, groesse.height() / 100);
        const bool passt = groesse.width() >= belegt.width() + 2 * wenigstensX &&
                           groesse.height() >= belegt.height() + 2 * wenigstensY;
        const bool waagerecht = form->horizontalScrollBar()->isVisible();
        const bool senkrecht = form->verticalScrollBar()->isVisible();
        const QString wo = QStringLiteral("content at %1 in %2x%3, zoom %4")
                               .arg(alsText(belegt))
                               .arg(sicht.width())
                               .arg(sicht.height())
                               .arg(form->faktor());
        if (form->faktor() > 1.0 || (!waagerecht && !senkrecht)) {
            QCOMPARE(sicht, groesse);
            const Raender r(belegt, sicht);
            QVERIFY2(r.gleich(), qPrintable(wo));
            QVERIFY2(std::min(r.links, r.rechts) >= wenigstensX - 1 &&
                         std::min(r.oben, r.unten) >= wenigstensY - 1,
                     qPrintable(wo));
            // As large as it can be: in one direction the margins are down to the least.
            QVERIFY2(form->faktor() == 1.0 || std::min(r.links + r.rechts - 2 * wenigstensX,
                                                       r.oben + r.unten - 2 * wenigstensY) <= 4,
                     qPrintable(wo));
        } else {
            QVERIFY2(!passt, qPrintable(wo));
            QCOMPARE(form->faktor(), 1.0);
            // Scrolled to its corner, the content keeps a margin too.
            QVERIFY2(belegt.left() >= 4 && belegt.top() >= 4, qPrintable(wo));
        }
        QCOMPARE(falschPlatziert(balkenStartOben), QStringList());
    }

    // A click on a note button, a drop near the edges of a row, and a tooltip, all where they are seen.
    // Rows are 20 high; a drop one pixel inside an edge lands in the wrong row or on nothing unless the
    // position is taken back into the frame exactly.
    void bedienen_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("zielZeile");
        QTest::addColumn<double>("inZeile"); // how far down the row the drop lands, in frame pixels
        QTest::addColumn<int>("balkenOben");
        QTest::newRow("zu klein, D oben") << QSize(700, 500) << "D1_Button1" << 1.0 << 205;
        QTest::newRow("1280 x 1024, D unten") << QSize(1280, 1024) << "D1_Button1" << 18.5 << 205;
        QTest::newRow("1920 x 1080, H oben") << QSize(1920, 1080) << "H1_Button" << 1.0 << 25;
        QTest::newRow("1920 x 1080, Gis unten") << QSize(1920, 1080) << "Panel1" << 18.5 << 85;
        QTest::newRow("2560 x 1440, Cis oben") << QSize(2560, 1440) << "Cis_Panel" << 1.0 << 225;
    }
    void bedienen() {
        QFETCH(QSize, groesse);
        QFETCH(QString, zielZeile);
        QFETCH(double, inZeile);
        QFETCH(int, balkenOben);
        fenster(groesse);

        QTest::mouseClick(kind(QStringLiteral("Button3")), Qt::LeftButton);
        const QStringList d{u"D_KnopfH"_s, u"D1_Knopf"_s, u"D2_Knopf"_s, u"D3_Knopf"_s,
                            u"D4_Knopf"_s, u"D5_Knopf"_s, u"D6_Knopf"_s};
        QCOMPARE(leuchtende(*form), d);

        const QRect zeile = kind(zielZeile)->geometry();
        const QRect zeileImRahmen = sollRechtecke(balkenStartOben).value(zielZeile);
        const QPoint ablage = imRahmen(QPointF(zeileImRahmen.left() + 2, zeileImRahmen.top() + inZeile));
        QVERIFY(zeile.contains(ablage));
        QTest::mousePress(kind(QStringLiteral("GrundTonLabel")), Qt::LeftButton);
        QTest::mouseMove(inhalt(), ablage);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        QTest::mouseRelease(inhalt(), Qt::LeftButton, {}, ablage);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(form->zustand().balkenOben, balkenOben);
        QCOMPARE(falschPlatziert(balkenOben), QStringList());

        // Hovering over a dark marker tells its note.
        const Marker& quiz = marker(anzahlSpaltenMarker);
        konzertina::test::tooltipAnfragen(inhalt(),
                                          imRahmen(markerRechteck(quiz).center() + QPointF(0.5, 0.5)));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), alsQString(quiz.hinweis()));
    }

    // In a grab of the frame, at the device pixels it is shown at, over pictures of one colour: each
    // picture fills its zoomed area; each lit marker's circle is round, as large as zoomed and centred over
    // its place; its label lies in its box at the zoomed size, not smaller and not zoomed twice.
    void gemalt_data() { groessen(); }
    void gemalt() {
        QFETCH(QSize, groesse);
        fenster(groesse);
        const double faktor = form->faktor();
        einfarbigeBilder();
        for (const char* knopf : {"D1_Button1", "F1_Button", "H1_Button"}) {
            kind<QAbstractButton>(QString::fromLatin1(knopf))->click();
        }
        QList<TKnopfNeu*> leuchtend;
        for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
            auto* knopf = kind<TKnopfNeu>(alsQString(marker(i).name));
            if (knopf->sehen()) {
                leuchtend << knopf;
            }
        }
        QVERIFY(leuchtend.size() > 10);

        const QImage bild = grabInPixeln();
        const double k = faktor * bild.devicePixelRatio();
        for (TBild b : alleBilder) {
            const QRectF soll =
                inPixeln(bildRechteck(b), k).translated(QPointF(form->ansicht().versatz) * (k / faktor));
            QVERIFY2(fuelltFlaeche(bild, soll), qPrintable(alsQString(daten(b).name)));
        }
        for (const TKnopfNeu* knopf : std::as_const(leuchtend)) {
            const QString fehler = beschriftungPruefen(bild, *knopf, k);
            QVERIFY2(fehler.isEmpty(), qPrintable(knopf->objectName() + QStringLiteral(": ") + fehler));
        }

        // Each circle round, centred and as large as zoomed; inside the outline, where the labels lie,
        // kreisPruefen counts every pixel as the circle's.
        for (const TKnopfNeu* knopf : std::as_const(leuchtend)) {
            const QString fehler = kreisPruefen(bild, *knopf, faktor);
            QVERIFY2(fehler.isEmpty(), qPrintable(knopf->objectName() + QStringLiteral(": ") + fehler));
        }
    }

    // Every marker's label, background and all, stays inside its circle: in a grab, no pixel of the
    // marker's colour lies outside the circle's interior, at any zoom and pixel ratio. The bar visits
    // several roots so that every column marker is lit once.
    void beschriftungImKreis_data() { groessen(); }
    void beschriftungImKreis() {
        QFETCH(QSize, groesse);
        fenster(groesse);
        einfarbigeBilder();
        for (const char* knopf : {"C1_Button", "D1_Button1", "E1_Button", "F1_Button", "Fis1_Button",
                                  "G1_Button", "A_Button", "H1_Button"}) {
            kind<QAbstractButton>(QString::fromLatin1(knopf))->click();
        }
        QSet<QString> geprueft;
        for (char grundton : {'C', 'F', 'H'}) {
            QTest::keyClick(form->windowHandle(), grundton);
            const QImage bild = grabInPixeln();
            const double pv = bild.devicePixelRatio();
            struct Kreis {
                const TKnopfNeu* knopf;
                QPointF mitte;
                double einheit; // device pixels per marker unit
            };
            QList<Kreis> kreise;
            const auto knoepfe = inhalt()->findChildren<TKnopfNeu*>();
            for (const TKnopfNeu* k : knoepfe) {
                if (k->sehen()) {
                    const QRectF r(QPointF(k->mapTo(inhalt(), QPoint(0, 0))) * pv, QSizeF(k->size()) * pv);
                    const double einheit = (r.width() + r.height()) / (2.0 * markerKante);
                    kreise.append(
                        {k, r.topLeft() + QPointF(r.width(), r.height()) * (10.0 / markerKante), einheit});
                }
            }
            for (const Kreis& kreis : std::as_const(kreise)) {
                const QColor farbe = alsQColor(kreis.knopf->farbe());
                const double aussen = 12.0 * kreis.einheit;
                const QRect suche =
                    QRectF(kreis.mitte - QPointF(aussen, aussen), QSizeF(2 * aussen, 2 * aussen))
                        .toAlignedRect()
                        .intersected(bild.rect());
                for (int y = suche.top(); y <= suche.bottom(); ++y) {
                    for (int x = suche.left(); x <= suche.right(); ++x) {
                        const QPointF p(x + 0.5, y + 0.5);
                        const QPointF d = p - kreis.mitte;
                        // Inside the outline's middle, or within another lit circle, the colour belongs.
                        if (std::hypot(d.x(), d.y()) <= 9.5 * kreis.einheit) {
                            continue;
                        }
                        const QRgb ist = bild.pixel(x, y);
                        const bool gleicheFarbe = std::abs(qRed(ist) - farbe.red()) < 40 &&
                                                  std::abs(qGreen(ist) - farbe.green()) < 40 &&
                                                  std::abs(qBlue(ist) - farbe.blue()) < 40;
                        if (!gleicheFarbe) {
                            continue;
                        }
                        const bool imAnderen = std::any_of(kreise.begin(), kreise.end(), [&](const Kreis& k) {
                            const QPointF e = p - k.mitte;
                            return k.knopf != kreis.knopf && std::hypot(e.x(), e.y()) <= 10.5 * k.einheit;
                        });
                        // The message is built only for a pixel that fails: QVERIFY2 builds its own
                        // for every pixel it looks at, fail or not.
                        if (!imAnderen) {
                            QFAIL(qPrintable(
                                QStringLiteral("%1 (\"%2\"): its colour at %3, %4, %5 units from the centre")
                                    .arg(kreis.knopf->objectName(), kreis.knopf->tonText())
                                    .arg(x)
                                    .arg(y)
                                    .arg(std::hypot(d.x(), d.y()) / kreis.einheit)));
                        }
                    }
                }
                geprueft.insert(kreis.knopf->objectName());
            }
        }
        // Every marker was lit and looked at once.
        QCOMPARE(geprueft.size(), anzahlMarker);
    }

    // The help window zooms like the main window: its text box and "&zurück" in the middle with equal
    // margins, each at its rectangle times the zoom plus one offset, the button's glyph and the fonts
    // zoomed with them, and the whole guide readable without scrolling.
    void hilfefenster_data() { groessen(); }
    void hilfefenster() {
        QFETCH(QSize, groesse);
        hilfe->resize(groesse);
        hilfe->show();
        QTRY_COMPARE(hilfe->size(), groesse);
        auto* memo = hilfe->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        auto* zurueck = hilfe->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        QTRY_COMPARE(memo->parentWidget()->size(), hilfe->ansicht().groesse);
        const double f = hilfe->faktor();
        QVERIFY(f >= 1.0);

        const QPoint versatz = hilfe->ansicht().versatz;
        for (const Steuerplatz& p : hilfefensterPlaetze) {
            const QWidget* w = hilfe->findChild<QWidget*>(alsQString(p.name));
            const QString fehler = abweichung(w->geometry().translated(-versatz), p.rechteck, f);
            QVERIFY2(fehler.isEmpty(), qPrintable(alsQString(p.name) + QStringLiteral(": ") + fehler));
        }

        const QSize sicht = hilfe->viewport()->size();
        const QRect belegt = memo->geometry()
                                 .united(zurueck->geometry())
                                 .translated(memo->parentWidget()->mapTo(hilfe->viewport(), QPoint(0, 0)));
        const QSize rahmen = hilfe->ansicht().groesse;
        const bool zuGross = rahmen.width() > groesse.width() || rahmen.height() > groesse.height();
        QTRY_COMPARE(hilfe->horizontalScrollBar()->isVisible() || hilfe->verticalScrollBar()->isVisible(),
                     zuGross);
        if (!zuGross) {
            const Raender r(belegt, sicht);
            QVERIFY2(r.gleich(), qPrintable(r.text()));
            QVERIFY2(std::min({r.links, r.rechts, r.oben, r.unten}) >= 4, qPrintable(r.text()));
        } else {
            QCOMPARE(f, 1.0);
        }

        QCOMPARE(zurueck->iconSize().width(), static_cast<int>(std::floor(16 * f + 1e-9)));
        QVERIFY(zurueck->font().pixelSize() >= static_cast<int>(std::floor(11 * f + 1e-9)) - 1);
        QVERIFY(memo->font().pixelSize() >= 0.9 * std::floor(11 * f + 1e-9));
        QTRY_VERIFY(memo->document()->blockCount() == 41);
        QTRY_COMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    }

    // The close glyph of both windows grows with the zoom, drawn afresh for every size and pixel ratio.
    void schliessSymbol_data() { groessen(); }
    void schliessSymbol() {
        QFETCH(QSize, groesse);
        fenster(groesse);
        hilfe->resize(groesse);
        hilfe->show();
        QTRY_COMPARE(hilfe->size(), groesse);
        const std::pair<const QWidget*, double> fensterUndFaktor[] = {{form.get(), form->faktor()},
                                                                      {hilfe.get(), hilfe->faktor()}};
        for (const auto& [w, faktor] : fensterUndFaktor) {
            const auto* knopf = w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
            const QString fehler = kreuzPruefen(*knopf, static_cast<int>(std::floor(16 * faktor + 1e-9)));
            QVERIFY2(fehler.isEmpty(), qPrintable(w->objectName() + QStringLiteral(": ") + fehler));
        }
    }

    // The tooltip over a dark marker, the answer the learner looks for, grows with the content like the
    // markers' labels, in the face at full width.
    void tooltipGezoomt_data() {
        QTest::addColumn<double>("faktor");
        for (const double f : {1.0, 1.5, 2.0}) {
            QTest::newRow(qPrintable(QString::number(f))) << f;
        }
    }
    void tooltipGezoomt() {
        QFETCH(double, faktor);
        form->anordnen(ansichtBei(hauptfensterBelegt(), faktor, QSize(4, 4)));
        const Marker& quiz = marker(anzahlSpaltenMarker);
        const QWidget* knopf = kind(alsQString(quiz.name));
        konzertina::test::tooltipAnfragen(inhalt(), knopf->geometry().center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), alsQString(quiz.hinweis()));
        const QWidget* tip = konzertina::test::tooltipLabel();
        QVERIFY(tip);
        // The windows' 11 pixels at zoom 1, rounded down when zoomed, as every caption of the content.
        QCOMPARE(QFontInfo(tip->font()).pixelSize(), static_cast<int>(std::floor(11 * faktor + 1e-9)));
        QVERIFY(!konzertina::test::istSchmal(tip->font()));
    }

    // No caption is clipped at any zoom, between the steps of the table as well.
    void beschriftungenPassen_data() {
        QTest::addColumn<double>("faktor");
        for (int schritt = 0; schritt <= 30; ++schritt) {
            const double f = 1.0 + schritt * 0.07;
            QTest::newRow(qPrintable(QString::number(f))) << f;
        }
    }
    void beschriftungenPassen() {
        QFETCH(double, faktor);
        form->anordnen(ansichtBei(hauptfensterBelegt(), faktor, QSize(4, 4)));
        QCOMPARE(konzertina::test::zuGrosseBeschriftungen(*form), QStringList());
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
