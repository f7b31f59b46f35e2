// SPDX-License-Identifier: GPL-3.0-or-later
// Response: from one input event to the end of the repaint it causes, inside the running program. Each
// event goes to the widget that Qt would deliver it to (the focused button, the clicked key), then whatever
// repaint it left pending is done at once; the measured interval ends when the frame has been handed to
// the window system. Reported per event: median and 99th percentile, how many widgets painted inside the
// interval and how many only after it (none), so that the interval provably holds the painting.
//
// Run on the platform the environment names (the benchmark script uses Xvfb); offscreen without one.

#include "malprotokoll.h"
#include "programmoffen.h"
#include "statistik.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using konzertina::TProgramm;
using konzertina::bench::klicken;
using konzertina::bench::tasteSenden;
using konzertina::bench::TMalprotokoll;

constexpr int ereignisse = 1000;
constexpr double msJeS = 1000.0;

TProgramm* programm = nullptr;

// A typed character: the press does the work; the release is sent after the measured interval.
void tippen(const QString& text, Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    tasteSenden(QEvent::KeyPress, text, taste, mods);
}
void loslassen(const QString& text, Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    tasteSenden(QEvent::KeyRelease, text, taste, mods);
}

// Runs `ereignis` once per iteration and times it with the repaint it leaves pending; `danach` runs
// untimed, to put the window back where the next event expects it.
void messen(benchmark::State& state, const std::function<void()>& ereignis,
            const std::function<void()>& danach) {
    TMalprotokoll protokoll(programm->form1());
    std::vector<double> ms;
    ms.reserve(ereignisse);
    long long gemalt = 0;
    long long spaet = 0;
    for (auto _ : state) {
        protokoll.leeren();
        const auto anfang = std::chrono::steady_clock::now();
        ereignis();
        QCoreApplication::sendPostedEvents();
        const auto ende = std::chrono::steady_clock::now();
        const std::chrono::duration<double> dauer = ende - anfang;
        state.SetIterationTime(dauer.count());
        ms.push_back(dauer.count() * msJeS);
        gemalt += protokoll.anzahl();

        // Painting that only happens now was not inside the interval.
        protokoll.leeren();
        QCoreApplication::processEvents();
        spaet += protokoll.anzahl();
        danach();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const auto n = static_cast<double>(ms.size());
    state.counters["median_ms"] = konzertina::bench::median(ms);
    state.counters["p99_ms"] = konzertina::bench::quantil(ms, 0.99);
    state.counters["gemalt_je_ereignis"] = static_cast<double>(gemalt) / n;
    state.counters["spaet_gemalt"] = static_cast<double>(spaet);
}

// "d" switches D on and off in turn: six instrument markers and one column marker each time.
void Taste_d(benchmark::State& state) {
    messen(state, [] { tippen(u"d"_s, Qt::Key_D); }, [] { loslassen(u"d"_s, Qt::Key_D); });
}

// "D" moves the chord bar onto D, and the lit column marker of D follows into the bar's octave. "H" moves
// both back up again, untimed.
void Taste_D(benchmark::State& state) {
    tippen(u"d"_s, Qt::Key_D);
    loslassen(u"d"_s, Qt::Key_D);
    messen(
        state, [] { tippen(u"D"_s, Qt::Key_D, Qt::ShiftModifier); },
        [] {
            loslassen(u"D"_s, Qt::Key_D, Qt::ShiftModifier);
            tippen(u"H"_s, Qt::Key_H, Qt::ShiftModifier);
            loslassen(u"H"_s, Qt::Key_H, Qt::ShiftModifier);
        });
    tippen(u"d"_s, Qt::Key_D);
    loslassen(u"d"_s, Qt::Key_D);
}

// A click on the note key "D": press and release, the key's own look included.
void Klick_D(benchmark::State& state) {
    QWidget* knopf = programm->form1().findChild<QPushButton*>(u"D1_Button1"_s);
    messen(state, [knopf] { klicken(knopf); }, [] {});
}

} // namespace

BENCHMARK(Taste_d)->Iterations(ereignisse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Taste_D)->Iterations(ereignisse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Klick_D)->Iterations(ereignisse)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    konzertina::bench::plattformWaehlen();
    QApplication app(argc, argv);
    const auto offen = konzertina::bench::programmOeffnen();
    if (!offen) {
        return 1;
    }
    programm = offen.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
