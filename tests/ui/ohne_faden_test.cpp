// SPDX-License-Identifier: GPL-3.0-or-later
// Where no thread at all can be started (run by tests/ui/ohne_faden.sh), neither the worker that decodes
// the pictures nor one of Qt's own thread pool: "programm" opens both windows, checks that the pictures
// show on the main window, each its photograph stretched over its area, and quits; "inhalt" does the same
// for the content frame alone, zoomed large, with opaque children cutting its paint's clip as the main
// window's do. A hang is the fault this looks for; CTest's timeout ends it. A plain program rather than a
// Qt Test: Qt Test's watchdog is a thread of its own, and waits for ever for it to start.

#include "anordnung.h"
#include "ansicht.h"
#include "bildquelle.h"
#include "form1.h"
#include "inhalt.h"
#include "knopfkarte.h"
#include "programm.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <system_error>

using namespace konzertina;

namespace {

// Only a guard against waiting for ever where the windows never show; it is not what fails a hang.
constexpr int fensterFrist = 30000;
// A photograph's mean colour survives stretching within rounding, and the area shows nothing else.
constexpr double farbToleranz = 3.0;

struct Mittel {
    double rot = 0;
    double gruen = 0;
    double blau = 0;
};

Mittel mittel(const QImage& bild, QRect bereich) {
    Mittel m;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            m.rot += qRed(p);
            m.gruen += qGreen(p);
            m.blau += qBlue(p);
        }
    }
    const double n = double(bereich.width()) * bereich.height();
    return {m.rot / n, m.gruen / n, m.blau / n};
}

bool fehler(const char* text) {
    std::fprintf(stderr, "%s\n", text);
    return false;
}

// Each picture area of the content frame, painted without its children, shows its end's photograph: the
// same mean colour.
bool bilderZeigen(QWidget& inhalt, const Ansicht& ansicht) {
    const qreal pv = inhalt.devicePixelRatioF();
    QImage schirm(inhalt.size() * pv, QImage::Format_RGB32);
    schirm.setDevicePixelRatio(pv);
    inhalt.render(&schirm, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    bool gut = true;
    for (TBild b : alleBilder) {
        const QRect logisch = ansicht.abbilden(bildRechteck(b));
        const QRect bereich(QPoint(qCeil(logisch.left() * pv), qCeil(logisch.top() * pv)),
                            QPoint(qFloor(logisch.right() * pv), qFloor(logisch.bottom() * pv)));
        const Bildquelle foto = bildLaden(daten(b).seite);
        if (foto.bild.isNull()) {
            return fehler(qPrintable(foto.fehler));
        }
        const Mittel soll = mittel(foto.bild, foto.bild.rect());
        const Mittel ist = mittel(schirm, bereich);
        const bool gleich = std::abs(soll.rot - ist.rot) <= farbToleranz &&
                            std::abs(soll.gruen - ist.gruen) <= farbToleranz &&
                            std::abs(soll.blau - ist.blau) <= farbToleranz;
        std::fprintf(stderr, "%s: mean colour %.1f %.1f %.1f, the photograph's %.1f %.1f %.1f\n",
                     daten(b).name.data(), ist.rot, ist.gruen, ist.blau, soll.rot, soll.gruen, soll.blau);
        gut = gut && gleich;
    }
    return gut || fehler("a picture area does not show its photograph");
}

// Shows the window and runs the event loop until it is on the screen and painted, then checks and
// closes it.
bool zeigenUndPruefen(QWidget& fenster, const std::function<bool()>& pruefung) {
    bool gut = false;
    const QDeadlineTimer frist(fensterFrist);
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, &fenster, [&] {
        if (fenster.windowHandle() && fenster.windowHandle()->isExposed()) {
            pruefen.stop();
            gut = pruefung();
            fenster.close();
            QApplication::quit();
        } else if (frist.hasExpired()) {
            fehler("the window was never shown");
            QApplication::quit();
        }
    });
    pruefen.start(10);
    fenster.show();
    QApplication::exec();
    return gut;
}

bool programm() {
    stilSetzen();
    TProgramm programm;
    programm.starten();
    TForm1& form1 = programm.form1();
    return zeigenUndPruefen(form1, [&form1] { return bilderZeigen(*form1.widget(), form1.ansicht()); });
}

bool inhalt() {
    constexpr double faktor = 2.5;
    TInhalt inhalt;
    const QSize groesse = skaliert(QRect(QPoint(0, 0), hauptfensterBelegt().bottomRight()), faktor).size();
    const Ansicht ansicht{faktor, QPoint(0, 0), groesse};
    inhalt.resize(groesse);
    inhalt.setAnsicht(ansicht);
    inhalt.setBildlader([](TSeite seite, QSize mindestens) { return bildLaden(seite, mindestens).bild; });
    // Opaque children beside and between the pictures, as the main window's labels and panel are.
    for (const QRect platz : {QRect(0, 0, 40, groesse.height()), QRect(groesse.width() / 2 - 20, 0, 40, 60),
                              QRect(groesse.width() - 50, groesse.height() / 3, 50, 80)}) {
        auto* kind = new QWidget(&inhalt);
        kind->setAutoFillBackground(true);
        kind->setGeometry(platz);
    }
    return zeigenUndPruefen(inhalt, [&] { return bilderZeigen(inhalt, ansicht); });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString teil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (teil != u"programm" && teil != u"inhalt") {
        std::fprintf(stderr, "usage: ohne_faden_test programm|inhalt\n");
        return EXIT_FAILURE;
    }
    // Where a thread can still be started, this would show nothing about the fault it looks for.
    try {
        std::async(std::launch::async, [] {}).wait();
        std::fprintf(stderr, "a thread could be started: run this under tests/ui/ohne_faden.sh\n");
        return EXIT_FAILURE;
    } catch (const std::system_error&) {
    }
    const bool gut = teil == u"programm" ? programm() : inhalt();
    std::fprintf(stderr, "%s\n", gut ? "the pictures showed, and it closed" : "FAILED");
    return gut ? EXIT_SUCCESS : EXIT_FAILURE;
}
