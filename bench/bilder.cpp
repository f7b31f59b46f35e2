// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoding: both photographs taken from the program's resources, decoded and scaled to the pixels
// they are shown at, as the content frame does on its first paint, against reading the same compressed
// bytes from memory. For comparison, the same from a decode at full size. And painting one end's scaled
// copy at a fractional pixel ratio: laid on whole device pixels, as the content frame does, against drawn
// through the pixel ratio.

#include "anordnung.h"
#include "ansicht.h"
#include "bildquelle.h"
#include "eingebettet.h"
#include "endbilder.h"
#include "knopfkarte.h"
#include "ressourcen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

using konzertina::TSeite;

constexpr QSize gezeigt{konzertina::bildKante, konzertina::bildKante};

// The compressed bytes of both pictures, read once more from memory into a buffer that is already there.
void BytesLesen(benchmark::State& state) {
    std::vector<std::vector<std::uint8_t>> daten;
    std::size_t gesamt = 0;
    for (TSeite seite : {TSeite::Links, TSeite::Rechts}) {
        daten.push_back(konzertina::test::endeBildDaten(seite));
        gesamt += daten.back().size();
    }
    std::vector<std::uint8_t> ziel(gesamt);
    for (auto _ : state) {
        auto* stelle = ziel.data();
        for (const auto& d : daten) {
            stelle = std::copy(d.begin(), d.end(), stelle);
        }
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(gesamt));
}

void dekodierenUndSkalieren(benchmark::State& state, std::optional<QSize> mindestens) {
    for (auto _ : state) {
        for (TSeite seite : {TSeite::Links, TSeite::Rechts}) {
            const QImage bild = konzertina::bildLaden(seite, mindestens)
                                    .bild.scaled(gezeigt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            benchmark::DoNotOptimize(bild.constBits());
        }
    }
}

// What the program does: decode at the reduced scale that covers the shown size, then scale.
void DekodierenFuerGezeigteGroesse(benchmark::State& state) {
    dekodierenUndSkalieren(state, gezeigt);
}

void VollDekodierenUndSkalieren(benchmark::State& state) {
    dekodierenUndSkalieren(state, std::nullopt);
}

// The sum of the steps between neighbouring pixels along the rows, all channels: the less, the softer.
double kantenSumme(const QImage& bild, QRect bereich) {
    double summe = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x < bereich.right(); ++x) {
            const QRgb a = bild.pixel(x, y);
            const QRgb b = bild.pixel(x + 1, y);
            summe +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return summe;
}

// The left push picture in the maximised main window at the pixel ratio of the first argument (in
// hundredths), on a 16:9 screen as many device pixels wide as the second, painted into the window's buffer
// as one paint does. "Schaerfe" compares
// the steps between neighbouring device pixels inside the area with those of the copy: 1 for the copy
// itself, less where Qt resampled it.
void kopieMalen(benchmark::State& state, bool ganzePixel) {
    const qreal pv = static_cast<qreal>(state.range(0)) / 100;
    const QSize geraet(static_cast<int>(state.range(1)), static_cast<int>(state.range(1) * 9 / 16));
    const QSize schirm(static_cast<int>(geraet.width() / pv), static_cast<int>(geraet.height() / pv));
    const konzertina::Ansicht ansicht = konzertina::ansichtFuer(konzertina::hauptfensterBelegt(), schirm);
    const QRect ziel = ansicht.abbilden(konzertina::bildRechteck(konzertina::TBild::KonzLiDr));
    const QSize eigene = konzertina::bildPixel(konzertina::TBild::KonzLiDr, ansicht, pv);
    const QImage kopie = konzertina::bildLaden(TSeite::Links, eigene)
                             .bild.scaled(eigene, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage fenster(geraet, QImage::Format_RGB32);
    fenster.setDevicePixelRatio(pv);
    const auto malen = [&] {
        QPainter p(&fenster);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (ganzePixel) {
            p.setClipRect(ziel);
            p.scale(1 / pv, 1 / pv);
            p.drawImage(QPointF(std::round(ziel.x() * pv), std::round(ziel.y() * pv)), kopie,
                        QRectF(QPointF(0, 0), QSizeF(eigene)));
        } else {
            p.drawImage(QRectF(ziel), kopie, QRectF(QPointF(0, 0), QSizeF(eigene)));
        }
    };
    for (auto _ : state) {
        malen();
        benchmark::DoNotOptimize(fenster.constBits());
        benchmark::ClobberMemory();
    }
    // The area's device pixels less a rounded edge, against the same pixels of the copy.
    const QPoint ecke(static_cast<int>(std::lround(ziel.x() * pv)),
                      static_cast<int>(std::lround(ziel.y() * pv)));
    const QRect bereich(ecke + QPoint(1, 1), eigene - QSize(3, 3));
    state.counters["Schaerfe"] =
        kantenSumme(fenster, bereich) / kantenSumme(kopie, bereich.translated(-ecke));
}

void KopieAufGanzenPixeln(benchmark::State& state) {
    kopieMalen(state, true);
}

void KopieDurchPixelverhaeltnis(benchmark::State& state) {
    kopieMalen(state, false);
}

} // namespace

// Fractional ratios on two common screens, and a whole one for comparison.
void schirme(benchmark::internal::Benchmark* b) {
    b->ArgNames({"prozent", "breite"});
    for (const auto& [prozent, breite] :
         {std::pair{125, 1920}, {150, 1920}, {125, 2560}, {150, 2560}, {200, 3840}}) {
        b->Args({prozent, breite});
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(KopieAufGanzenPixeln)->Apply(schirme);
BENCHMARK(KopieDurchPixelverhaeltnis)->Apply(schirme);
BENCHMARK(BytesLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(DekodierenFuerGezeigteGroesse)->Unit(benchmark::kMillisecond);
BENCHMARK(VollDekodierenUndSkalieren)->Unit(benchmark::kMillisecond);

// With the application object, as in the program: Qt's image code behaves differently without one.
int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
