// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbol.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace konzertina::bilder {

namespace {

// Drawn in a square of this side, scaled to the icon's size.
constexpr double symbolKante = 256.0;
constexpr double mitteY = 128.0;
// Half the height of the hexagon from its top point to its bottom point.
constexpr double spitzenHalbe = 108.0;
// We see the instrument at a slant: its hexagons look squeezed sideways by this much.
constexpr double stauchung = 0.58;
const double halbeBreite = spitzenHalbe * 0.8660254 * stauchung;

// Along the instrument, as seen: middle of the left end's face, the end of its box, the bellows, and the
// far face of the right end.
constexpr double linkeStirn = 66.0;
constexpr double linkerKasten = 82.0;
constexpr double rechterKasten = 164.0;
constexpr double rechteStirn = 180.0;
constexpr int falten = 6;

const QColor holzDunkel{58, 26, 13};
const QColor holzHell{156, 82, 40};
const QColor balgFarbe{170, 28, 40};
const QColor faltenKante{30, 14, 16};
const QColor messing{222, 190, 110};
const QColor elfenbeinHell{255, 250, 232};
const QColor elfenbeinDunkel{200, 180, 140};
const QColor kontur{20, 10, 6};

// A squeezed hexagon with a point at the top and bottom, its middle at x.
QPolygonF sechseck(double x, double halbe) {
    QPolygonF p;
    for (int k = 0; k < 6; ++k) {
        const double w = (-90 + 60 * k) * std::numbers::pi / 180;
        p << QPointF{x + halbe * std::cos(w) * stauchung, mitteY + halbe * std::sin(w)};
    }
    return p;
}

// The right half of a hexagon: where a fold of the bellows or the side of an end box turns toward us.
QPolygonF rechteHaelfte(double x, double halbe) {
    const QPolygonF s = sechseck(x, halbe);
    return QPolygonF{s[0], s[1], s[2], s[3]};
}

// The three sides facing us between the outline at x0 and the one at x1.
QPolygonF mantel(double x0, double h0, double x1, double h1) {
    QPolygonF band = rechteHaelfte(x0, h0);
    const QPolygonF weiter = rechteHaelfte(x1, h1);
    for (auto it = weiter.rbegin(); it != weiter.rend(); ++it) {
        band << *it;
    }
    return band;
}

QLinearGradient vonObenNachUnten(const QColor& farbe) {
    QLinearGradient g(0, mitteY - spitzenHalbe, 0, mitteY + spitzenHalbe);
    g.setColorAt(0, farbe.lighter(135));
    g.setColorAt(0.5, farbe);
    g.setColorAt(1, farbe.darker(180));
    return g;
}

// Outlines stay at least about a pixel wide, so the small icon keeps its shapes apart.
struct Strich {
    double pixel; // one pixel of the icon, in the drawing's units

    QPen operator()(const QColor& farbe, double breite, double mindestensPixel = 0.9) const {
        return QPen(farbe, std::max(breite, mindestensPixel * pixel), Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);
    }
};

void kastenMalen(QPainter& p, const Strich& strich, double x0, double x1) {
    p.setBrush(vonObenNachUnten(holzHell.darker(120)));
    p.setPen(strich(kontur, 4.0));
    p.drawPolygon(mantel(x0, spitzenHalbe, x1, spitzenHalbe));
}

void balgMalen(QPainter& p, const Strich& strich) {
    const double schritt = (rechterKasten - linkerKasten) / falten;
    // Ridges stand out a little further than the valleys between them, and the far folds come first.
    for (int i = falten - 1; i >= 0; --i) {
        const double x0 = linkerKasten + i * schritt;
        const bool steigt = i % 2 == 0;
        const double h0 = steigt ? spitzenHalbe - 6 : spitzenHalbe;
        const double h1 = steigt ? spitzenHalbe : spitzenHalbe - 6;
        p.setBrush(vonObenNachUnten(steigt ? balgFarbe : balgFarbe.darker(145)));
        p.setPen(strich(faltenKante, 3.0, 0.6));
        p.drawPolygon(mantel(x0, h0, x0 + schritt, h1));
    }
    // Brass corners on the ridges, where the hexagon turns.
    p.setPen(Qt::NoPen);
    p.setBrush(messing);
    for (int i = 1; i < falten; i += 2) {
        const QPolygonF s = sechseck(linkerKasten + i * schritt, spitzenHalbe);
        for (int k : {1, 2}) {
            p.drawEllipse(s[k], 5.0, 5.0);
        }
    }
}

void stirnMalen(QPainter& p, const Strich& strich) {
    const QPolygonF rahmen = sechseck(linkeStirn, spitzenHalbe);
    QLinearGradient holz(linkeStirn - halbeBreite, mitteY - spitzenHalbe, linkeStirn + halbeBreite,
                         mitteY + spitzenHalbe);
    holz.setColorAt(0, holzHell);
    holz.setColorAt(1, holzDunkel);
    p.setBrush(holz);
    p.setPen(strich(kontur, 5.0));
    p.drawPolygon(rahmen);
    // The plate inside the frame with its inlaid line.
    p.setBrush(holzHell.darker(150));
    p.setPen(strich(QColor(232, 204, 150), 3.0));
    p.drawPolygon(sechseck(linkeStirn, spitzenHalbe - 14));
    // The hand rest, right of the buttons.
    p.setPen(strich(kontur, 2.0));
    p.setBrush(QColor(96, 58, 34));
    p.drawRoundedRect(QRectF(linkeStirn + 18, mitteY - 60, 11, 120), 5, 5);
    // Two slanting columns of five ivory buttons.
    for (int spalte = 0; spalte < 2; ++spalte) {
        for (int reihe = 0; reihe < 5; ++reihe) {
            const QPointF m{linkeStirn - 22 + 19 * spalte, mitteY - 64 + 28 * reihe + 12 * spalte};
            QRadialGradient kuppel(m, 10, m + QPointF{-3, -3.5});
            kuppel.setColorAt(0, elfenbeinHell);
            kuppel.setColorAt(1, elfenbeinDunkel);
            p.setBrush(kuppel);
            p.setPen(QPen(kontur, 1.5));
            p.drawEllipse(m, 8.5, 9.5);
        }
    }
}

int abstand2(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

QImage symbolZeichnen(int kante) {
    QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kante / symbolKante, kante / symbolKante);
    const Strich strich{symbolKante / kante};
    kastenMalen(p, strich, rechterKasten, rechteStirn);
    balgMalen(p, strich);
    kastenMalen(p, strich, linkeStirn, linkerKasten);
    stirnMalen(p, strich);
    p.end();
    return bild;
}

QImage aufFarbenBeschraenken(const QImage& bild, int farben) {
    const QImage quelle = bild.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> deckend;
    for (int y = 0; y < quelle.height(); ++y) {
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb c = quelle.pixel(x, y);
            if (qAlpha(c) >= 128) {
                deckend.push_back(c);
            }
        }
    }
    // k-means from far-apart starting colours: the same picture always gives the same palette.
    const std::size_t anzahl = static_cast<std::size_t>(std::max(1, farben - 1));
    std::vector<QRgb> zentren;
    if (!deckend.empty()) {
        zentren.push_back(deckend.front());
    }
    while (zentren.size() < anzahl && zentren.size() < deckend.size()) {
        QRgb weitester = deckend.front();
        int groesster = -1;
        for (QRgb c : deckend) {
            int naechster = std::numeric_limits<int>::max();
            for (QRgb z : zentren) {
                naechster = std::min(naechster, abstand2(c, z));
            }
            if (naechster > groesster) {
                groesster = naechster;
                weitester = c;
            }
        }
        if (groesster == 0) {
            break;
        }
        zentren.push_back(weitester);
    }
    auto naechstes = [&zentren](QRgb c) {
        std::size_t beste = 0;
        for (std::size_t i = 1; i < zentren.size(); ++i) {
            if (abstand2(c, zentren[i]) < abstand2(c, zentren[beste])) {
                beste = i;
            }
        }
        return beste;
    };
    for (int runde = 0; runde < 20; ++runde) {
        std::vector<std::array<long long, 4>> summen(zentren.size(), {0, 0, 0, 0});
        for (QRgb c : deckend) {
            auto& s = summen[naechstes(c)];
            s[0] += qRed(c);
            s[1] += qGreen(c);
            s[2] += qBlue(c);
            ++s[3];
        }
        for (std::size_t i = 0; i < zentren.size(); ++i) {
            if (summen[i][3] > 0) {
                const long long n = summen[i][3];
                zentren[i] = qRgb(static_cast<int>(summen[i][0] / n), static_cast<int>(summen[i][1] / n),
                                  static_cast<int>(summen[i][2] / n));
            }
        }
    }

    QImage ergebnis(quelle.size(), QImage::Format_Indexed8);
    QList<QRgb> tabelle{qRgba(0, 0, 0, 0)};
    for (QRgb z : zentren) {
        tabelle.push_back(z);
    }
    ergebnis.setColorTable(tabelle);
    for (int y = 0; y < quelle.height(); ++y) {
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb c = quelle.pixel(x, y);
            ergebnis.setPixel(x, y, qAlpha(c) >= 128 ? static_cast<uint>(naechstes(c) + 1) : 0U);
        }
    }
    return ergebnis;
}

} // namespace konzertina::bilder
