// SPDX-License-Identifier: GPL-3.0-or-later

#include "puffervorab.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace konzertina {

namespace {

// Has the system hand out the pages of [anfang, anfang + laenge) without changing what they hold: all at
// once and ready to be written where the kernel can (Linux 5.14 and later), otherwise by a read in each.
void seitenHolen(const uchar* anfang, std::size_t laenge) {
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto von = reinterpret_cast<std::uintptr_t>(anfang) & ~(seite - 1);
    const auto bis = reinterpret_cast<std::uintptr_t>(anfang) + laenge;
#ifdef MADV_POPULATE_WRITE
    if (madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE) == 0) {
        return;
    }
#endif
    for (std::uintptr_t a = von; a < bis; a += seite) {
        static_cast<void>(
            *reinterpret_cast<const volatile uchar*>(std::max(a, reinterpret_cast<std::uintptr_t>(anfang))));
    }
}

} // namespace

// Qt's X11 platform (Qt 6.4) makes a window's buffer, a shared memory image, as the buffer is first
// resized and painted, and keeps it while the window's size stays the same; the widgets' first paint
// resizes it to the window's size. Resized now to the size expected, and begun and ended with nothing
// painted, it is there already (bench_phasen: the first frame's own cost falls by two thirds). The
// thread does not change what it holds: that stays Qt's to paint. Qt's widgets paint, and resize the
// buffer, only at an update request to the window or an expose event of its native window; both wait
// for the thread first. Where a later Qt made the buffer otherwise, the window would only gain nothing.
TPufferVorab::TPufferVorab(QWidget& fenster, QSize groesse)
    : fenster_(&fenster), griff_(fenster.windowHandle()) {
    QBackingStore* puffer = fenster.backingStore();
    if (!QGuiApplication::platformName().startsWith(QLatin1StringView("xcb")) || !puffer || !griff_ ||
        groesse.isEmpty()) {
        return;
    }
    puffer->resize(groesse);
    puffer->beginPaint(QRegion());
    const auto* bild = dynamic_cast<const QImage*>(puffer->paintDevice());
    if (bild && !bild->isNull()) {
        const uchar* anfang = bild->constBits();
        const auto laenge = static_cast<std::size_t>(bild->sizeInBytes());
        try {
            beruehrt_ = std::async(std::launch::async, seitenHolen, anfang, laenge);
        } catch (const std::system_error&) {
        }
    }
    puffer->endPaint();
    if (beruehrt_.valid()) {
        fenster.installEventFilter(this);
        griff_->installEventFilter(this);
    }
}

TPufferVorab::~TPufferVorab() {
    abwarten();
}

void TPufferVorab::abwarten() {
    if (beruehrt_.valid()) {
        beruehrt_.wait();
        beruehrt_ = {};
    }
    if (fenster_) {
        fenster_->removeEventFilter(this);
    }
    if (griff_) {
        griff_->removeEventFilter(this);
    }
}

bool TPufferVorab::eventFilter(QObject* objekt, QEvent* event) {
    const QEvent::Type art = event->type();
    if ((objekt == fenster_ && (art == QEvent::UpdateRequest || art == QEvent::Hide)) ||
        (objekt == griff_ && art == QEvent::Expose)) {
        abwarten();
    }
    return QObject::eventFilter(objekt, event);
}

} // namespace konzertina
