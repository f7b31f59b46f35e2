// SPDX-License-Identifier: GPL-3.0-or-later

#include "glattskalieren.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace konzertina {

namespace {

// Weights are fixed-point fractions of one. The horizontal pass keeps eight bits below the channel's
// value, so that the vertical pass sums at most 2^14 * 2^16 and stays within 32 bits.
constexpr int gewichtBits = 14;
constexpr std::int32_t eins = 1 << gewichtBits;
constexpr int zwischenBits = 8;
constexpr int kanaele = 4; // the four bytes of a 32-bit pixel, each one channel, whatever their order

// Which source pixels make one target pixel along one axis, and how much each counts.
struct Achse {
    std::vector<int> erster;            // per target pixel: its first source pixel
    std::vector<int> anfang;            // per target pixel: where its weights start in `gewichte`
    std::vector<std::int32_t> gewichte; // per target pixel, from anfang to the next one's; they sum to `eins`
    int meiste = 1;                     // the most source pixels any target pixel takes

    int anzahl(std::size_t ziel) const {
        const std::size_t ende = ziel + 1 < anfang.size() ? std::size_t(anfang[ziel + 1]) : gewichte.size();
        return int(ende - std::size_t(anfang[ziel]));
    }
};

// Rounds the weights to fixed point; what rounding loses or adds goes to the largest, so that a plain
// area stays exactly its colour.
void anhaengen(Achse& achse, int erster, const std::vector<double>& anteile) {
    achse.erster.push_back(erster);
    const auto anfang = std::ptrdiff_t(achse.gewichte.size());
    achse.anfang.push_back(int(anfang));
    std::int32_t summe = 0;
    for (double anteil : anteile) {
        achse.gewichte.push_back(static_cast<std::int32_t>(std::lround(anteil * eins)));
        summe += achse.gewichte.back();
    }
    *std::max_element(achse.gewichte.begin() + anfang, achse.gewichte.end()) += eins - summe;
    achse.meiste = std::max(achse.meiste, int(anteile.size()));
}

// Averaging, each target pixel covers a span of the source and averages it, weighing the pixels at its
// ends by how much of them it covers. Interpolating, pixel centres line up with the source's and each
// target pixel mixes the two nearest source pixels; beyond the outer centres it takes the edge pixel.
Achse achseBerechnen(int quelle, int ziel, bool mitteln) {
    Achse achse;
    const double schritt = double(quelle) / ziel;
    std::vector<double> anteile;
    for (int z = 0; z < ziel; ++z) {
        anteile.clear();
        int erster = 0;
        if (mitteln && schritt > 1.0) {
            const double von = z * schritt;
            const double bis = std::min(double(quelle), (z + 1) * schritt);
            erster = std::min(quelle - 1, int(std::floor(von)));
            const int letzter = std::min(quelle - 1, int(std::ceil(bis)) - 1);
            for (int q = erster; q <= letzter; ++q) {
                anteile.push_back((std::min(bis, q + 1.0) - std::max(von, double(q))) / schritt);
            }
        } else {
            const double mitte = std::clamp((z + 0.5) * schritt - 0.5, 0.0, double(quelle - 1));
            erster = int(std::floor(mitte));
            const double rest = mitte - erster;
            anteile.push_back(1.0 - rest);
            if (erster + 1 < quelle) {
                anteile.push_back(rest);
            }
        }
        anhaengen(achse, erster, anteile);
    }
    return achse;
}

// One source row as premultiplied ARGB32 pixels. The program's photographs are RGB888 and are read
// directly; a format without its own case goes through QImage::pixel, slow but with no conversion of the
// whole image, which could be split onto Qt's thread pool as well.
void zeileLesen(const QImage& quelle, int y, std::vector<QRgb>& zeile) {
    const int breite = quelle.width();
    const uchar* roh = quelle.constScanLine(y);
    switch (quelle.format()) {
    case QImage::Format_RGB888:
        for (int x = 0; x < breite; ++x) {
            zeile[std::size_t(x)] = qRgb(roh[3 * x], roh[3 * x + 1], roh[3 * x + 2]);
        }
        break;
    case QImage::Format_RGB32:
        for (int x = 0; x < breite; ++x) {
            zeile[std::size_t(x)] = reinterpret_cast<const QRgb*>(roh)[x] | 0xff000000u;
        }
        break;
    case QImage::Format_ARGB32_Premultiplied:
        std::copy_n(reinterpret_cast<const QRgb*>(roh), breite, zeile.begin());
        break;
    default:
        for (int x = 0; x < breite; ++x) {
            zeile[std::size_t(x)] = qPremultiply(quelle.pixel(x, y));
        }
        break;
    }
}

// The horizontal pass over one source row: per target pixel and channel, the weighted sum with
// `zwischenBits` below the value. Most target pixels take two source pixels; they have a loop of their own.
void waagerecht(const std::vector<QRgb>& zeile, const Achse& x, std::uint16_t* ziel) {
    constexpr int schieben = gewichtBits - zwischenBits;
    constexpr std::int32_t runden = 1 << (schieben - 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(zeile.data());
    for (std::size_t z = 0; z < x.erster.size(); ++z, ziel += kanaele) {
        const std::uint8_t* pixel = bytes + std::size_t(x.erster[z]) * kanaele;
        const std::int32_t* g = x.gewichte.data() + x.anfang[z];
        const int n = x.anzahl(z);
        if (n == 2) {
            for (int k = 0; k < kanaele; ++k) {
                ziel[k] = static_cast<std::uint16_t>((g[0] * pixel[k] + g[1] * pixel[k + kanaele] + runden) >>
                                                     schieben);
            }
            continue;
        }
        std::int32_t summe[kanaele]{};
        for (int i = 0; i < n; ++i, pixel += kanaele) {
            for (int k = 0; k < kanaele; ++k) {
                summe[k] += g[i] * pixel[k];
            }
        }
        for (int k = 0; k < kanaele; ++k) {
            ziel[k] = static_cast<std::uint16_t>((summe[k] + runden) >> schieben);
        }
    }
}

// The vertical pass for one target row, over the rows of the horizontal pass it takes: a sum per byte
// of the row, in plain loops over whole rows that the compiler vectorises.
void senkrecht(const std::vector<const std::uint16_t*>& zeilen, const std::int32_t* g, int n,
               std::vector<std::uint32_t>& summen, std::uint8_t* aus) {
    constexpr int schieben = gewichtBits + zwischenBits;
    constexpr std::uint32_t runden = 1u << (schieben - 1);
    const std::size_t laenge = summen.size();
    std::uint32_t* summe = summen.data();
    const std::uint16_t* zeile = zeilen[0];
    const auto g0 = std::uint32_t(g[0]);
    for (std::size_t s = 0; s < laenge; ++s) {
        summe[s] = g0 * zeile[s] + runden;
    }
    for (int i = 1; i < n; ++i) {
        zeile = zeilen[std::size_t(i)];
        const auto gi = std::uint32_t(g[i]);
        for (std::size_t s = 0; s < laenge; ++s) {
            summe[s] += gi * zeile[s];
        }
    }
    // The weights sum to one, so no sum exceeds 255 once shifted.
    for (std::size_t s = 0; s < laenge; ++s) {
        aus[s] = static_cast<std::uint8_t>(summe[s] >> schieben);
    }
}

} // namespace

QImage glattSkalieren(const QImage& quelle, QSize groesse) {
    if (quelle.isNull() || groesse.isEmpty()) {
        return {};
    }
    const bool alpha = quelle.hasAlphaChannel();
    QImage ziel(groesse, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (ziel.isNull()) {
        return {};
    }
    // Qt averages where either side shrinks to less than half and interpolates otherwise, shrinking too;
    // this follows it, so that the pictures look as they did.
    const bool mitteln = 2 * groesse.width() < quelle.width() || 2 * groesse.height() < quelle.height();
    const Achse x = achseBerechnen(quelle.width(), groesse.width(), mitteln);
    const Achse y = achseBerechnen(quelle.height(), groesse.height(), mitteln);

    // The rows of the horizontal pass that the current target row needs. The source rows of successive
    // target rows never go back, so a ring as deep as the most rows one target row takes holds them all.
    const std::size_t zeilenLaenge = std::size_t(groesse.width()) * kanaele;
    const auto tiefe = std::size_t(y.meiste);
    std::vector<std::uint16_t> ring(tiefe * zeilenLaenge);
    std::vector<int> imRing(tiefe, -1);
    std::vector<QRgb> quellZeile(std::size_t(quelle.width()));
    auto zwischenZeile = [&](int q) -> const std::uint16_t* {
        const std::size_t platz = std::size_t(q) % tiefe;
        std::uint16_t* zeile = ring.data() + platz * zeilenLaenge;
        if (imRing[platz] != q) {
            zeileLesen(quelle, q, quellZeile);
            waagerecht(quellZeile, x, zeile);
            imRing[platz] = q;
        }
        return zeile;
    };

    std::vector<const std::uint16_t*> zeilen(tiefe);
    std::vector<std::uint32_t> summen(zeilenLaenge);
    for (int zy = 0; zy < groesse.height(); ++zy) {
        const int n = y.anzahl(std::size_t(zy));
        for (int i = 0; i < n; ++i) {
            zeilen[std::size_t(i)] = zwischenZeile(y.erster[std::size_t(zy)] + i);
        }
        senkrecht(zeilen, y.gewichte.data() + y.anfang[std::size_t(zy)], n, summen,
                  reinterpret_cast<std::uint8_t*>(ziel.scanLine(zy)));
    }
    return ziel;
}

} // namespace konzertina
