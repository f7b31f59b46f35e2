// SPDX-License-Identifier: GPL-3.0-or-later

#include "erstesbild.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace konzertina::bench {

namespace {

long long monotonNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    constexpr long long nsJeSekunde = 1'000'000'000;
    return static_cast<long long>(t.tv_sec) * nsJeSekunde + t.tv_nsec;
}

// The peak resident size so far, as the kernel keeps it; 0 where there is no /proc.
long long spitzenKib() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            return std::stoll(zeile.substr(zeile.find_first_of("0123456789")));
        }
    }
    return 0;
}

void melden(const char* wann) {
    std::printf("%s_ns %lld\n%s_kib %lld\n", wann, monotonNs(), wann, spitzenKib());
    std::fflush(stdout);
}

} // namespace

TMessAnwendung::TMessAnwendung(int& argc, char** argv, QString hauptfenster)
    : QApplication(argc, argv), hauptfenster_(std::move(hauptfenster)) {}

// Widgets paint inside the handling of the expose event or update request that their window received, and
// the window's frame is handed to the window system before that handling returns.
bool TMessAnwendung::notify(QObject* empfaenger, QEvent* event) {
    if (event->type() == QEvent::Paint && empfaenger->isWidgetType()) {
        gemalt_.insert(static_cast<QWidget*>(empfaenger)->window());
    }
    ++tiefe_;
    const bool ergebnis = QApplication::notify(empfaenger, event);
    --tiefe_;
    if (tiefe_ == 0 && !gemalt_.isEmpty() && !fertig_) {
        nachEreignis();
    }
    return ergebnis;
}

void TMessAnwendung::nachEreignis() {
    if (!hauptfensterGemeldet_) {
        for (const QWidget* w : std::as_const(gemalt_)) {
            if (w->objectName() == hauptfenster_) {
                hauptfensterGemeldet_ = true;
                melden("erstes_bild");
            }
        }
    }
    if (hauptfensterGemeldet_ && alleGemalt()) {
        fertig_ = true;
        melden("alle_fenster");
        QCoreApplication::exit(0);
    }
}

bool TMessAnwendung::alleGemalt() const {
    const auto fenster = QApplication::topLevelWidgets();
    for (const QWidget* w : fenster) {
        if (w->isVisible() && w->updatesEnabled() && !gemalt_.contains(w)) {
            return false;
        }
    }
    return true;
}

} // namespace konzertina::bench
