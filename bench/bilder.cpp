// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoding: both photographs taken from the program's resources, decoded and scaled to the pixels
// they are shown at, as the content frame does on its first paint, against reading the same compressed
// bytes from memory. For comparison, the same from a decode at full size.

#include "bildquelle.h"
#include "eingebettet.h"
#include "glattskalieren.h"
#include "knopfkarte.h"
#include "ressourcen.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <optional>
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
            const QImage bild =
                konzertina::glattSkalieren(konzertina::bildLaden(seite, mindestens).bild, gezeigt);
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

} // namespace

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
