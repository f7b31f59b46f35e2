// SPDX-License-Identifier: GPL-3.0-or-later
// Repaint economy: for each kind of change, the area the main window repaints against the area of the
// markers whose shown flag changed. A pixel painted by a marker and by the frame beneath it counts twice in
// the sum and once in the region.
//
// Run on the platform the environment names (the benchmark script uses Xvfb); offscreen without one.

#include "KnopfNeu.h"
#include "knopfkarte.h"
#include "malprotokoll.h"
#include "programmoffen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using konzertina::bildKante;
using konzertina::TKnopfNeu;
using konzertina::bench::klicken;
using konzertina::bench::TMalprotokoll;

constexpr double zielFaktor = 2.0;

void tippen(QChar zeichen) {
    const auto mods = zeichen.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    const auto taste = static_cast<Qt::Key>(zeichen.toUpper().unicode());
    for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
        konzertina::bench::tasteSenden(art, QString(zeichen), taste, mods);
    }
}

struct Fall {
    const char* name;
    std::function<void()> vorher; // untimed set-up, painted before the count starts
    std::function<void()> aenderung;
};

} // namespace

int main(int argc, char* argv[]) {
    konzertina::bench::plattformWaehlen();
    QApplication app(argc, argv);
    const auto programm = konzertina::bench::programmOeffnen();
    if (!programm) {
        return 1;
    }
    QScrollArea& form = programm->form1();
    const auto marker = form.findChildren<TKnopfNeu*>();
    auto* loeschen = form.findChild<QPushButton*>(u"ResetButton"_s);
    auto* dKnopf = form.findChild<QPushButton*>(u"D1_Button1"_s);
    auto alleAus = [loeschen] { klicken(loeschen); };

    const std::vector<Fall> faelle{
        {"Taste d: D an", alleAus, [] { tippen(u'd'); }},
        {"Taste d: D aus",
         [alleAus] {
             alleAus();
             tippen(u'd');
         },
         [] { tippen(u'd'); }},
        {"Taste g: G an", alleAus, [] { tippen(u'g'); }},
        {"Klick D an (mit Knopf)", alleAus, [dKnopf] { klicken(dKnopf); }},
        {"Löschen (D, G an)",
         [] {
             tippen(u'd');
             tippen(u'g');
         },
         [loeschen] { klicken(loeschen); }},
        {"Balken H -> D, nichts an",
         [alleAus] {
             alleAus();
             tippen(u'H');
         },
         [] { tippen(u'D'); }},
        {"Balken H -> D, D folgt",
         [alleAus] {
             alleAus();
             tippen(u'H');
             tippen(u'd');
         },
         [] { tippen(u'D'); }},
    };

    const long long markerFlaeche =
        static_cast<long long>(marker.front()->width()) * marker.front()->height();
    const QWidget* balken = form.findChild<QWidget*>(u"Balken"_s);
    const long long balkenFlaeche = static_cast<long long>(balken->width()) * balken->height();
    const long long fensterFlaeche =
        static_cast<long long>(form.viewport()->width()) * form.viewport()->height();
    std::printf(
        "Neu gemalte Fläche je Änderung, in Pixeln: Marker %lld, Balken %lld, ein Bild %d, sichtbares "
        "Fenster %lld\n",
        markerFlaeche, balkenFlaeche, bildKante * bildKante, fensterFlaeche);
    std::printf("%-26s %8s %13s %10s %10s %14s %15s\n", "fall", "geändert", "markerfläche", "bereich",
                "summe", "bereich/marker", "ganzes_fenster");
    TMalprotokoll protokoll(form);
    for (const Fall& f : faelle) {
        f.vorher();
        QCoreApplication::processEvents();
        std::vector<bool> vorher;
        for (const TKnopfNeu* m : marker) {
            vorher.push_back(m->sehen());
        }
        protokoll.leeren();
        f.aenderung();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        int geaendert = 0;
        for (qsizetype i = 0; i < marker.size(); ++i) {
            geaendert += marker[i]->sehen() != vorher[static_cast<std::size_t>(i)] ? 1 : 0;
        }
        const long long mFlaeche = geaendert * markerFlaeche;
        const long long bereich = protokoll.bereichsFlaeche();
        const std::string je =
            mFlaeche > 0 ? std::to_string(static_cast<double>(bereich) / static_cast<double>(mFlaeche)) : "-";
        std::printf("%-26s %8d %13lld %10lld %10lld %14.6s %15s\n", f.name, geaendert, mFlaeche, bereich,
                    protokoll.summe(), je.c_str(), bereich >= fensterFlaeche ? "ja" : "nein");
    }
    std::printf("Ziel: für ein Umschalten höchstens %.0f x die Fläche der geänderten Marker; nie das ganze "
                "Fenster\n",
                zielFaktor);
    return 0;
}
