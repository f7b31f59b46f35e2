// SPDX-License-Identifier: GPL-3.0-or-later

#include "bildschirm.h"

#include "akkordbalken.h"
#include "bildgeometrie.h"

#include <QColor>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <unordered_map>

namespace konzertina::desktop {

namespace {

std::string hex(QColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red(), c.green(), c.blue());
    return text;
}

std::string prozent(double anteil) {
    return std::to_string(static_cast<int>(std::lround(anteil * 100))) + "%";
}

struct Region {
    long flaeche = 0;
    QRect rahmen;
};

// The window's background around the content: the commonest colour on the screen. Without a window
// manager it is also the first pixel's; with one, that pixel lies on the title bar.
QRgb hintergrundVon(const QImage& bild) {
    // Counted on every this many pixels, across and down.
    constexpr int stichprobenAbstand = 4;
    std::unordered_map<QRgb, long> anzahl;
    for (int y = 0; y < bild.height(); y += stichprobenAbstand) {
        for (int x = 0; x < bild.width(); x += stichprobenAbstand) {
            ++anzahl[bild.pixel(x, y) & RGB_MASK];
        }
    }
    const auto haeufigste = std::max_element(
        anzahl.begin(), anzahl.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return haeufigste == anzahl.end() ? 0 : haeufigste->first;
}

// The connected regions of everything that is not the background.
std::vector<Region> regionen(const QImage& bild, QRgb hintergrund) {
    const int b = bild.width();
    const int h = bild.height();
    std::vector<bool> gesehen(static_cast<std::size_t>(b) * static_cast<std::size_t>(h), false);
    const auto idx = [b](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(b) + x;
    };
    const auto vordergrund = [&](int x, int y) {
        return (bild.pixel(x, y) & RGB_MASK) != (hintergrund & RGB_MASK);
    };
    std::vector<Region> liste;
    std::deque<QPoint> offen;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < b; ++x) {
            if (gesehen[idx(x, y)] || !vordergrund(x, y)) {
                continue;
            }
            Region r;
            int links = x, rechts = x, oben = y, unten = y;
            gesehen[idx(x, y)] = true;
            offen.push_back({x, y});
            while (!offen.empty()) {
                const QPoint p = offen.front();
                offen.pop_front();
                ++r.flaeche;
                links = std::min(links, p.x());
                rechts = std::max(rechts, p.x());
                oben = std::min(oben, p.y());
                unten = std::max(unten, p.y());
                for (const QPoint n : {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()),
                                       QPoint(p.x(), p.y() + 1), QPoint(p.x(), p.y() - 1)}) {
                    if (n.x() >= 0 && n.y() >= 0 && n.x() < b && n.y() < h && !gesehen[idx(n.x(), n.y())] &&
                        vordergrund(n.x(), n.y())) {
                        gesehen[idx(n.x(), n.y())] = true;
                        offen.push_back(n);
                    }
                }
            }
            r.rahmen = QRect(QPoint(links, oben), QPoint(rechts, unten));
            liste.push_back(r);
        }
    }
    std::sort(liste.begin(), liste.end(),
              [](const Region& a, const Region& b) { return a.flaeche > b.flaeche; });
    return liste;
}

std::string beschreibung(const QRect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at (" + std::to_string(r.x()) +
           ", " + std::to_string(r.y()) + ")";
}

// The push row in the content frame: from the left picture's corner to the right picture's far corner.
QRect druckReiheImInhalt() {
    QRect reihe;
    for (const BildDaten& b : bildTabelle) {
        if (b.balg == TBalgrichtung::Druck) {
            reihe = reihe.united(QRect(b.pos.x, b.pos.y, bildKante, bildKante));
        }
    }
    return reihe;
}

bool passt(QRgb pixel, TFarbe farbe) {
    constexpr int farbToleranz = 4;
    return std::abs(qRed(pixel) - rotVon(farbe)) <= farbToleranz &&
           std::abs(qGreen(pixel) - gruenVon(farbe)) <= farbToleranz &&
           std::abs(qBlue(pixel) - blauVon(farbe)) <= farbToleranz;
}

// Where a person sees the middle of a marker's circle, and where its button lies in the picture.
QPointF kreisMitteVon(const Marker& m) {
    return {m.pos.x + markerMitteVersatz, m.pos.y + markerMitteVersatz};
}

bool istWeiss(QRgb pixel) {
    constexpr int weissAb = 250;
    return qRed(pixel) >= weissAb && qGreen(pixel) >= weissAb && qBlue(pixel) >= weissAb;
}

} // namespace

Abbildung eingepasst(QRectF raum, double skalierung) {
    constexpr QRectF belegt(48, 16, 741, 522);
    const QSizeF logisch = raum.size() / skalierung;
    const double randX = std::max(4.0, std::round(logisch.width() / 100));
    const double randY = std::max(4.0, std::round(logisch.height() / 100));
    const double faktor = skalierung * std::min((logisch.width() - 2 * randX) / belegt.width(),
                                                (logisch.height() - 2 * randY) / belegt.height());
    return {raum.topLeft() + QPointF((raum.width() - belegt.width() * faktor) / 2 - belegt.x() * faktor,
                                     (raum.height() - belegt.height() * faktor) / 2 - belegt.y() * faktor),
            faktor};
}

QPoint Abbildung::aufDenSchirm(QPointF inhalt) const {
    const QPointF p = ursprung + inhalt * faktor;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPointF Abbildung::imInhalt(QPointF schirm) const {
    return (schirm - ursprung) / faktor;
}

std::optional<Abbildung> inhaltFinden(const QImage& schirm, std::string& befund) {
    // A region smaller than this share of the screen is no picture row.
    constexpr double kleinsteFlaeche = 0.01;
    // The two sides of the found row may disagree on the zoom by this much (edges round to whole pixels).
    constexpr double zoomToleranz = 0.02;
    const QRgb hintergrund = hintergrundVon(schirm);
    const std::vector<Region> liste = regionen(schirm, hintergrund);
    const long mindestens = static_cast<long>(kleinsteFlaeche * schirm.width() * schirm.height());
    std::vector<Region> gross;
    for (const Region& r : liste) {
        if (r.flaeche >= mindestens && gross.size() < 2) {
            gross.push_back(r);
        }
    }
    if (gross.size() < 2) {
        befund = "found " + std::to_string(gross.size()) + " large regions apart from the background " +
                 hex(QColor(hintergrund)) + ", not the two rows of pictures";
        if (!gross.empty()) {
            befund += "; the largest is " + beschreibung(gross.front().rahmen);
        }
        return std::nullopt;
    }
    const bool ersteOben = gross[0].rahmen.top() < gross[1].rahmen.top();
    const QRect reihe = ersteOben ? gross[0].rahmen : gross[1].rahmen;
    const QRect untere = ersteOben ? gross[1].rahmen : gross[0].rahmen;
    const QRect soll = druckReiheImInhalt();
    const double fx = double(reihe.width()) / soll.width();
    const double fy = double(reihe.height()) / soll.height();
    if (std::abs(fx - fy) > zoomToleranz * std::max(fx, fy)) {
        befund = "the upper row of pictures is " + beschreibung(reihe) + ", which is not " +
                 std::to_string(soll.width()) + " x " + std::to_string(soll.height()) +
                 " at any zoom (the lower one is " + beschreibung(untere) + ", the background " +
                 hex(QColor(hintergrund)) + ")";
        return std::nullopt;
    }
    Abbildung a;
    a.faktor = (fx + fy) / 2;
    a.ursprung = QPointF(reihe.x() - soll.x() * a.faktor, reihe.y() - soll.y() * a.faktor);
    return a;
}

MarkerBlick markerAnsehen(const QImage& schirm, const Abbildung& a, const Marker& m) {
    // Only the inner part of a marker's disc counts: the outline and its antialiasing lie outside.
    constexpr double innererKreis = 0.7;
    const QPointF mitte = a.ursprung + kreisMitteVon(m) * a.faktor;
    const double radius = markerRadius * innererKreis * a.faktor;
    int innen = 0;
    int farbig = 0;
    for (int y = int(std::floor(mitte.y() - radius)); y <= int(std::ceil(mitte.y() + radius)); ++y) {
        for (int x = int(std::floor(mitte.x() - radius)); x <= int(std::ceil(mitte.x() + radius)); ++x) {
            const double dx = x + 0.5 - mitte.x();
            const double dy = y + 0.5 - mitte.y();
            if (dx * dx + dy * dy > radius * radius || !schirm.valid(x, y)) {
                continue;
            }
            ++innen;
            farbig += passt(schirm.pixel(x, y), m.farbe());
        }
    }
    MarkerBlick blick;
    blick.anteil = innen > 0 ? double(farbig) / innen : 0;
    blick.wo = QPoint(int(std::floor(mitte.x())), int(std::floor(mitte.y())));
    if (schirm.valid(blick.wo)) {
        blick.mitte = QColor(schirm.pixel(blick.wo));
    }
    return blick;
}

std::vector<std::string> abweichungen(const QImage& schirm, const Abbildung& a,
                                      const std::set<int>& leuchtend) {
    // The label inside a lit disc covers part of it; the rest is the note's colour.
    constexpr double leuchtSchwelle = 0.4;
    constexpr double dunkelSchwelle = 0.1;
    std::vector<std::string> liste;
    for (int i = 0; i < anzahlMarker; ++i) {
        const Marker& m = marker(i);
        const MarkerBlick blick = markerAnsehen(schirm, a, m);
        const bool soll = leuchtend.count(i) > 0;
        if (soll ? blick.anteil >= leuchtSchwelle : blick.anteil <= dunkelSchwelle) {
            continue;
        }
        const QColor farbe(rotVon(m.farbe()), gruenVon(m.farbe()), blauVon(m.farbe()));
        liste.push_back(std::string(m.name) + " at (" + std::to_string(blick.wo.x()) + ", " +
                        std::to_string(blick.wo.y()) + ") should be " + (soll ? "lit" : "dark") + ", but " +
                        prozent(blick.anteil) + " of its disc is " + hex(farbe) + " (centre " +
                        hex(blick.mitte) + ")");
    }
    return liste;
}

std::optional<int> balkenObenAufDemSchirm(const QImage& schirm, const Abbildung& a) {
    // A row of the root label: at least this share of its width is white (the caption covers the rest).
    constexpr double weissSchwelle = 0.25;
    const BalkenLabel& grundton = balkenLabels[grundTonLabelIndex];
    int hoechstens = balkenStartOben;
    int tiefstens = balkenStartOben;
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        hoechstens = std::min(hoechstens, balkenOben(grundtonAusHalbton(k)));
        tiefstens = std::max(tiefstens, balkenOben(grundtonAusHalbton(k)));
    }
    const int links = balkenLinks + balkenLabelLinks;
    const QPoint von = a.aufDenSchirm(QPointF(links, hoechstens));
    const QPoint bis = a.aufDenSchirm(QPointF(links + balkenLabelBreite, tiefstens + balkenGroesse.hoehe));

    int besterAnfang = -1;
    int besteLaenge = 0;
    int anfang = -1;
    for (int y = von.y(); y <= bis.y() + 1; ++y) {
        int weiss = 0;
        for (int x = von.x(); x < bis.x() && y <= bis.y(); ++x) {
            weiss += schirm.valid(x, y) && istWeiss(schirm.pixel(x, y));
        }
        const bool zeile = y <= bis.y() && weiss >= weissSchwelle * (bis.x() - von.x());
        if (zeile && anfang < 0) {
            anfang = y;
        } else if (!zeile && anfang >= 0) {
            if (y - anfang > besteLaenge) {
                besteLaenge = y - anfang;
                besterAnfang = anfang;
            }
            anfang = -1;
        }
    }
    const double soll = grundton.hoehe * a.faktor;
    if (besterAnfang < 0 || std::abs(besteLaenge - soll) > 0.3 * soll) {
        return std::nullopt;
    }
    // The field's edge is found to a screen pixel and the frame's origin to half of one, which at a
    // fractional zoom may put the top half a content pixel off: the bar stands on one of its few places,
    // and the nearest is the one seen.
    const double gesehen = a.imInhalt(QPointF(von.x(), besterAnfang)).y() - grundton.oben;
    int naechster = balkenStartOben;
    for (int k = 0; k < anzahlGrundtoene; ++k) {
        const int platz = balkenOben(grundtonAusHalbton(k));
        if (std::abs(platz - gesehen) < std::abs(naechster - gesehen)) {
            naechster = platz;
        }
    }
    return std::abs(naechster - gesehen) <= 1.5 ? naechster : static_cast<int>(std::lround(gesehen));
}

namespace {

QPointF mitte(int links, int oben, int breite, int hoehe) {
    return {links + breite / 2.0, oben + hoehe / 2.0};
}

} // namespace

QPointF zeilenMitte(TTon ton, Oktave oktave) {
    const int zeile = *zeileVon(ton, oktave);
    return mitte(zeilenLinks, zeilenOben(zeile), zeilenGroesse.breite, zeilenGroesse.hoehe);
}

QPointF grundtonLabelMitte(int balkenOben) {
    const BalkenLabel& l = balkenLabels[grundTonLabelIndex];
    return mitte(balkenLinks + balkenLabelLinks, balkenOben + l.oben, balkenLabelBreite, l.hoehe);
}

QPointF bildMitte(TBild bild) {
    return mitte(daten(bild).pos.x, daten(bild).pos.y, bildKante, bildKante);
}

QPointF markerMitte(int index) {
    return kreisMitteVon(marker(index));
}

std::set<int> leuchtend(std::initializer_list<std::pair<TTon, Oktave>> toene) {
    std::set<int> liste;
    for (const auto& [ton, oktave] : toene) {
        for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
            if (marker(i).ton == ton) {
                liste.insert(i);
            }
        }
        liste.insert(*spaltenMarkerIndex(ton, oktave));
    }
    return liste;
}

std::function<std::string(const QImage&)> zeigt(const Abbildung& a, std::set<int> an, int balken) {
    return [a, an = std::move(an), balken](const QImage& schirm) {
        std::string fehler;
        for (const std::string& zeile : abweichungen(schirm, a, an)) {
            fehler += "\n  " + zeile;
        }
        const auto gesehen = balkenObenAufDemSchirm(schirm, a);
        if (gesehen != balken) {
            fehler += "\n  the root label shows the bar " +
                      (gesehen ? "at top " + std::to_string(*gesehen) : std::string("nowhere")) +
                      ", expected top " + std::to_string(balken);
        }
        return fehler;
    };
}

std::set<int> nachAblage(std::size_t n, int balken) {
    if (n % 2 == 0) {
        return leuchtend({{TTon::D, oktaveFuerBalken(TTon::D, balken)}});
    }
    return leuchtend(
        {{TTon::D, oktaveFuerBalken(TTon::D, balken)}, {TTon::H, oktaveFuerBalken(TTon::H, balken)}});
}

} // namespace konzertina::desktop
