// SPDX-License-Identifier: GPL-3.0-or-later

#include "konzertinaende.h"

#include "aufbau.h"
#include "laubsaege.h"
#include "rauschen.h"
#include "texturen.h"
#include "weichzeichnen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace konzertina::bilder {

namespace {

// The light falls from the upper left: shadows lie toward the lower right.
const QPointF schattenRichtung{0.6, 0.8};

const Holzart rahmenHolz{{34, 15, 9}, {88, 42, 23}, 2, 6.0, 5};
const Holzart plattenHolz{{72, 31, 17}, {152, 76, 40}, 8, 5.5, 11};
const Holzart auflageHolz{{86, 52, 29}, {162, 108, 62}, 90, 4.0, 23};
const QColor lederFarbe{64, 37, 23};
const QColor stoffFarbe{150, 24, 36};
const QColor einlageFarbe{210, 176, 120};
const QColor naht{200, 164, 112};

// Ivory from the lit top of a button's dome down to its shaded rim.
struct Elfenbein {
    // Place along the gradient from 0 to 1: 0 at the lit point, 1 at the rim.
    double stelle;
    QColor farbe;
};
// Stops in rising order; knopfMalen feeds them to its radial gradient, which accepts places from 0
// to 1.
const Elfenbein elfenbein[] = {
    {0.00, {255, 253, 246}}, {0.30, {247, 239, 219}}, {0.70, {230, 217, 188}},
    {0.90, {204, 187, 152}}, {1.00, {160, 140, 106}},
};

QPainterPath kreis(QPointF m, double r) {
    QPainterPath p;
    p.addEllipse(m, r, r);
    return p;
}

// A canvas with the pixel size of the source picture that is painted in units of the stretched
// square. Width and height are scaled separately, so a circle drawn here may be an ellipse in the
// file and turns round again once the picture is stretched. maler_ paints on bild_ and must stay
// declared after it: the image has to exist before the painter opens on it and outlive it.
class Leinwand {
public:
    explicit Leinwand(QSize groesse)
        : bild_(groesse, QImage::Format_RGB32),
          zuGeraet_(QTransform::fromScale(static_cast<double>(groesse.width()) / bildKante,
                                          static_cast<double>(groesse.height()) / bildKante)),
          maler_(&bild_) {
        maler_.setRenderHint(QPainter::Antialiasing);
        maler_.setTransform(zuGeraet_);
    }

    QPainter& maler() { return maler_; }
    QSize groesse() const { return bild_.size(); }
    // The horizontal scale. schatten uses it for its blur in both directions, so a blur radius
    // follows the width of the picture.
    double pixelJeEinheit() const { return zuGeraet_.m11(); }

    // Fills `form` with a material the size of the canvas, pixel for pixel.
    void textur(const QPainterPath& form, const QImage& material) {
        QBrush pinsel(material);
        // The painter's transform applies to brushes as well. The inverse cancels it, so the
        // material is not scaled along with the form.
        pinsel.setTransform(zuGeraet_.inverted());
        maler_.fillPath(form, pinsel);
    }

    // A soft shadow of whatever `form` covers, moved by `versatz` and blurred by `radius` (both in the
    // stretched square), drawn only inside `nurIn` when given.
    void schatten(const std::function<void(QPainter&)>& form, QPointF versatz, double radius, int deckkraft,
                  const QPainterPath* nurIn = nullptr, QColor farbe = QColor(12, 8, 6)) {
        QImage maske(groesse(), QImage::Format_Alpha8);
        // A new QImage holds undefined pixels, and the mask must start with no coverage.
        maske.fill(0);
        {
            // The inner block ends this painter before weichzeichnen changes the mask's pixels.
            QPainter m(&maske);
            m.setRenderHint(QPainter::Antialiasing);
            QTransform t = zuGeraet_;
            // Translating after the scale keeps the offset in units of the square: at half scale
            // an offset of 8 moves the mask by 4 pixels.
            t.translate(versatz.x(), versatz.y());
            m.setTransform(t);
            form(m);
        }
        // The blur takes whole pixels, so a small radius can vanish: 0.7 at half scale is 0.35 and
        // rounds to 0.
        weichzeichnen(maske, static_cast<int>(std::lround(radius * pixelJeEinheit())));
        QImage schatten(groesse(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < maske.height(); ++y) {
            const std::uint8_t* ein = maske.constScanLine(y);
            auto* aus = reinterpret_cast<QRgb*>(schatten.scanLine(y));
            for (int x = 0; x < maske.width(); ++x) {
                // Coverage times opacity, both from 0 to 255: 128 at deckkraft 175 gives 87. The
                // image format is premultiplied, so the colours must be scaled by the same alpha;
                // a red of 12 becomes 4.
                const int a = ein[x] * deckkraft / 255;
                aus[x] = qRgba(farbe.red() * a / 255, farbe.green() * a / 255, farbe.blue() * a / 255, a);
            }
        }
        maler_.save();
        if (nurIn != nullptr) {
            // Set while the scale still holds, because the path is in units of the square. The
            // clip keeps its place on the canvas when the transform is reset below.
            maler_.setClipPath(*nurIn);
        }
        // The shadow image is already in canvas pixels; the scale would shrink or stretch it a
        // second time.
        maler_.resetTransform();
        maler_.drawImage(0, 0, schatten);
        maler_.restore();
    }

    // Shadow of a plain path. The black is only coverage for the alpha mask; the shadow's colour
    // comes from the default of the overload above.
    void schatten(const QPainterPath& form, QPointF versatz, double radius, int deckkraft,
                  const QPainterPath* nurIn = nullptr) {
        schatten([&form](QPainter& m) { m.fillPath(form, Qt::black); }, versatz, radius, deckkraft, nurIn);
    }

    // Ends the painter before handing the picture out, so nothing can be drawn through maler()
    // afterwards.
    QImage fertig() {
        maler_.end();
        return bild_;
    }

private:
    QImage bild_;
    QTransform zuGeraet_;
    QPainter maler_;
};

// A gradient across a shape from its left to its right edge, through these stops.
QLinearGradient querVerlauf(const QPainterPath& form, const QGradientStops& stufen) {
    const QRectF box = form.boundingRect();
    QLinearGradient g(box.left(), 0, box.right(), 0);
    g.setStops(stufen);
    return g;
}

// Light on the upper left of `form`, shade on its lower right.
QLinearGradient licht(const QRectF& bereich, int hell, int dunkel) {
    QLinearGradient g(bereich.topLeft(), bereich.bottomRight());
    g.setColorAt(0.0, QColor(255, 255, 255, hell));
    // Both inner stops are fully transparent, so the middle tenth of the diagonal keeps the colour
    // of the material and white passes into black unseen.
    g.setColorAt(0.45, QColor(255, 255, 255, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, dunkel));
    return g;
}

// Has to run first: the canvas is not cleared when it is made, and this drawing would cover
// whatever was painted before. The texture is made in canvas pixels, so the scale is dropped while
// it is drawn.
void hintergrundMalen(Leinwand& l) {
    QPainter& p = l.maler();
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, hintergrundTextur(l.groesse()));
    p.restore();
}

// Two shadows of the same outline: a wide, soft one moved by (4.8, 6.4) and a tight one moved by
// (1.2, 1.6) that darkens the edge where the frame rests. rahmenMalen then covers what lies under
// the frame.
void schlagschattenMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath umriss = sechseck(a.mitte, a.rahmenApothem, 7);
    l.schatten(umriss, schattenRichtung * 8.0, 7.0, 175);
    l.schatten(umriss, schattenRichtung * 2.0, 1.5, 150);
}

// The end box's moulded frame: rounded, so its outer half catches the light where its inner half does not.
void rahmenMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath aussen = sechseck(a.mitte, a.rahmenApothem, 7);
    const double mitteApothem = (a.rahmenApothem + a.platteApothem) / 2;
    const QPainterPath mitte = sechseck(a.mitte, mitteApothem, 6);
    const QPainterPath innen = sechseck(a.mitte, a.platteApothem, 5);
    // The wood fills the whole outer hexagon, the plate's area included; platteMalen paints over
    // that part later.
    l.textur(aussen, holzTextur(l.groesse(), rahmenHolz));
    const QRectF box = aussen.boundingRect();
    l.maler().fillPath(aussen.subtracted(mitte), licht(box, 110, 150));
    // Runs from lower right to upper left, against the direction of licht, so the inner half is
    // bright at the lower right and dark at the upper left, like a slope facing the other way.
    QLinearGradient umgekehrt(box.bottomRight(), box.topLeft());
    umgekehrt.setColorAt(0.0, QColor(255, 255, 255, 70));
    umgekehrt.setColorAt(0.5, QColor(0, 0, 0, 0));
    umgekehrt.setColorAt(1.0, QColor(0, 0, 0, 120));
    l.maler().fillPath(mitte.subtracted(innen), umgekehrt);
    l.maler().strokePath(aussen, QPen(QColor(10, 5, 3, 200), 0.7));
}

void platteMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath platte = sechseck(a.mitte, a.platteApothem, 5);
    l.textur(platte, holzTextur(l.groesse(), plattenHolz));
    l.maler().fillPath(platte, licht(platte.boundingRect(), 35, 70));
    // The frame stands proud of the plate and shades its upper left edge.
    const QPainterPath ring =
        sechseck(a.mitte, a.rahmenApothem + 20, 5).subtracted(sechseck(a.mitte, a.platteApothem, 5));
    // The ring lies outside the plate. Moved by (0.72, 0.96) and clipped to the plate, its shadow
    // reaches in along the upper left edges, while the frame itself stays untouched.
    l.schatten(ring, schattenRichtung * 1.2, 1.2, 190, &platte);
    l.maler().strokePath(platte, QPen(QColor(20, 9, 5, 220), 0.8));

    const QPainterPath einlage = sechseck(a.mitte, a.einlageApothem, 4);
    // The light inlay of 1.1 goes over this dark line of 2.0 and leaves 0.45 of it showing on
    // either side as a groove.
    l.maler().strokePath(einlage, QPen(QColor(40, 18, 9), 2.0));
    l.maler().strokePath(einlage, QPen(einlageFarbe, 1.1));
}

void laubsaegeMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath platte = sechseck(a.mitte, a.platteApothem, 5);
    // Cuts off whatever part of the pattern would reach past the plate into the frame.
    const QPainterPath loecher = laubsaegeLoecher(a).intersected(platte);
    l.textur(loecher, stoffTextur(l.groesse(), stoffFarbe));
    // The plate's thickness shades the upper left of every hole.
    l.schatten(
        [&](QPainter& m) {
            // Casts the shadow of the wood that remains: the plate is filled, then the holes are
            // erased from the mask. Moved by (0.84, 1.12), the wood overlaps the upper left of the
            // holes, and the clip to the holes keeps the shadow off the wood.
            m.fillPath(platte, Qt::black);
            m.setCompositionMode(QPainter::CompositionMode_Clear);
            m.fillPath(loecher, Qt::black);
        },
        schattenRichtung * 1.4, 0.7, 235, &loecher);
    l.maler().strokePath(loecher, QPen(QColor(30, 12, 6, 150), 0.4));
}

void knopfMalen(QPainter& p, QPointF m, double r) {
    // The focal point, where stop 0 lies, sits about half a radius up and left of the centre,
    // inside the circle, so the dome seems lit from there while stop 1 still follows the rim.
    QRadialGradient kuppel(m, r, m + QPointF{-0.33 * r, -0.38 * r});
    for (const Elfenbein& e : elfenbein) {
        kuppel.setColorAt(e.stelle, e.farbe);
    }
    p.fillPath(kreis(m, r), kuppel);
    // The highlight's centre is about 0.52 r from the middle and its radius 0.32 r, so it ends at
    // about 0.84 r and stays within the button.
    const QPointF glanzMitte = m + QPointF{-0.34 * r, -0.40 * r};
    QRadialGradient glanz(glanzMitte, 0.32 * r);
    glanz.setColorAt(0, QColor(255, 255, 255, 230));
    glanz.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(kreis(glanzMitte, 0.32 * r), glanz);
    // Light thrown back from the plate brightens the lower right rim a little.
    QPen rand(QColor(255, 244, 220, 70), 0.6);
    p.setPen(rand);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from the right: this one starts
    // near the bottom at -80 degrees and ends at +30, a little above the right. The inset of 0.8
    // keeps the 0.6 wide line inside the rim.
    p.drawArc(QRectF(m.x() - r + 0.8, m.y() - r + 0.8, 2 * r - 1.6, 2 * r - 1.6), -80 * 16, 110 * 16);
    p.setPen(Qt::NoPen);
}

// Works in layers: holes first, then the shadows of the buttons together, then the domes. Drawing
// button by button instead would let one button's shadow fall on a neighbour already painted.
void knoepfeMalen(Leinwand& l, const Aufbau& a) {
    QPainter& p = l.maler();
    const QPainterPath platte = sechseck(a.mitte, a.platteApothem, 5);
    QPainterPath loecher;
    QPainterPath kuppeln;
    auto dazu = [&](QPointF m, double r) {
        // The air button gets the same gap around it as the others, though its radius has its own
        // value.
        loecher.addPath(kreis(m, r + (a.lochRadius - a.knopfRadius)));
        kuppeln.addPath(kreis(m, r));
    };
    for (const QPointF& m : a.knoepfe) {
        dazu(m, a.knopfRadius);
    }
    if (a.luftknopf) {
        dazu(*a.luftknopf, a.luftknopfRadius);
    }
    // With the default odd-even rule, an area where two circles overlap would stay unfilled.
    loecher.setFillRule(Qt::WindingFill);
    kuppeln.setFillRule(Qt::WindingFill);
    p.fillPath(loecher, QColor(24, 12, 7));
    l.schatten(kuppeln, schattenRichtung * 2.0, 1.4, 200, &platte);
    for (const QPointF& m : a.knoepfe) {
        knopfMalen(p, m, a.knopfRadius);
    }
    if (a.luftknopf) {
        // The air button sits in a nickel collar: it opens a valve and plays no note.
        const QPointF m = *a.luftknopf;
        // The collar is painted after the shadows and before its button, so it covers the hole and
        // the shadow as far as it reaches and leaves the dome on top.
        const double kragen = a.luftknopfRadius + a.luftknopfKragen;
        QRadialGradient metall(m, kragen, m + QPointF{-0.4 * kragen, -0.5 * kragen});
        metall.setColorAt(0, QColor(236, 236, 232));
        metall.setColorAt(0.8, QColor(150, 150, 148));
        metall.setColorAt(1, QColor(70, 70, 70));
        p.fillPath(kreis(m, kragen), metall);
        knopfMalen(p, m, a.luftknopfRadius);
    }
}

// An upright bar: its x comes from auflageOben alone, and it runs 3 units past both end points.
// The corner radius is 0.8 of half the width, so a bar 20 wide has corners of radius 8 and a short
// flat piece at either end.
QPainterPath auflageForm(const Aufbau& a) {
    const double halbe = a.auflageBreite / 2;
    const QRectF r(a.auflageOben.x() - halbe, a.auflageOben.y() - 3, a.auflageBreite,
                   a.auflageUnten.y() - a.auflageOben.y() + 6);
    QPainterPath p;
    p.addRoundedRect(r, halbe * 0.8, halbe * 0.8);
    return p;
}

void handauflageMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath form = auflageForm(a);
    // Drawn before the wood, which then hides the part of the shadow under the bar; what remains
    // falls on the plate and on buttons painted earlier.
    l.schatten(form, schattenRichtung * 5.0, 3.0, 190);
    l.textur(form, holzTextur(l.groesse(), auflageHolz));
    // A rounded bar: lit along its left side, shaded along its right.
    l.maler().fillPath(form, querVerlauf(form, {{0.0, QColor(255, 255, 255, 40)},
                                                {0.2, QColor(255, 255, 255, 90)},
                                                {0.45, QColor(255, 255, 255, 0)},
                                                {0.75, QColor(0, 0, 0, 70)},
                                                {1.0, QColor(0, 0, 0, 150)}}));
    l.maler().strokePath(form, QPen(QColor(30, 15, 8, 170), 0.6));
}

// The strap as a band of its width along its middle line.
QPainterPath riemenForm(const Aufbau& a) {
    constexpr int stuecke = 48;
    QPolygonF rand;
    for (int i = 0; i <= stuecke; ++i) {
        const double t = static_cast<double>(i) / stuecke;
        rand << riemenPunkt(a, t) + riemenNormale(a, t) * (a.riemenBreite / 2);
    }
    // The second side runs backwards from t = 1 to 0, so the outline goes around the band. Running
    // forwards again would make the polygon cross itself.
    for (int i = stuecke; i >= 0; --i) {
        const double t = static_cast<double>(i) / stuecke;
        rand << riemenPunkt(a, t) - riemenNormale(a, t) * (a.riemenBreite / 2);
    }
    QPainterPath p;
    p.addPolygon(rand);
    p.closeSubpath();
    return p;
}

// Draws one seam at the signed distance abstand from the strap's middle line, positive toward the
// normal. It covers t from 0.05 to 0.95 and so stops short of the strap's ends.
void nahtMalen(QPainter& p, const Aufbau& a, double abstand) {
    constexpr int stuecke = 48;
    QPolygonF linie;
    for (int i = 0; i <= stuecke; ++i) {
        const double t = 0.05 + 0.9 * i / stuecke;
        linie << riemenPunkt(a, t) + riemenNormale(a, t) * abstand;
    }
    QPen stich(naht, 0.55);
    // Qt measures dashes in pen widths: at 0.55 a stitch is about 1.98 long and the gap about
    // 1.43. The flat cap keeps these lengths; the default square cap would lengthen every stitch
    // by one pen width.
    stich.setDashPattern({3.6, 2.6});
    stich.setCapStyle(Qt::FlatCap);
    // The unbroken dark line goes first, slightly to the lower right, so the stitches lie on top
    // of their own groove.
    p.setPen(QPen(QColor(20, 10, 5, 120), 0.9));
    p.drawPolyline(linie.translated(0.25, 0.35));
    p.setPen(stich);
    p.drawPolyline(linie);
    p.setPen(Qt::NoPen);
}

// A screw head with its slot turned by winkelGrad, clockwise on the picture because y runs down.
// The slot reaches 0.8 of the radius each way, 4.48 across a head of 5.6.
void schraubeMalen(QPainter& p, QPointF m, double winkelGrad) {
    constexpr double r = 2.8;
    QRadialGradient kopf(m, r, m + QPointF{-1.0, -1.1});
    kopf.setColorAt(0, QColor(250, 250, 246));
    kopf.setColorAt(0.6, QColor(178, 176, 170));
    kopf.setColorAt(1, QColor(92, 90, 86));
    p.fillPath(kreis(m + QPointF{0.5, 0.7}, r), QColor(0, 0, 0, 110));
    p.fillPath(kreis(m, r), kopf);
    const double w = winkelGrad * std::numbers::pi / 180;
    const QPointF d{r * 0.8 * std::cos(w), r * 0.8 * std::sin(w)};
    p.setPen(QPen(QColor(45, 42, 40), 0.7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(m - d, m + d);
    p.setPen(Qt::NoPen);
}

void riemenMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath form = riemenForm(a);
    l.schatten(form, schattenRichtung * 6.0, 4.0, 185);
    l.textur(form, lederTextur(l.groesse(), lederFarbe, 31));
    // Round across: lit along the left edge, shaded along the right.
    l.maler().fillPath(form, querVerlauf(form, {{0.0, QColor(255, 235, 210, 70)},
                                                {0.35, QColor(255, 235, 210, 20)},
                                                {0.7, QColor(0, 0, 0, 40)},
                                                {1.0, QColor(0, 0, 0, 120)}}));
    // One seam 2 units inside either edge; the sign of the distance picks the side.
    nahtMalen(l.maler(), a, a.riemenBreite / 2 - 2.0);
    nahtMalen(l.maler(), a, -(a.riemenBreite / 2 - 2.0));
    // The strap's edge toward the light catches a thin highlight; its normal points to the left.
    QPolygonF kante;
    for (int i = 0; i <= 40; ++i) {
        const double t = 0.02 + 0.96 * i / 40;
        // 0.6 inside the edge, so the 0.8 wide line stays within the strap, and the dark outline
        // drawn afterwards remains next to it.
        kante << riemenPunkt(a, t) + riemenNormale(a, t) * (a.riemenBreite / 2 - 0.6);
    }
    l.maler().setPen(QPen(QColor(255, 230, 200, 60), 0.8));
    l.maler().drawPolyline(kante);
    l.maler().setPen(Qt::NoPen);
    l.maler().strokePath(form, QPen(QColor(22, 11, 6, 200), 0.7));
    // The screws sit at t = 0.035 and 0.965, just beyond the ends of the seams. Different angles
    // keep the two slots from looking copied.
    schraubeMalen(l.maler(), riemenPunkt(a, 0.035), 35);
    schraubeMalen(l.maler(), riemenPunkt(a, 0.965), 110);
}

void eckstifteMalen(Leinwand& l, const Aufbau& a) {
    // Dividing the apothem of the frame's middle by cos 30° gives the distance to a corner; 3 less
    // moves the pin inward. A middle apothem of 100 gives 115.5 and a pin at 112.5.
    const double r = (a.rahmenApothem + a.platteApothem) / 2 / std::cos(std::numbers::pi / 6) - 3.0;
    for (int k = 0; k < 6; ++k) {
        // Starts straight above the centre, since y runs down, and goes around in steps of 60
        // degrees.
        const double w = (-90 + 60 * k) * std::numbers::pi / 180;
        const QPointF m = a.mitte + QPointF{r * std::cos(w), r * std::sin(w)};
        QRadialGradient kopf(m, 1.5, m + QPointF{-0.5, -0.5});
        kopf.setColorAt(0, QColor(245, 242, 232));
        kopf.setColorAt(1, QColor(105, 100, 92));
        l.maler().fillPath(kreis(m + QPointF{0.3, 0.4}, 1.5), QColor(0, 0, 0, 120));
        l.maler().fillPath(kreis(m, 1.5), kopf);
    }
}

// The varnish catches the light as a broad, faint sheen.
void glanzMalen(Leinwand& l, const Aufbau& a) {
    const QPainterPath umriss = sechseck(a.mitte, a.rahmenApothem, 7);
    // The sheen is centred 60 left of and 75 above the middle and fades out at 150. It is painted
    // after the strap, so it also lies over the buttons, rest and strap, but ends at the frame's
    // outline.
    const QPointF quelle = a.mitte + QPointF{-60, -75};
    QRadialGradient glanz(quelle, 150);
    glanz.setColorAt(0, QColor(255, 250, 240, 34));
    glanz.setColorAt(1, QColor(255, 250, 240, 0));
    l.maler().fillPath(umriss, glanz);
}

// A photograph's fine grain, so flat areas do not band once compressed.
void koernungMalen(QImage& bild) {
    for (int y = 0; y < bild.height(); ++y) {
        // Reads the row as 32-bit pixels, which holds for the canvas's RGB32 format; another pixel
        // size would break it.
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // A gitterWert of 0.5 changes nothing, and 0.9 gives 2.4, rounded to 2. The three
            // channels get the same step, so the grain alters brightness rather than hue.
            const int d = static_cast<int>(std::lround((gitterWert(x, y, 97U) - 0.5) * 6.0));
            const QRgb c = zeile[x];
            // Without the clamp, 257 would wrap to 1 and leave a dark speck in a bright area.
            zeile[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

} // namespace

// Paints from back to front, and the order matters: each part covers the shadow and the spare area
// under it, and its own shadow falls on what is already there. Moving a call changes which part
// lies on top.
QImage konzertinaEndeZeichnen(TSeite seite, std::span<const PunktF> knopfMitten) {
    const Groesse g = quellGroesse(seite);
    const Aufbau a = aufbauFuer(seite, knopfMitten);
    Leinwand l(QSize(g.breite, g.hoehe));
    hintergrundMalen(l);
    schlagschattenMalen(l, a);
    rahmenMalen(l, a);
    eckstifteMalen(l, a);
    platteMalen(l, a);
    laubsaegeMalen(l, a);
    knoepfeMalen(l, a);
    handauflageMalen(l, a);
    riemenMalen(l, a);
    glanzMalen(l, a);
    QImage bild = l.fertig();
    // The grain comes after the painter has ended, because it changes the finished pixels
    // directly, background included.
    koernungMalen(bild);
    return bild;
}

} // namespace konzertina::bilder
