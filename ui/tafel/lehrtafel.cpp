// SPDX-License-Identifier: GPL-3.0-or-later

#include "lehrtafel.h"

#include "KnopfNeu.h"
#include "akkordbalken.h"
#include "anordnung.h"
#include "ansicht.h"
#include "balken.h"
#include "farben.h"
#include "kuerzel.h"
#include "schliesssymbol.h"
#include "schriften.h"
#include "texte.h"
#include "zeilenfeld.h"
#include "zeilentaste.h"
#include "zielmarke.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string_view>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

QRect eigenerPlatz(std::string_view name) {
    return platzVon(hauptfensterPlaetze, name);
}

// Both octaves' buttons of the column come first after "&Beenden", in an order of their own.
constexpr std::array<std::string_view, 18> tabReihenfolge{
    "BitBtn1",     "C1_Button", "G1_Button", "E1_Button", "D1_Button1",  "F1_Button",
    "Fis1_Button", "A_Button",  "H1_Button", "C2Button",  "Button3",     "Button4",
    "Button5",     "Button6",   "G2_Button", "Button8",   "ResetButton", "HilfeButton",
};

// The panels' bevel: one pixel at zoom 1, growing with the content.
constexpr int panelKante = 1;
// The least room at zoom 1 between a caption and the edges of its field, and of a button's face.
constexpr int beschriftungsRand = 2;
constexpr int knopfKante = 1;

const QString gruss = u"Viel Freude beim Üben!"_s;

QStringList balkenBeschriftungen() {
    QStringList texte;
    for (const BalkenLabel& l : balkenLabels) {
        texte << alsQString(l.text);
    }
    return texte;
}

// A raised panel with an optional centred caption; panels never take the focus.
QLabel* panelEinrichten(QLabel* panel, const QString& name, const QColor& farbe) {
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(panelKante);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    faerben(panel, QPalette::Window, farbe);
    return panel;
}

QLabel* panelAnlegen(QWidget* eltern, const QString& name, const QColor& farbe,
                     const QString& beschriftung = {}) {
    return panelEinrichten(new QLabel(beschriftung, eltern), name, farbe);
}

} // namespace

void TLehrtafel::aufbauen(const Zustand& zustand, QWidget& inhalt, TKuerzelTasten& kuerzel) {
    inhalt_ = &inhalt;
    // The markers first, so that every other control lies above them.
    for (int i = 0; i < anzahlMarker; ++i) {
        auto* knopf = new TKnopfNeu(i, inhalt_);
        platz(knopf, markerRechteck(marker(i)));
        knoepfe[static_cast<std::size_t>(i)] = knopf;
    }

    gruss_ = new QLabel(gruss, inhalt_);
    gruss_->setObjectName(u"Label1"_s);
    gruss_->setAlignment(Qt::AlignCenter);
    gruss_->setAutoFillBackground(true);
    faerben(gruss_, QPalette::Window, kontaktFarbe);
    faerben(gruss_, QPalette::WindowText, schriftFarbeAuf(kontaktFarbe));
    platz(gruss_, eigenerPlatz("Label1"));

    for (int r = 0; r < anzahlZeilen; ++r) {
        const Zeile& zeile = notenSpalte[static_cast<std::size_t>(r)];
        QWidget* steuerelement = nullptr;
        if (zeile.ton) {
            auto* taste = new TZeilenTaste(r, zustand, inhalt_);
            kuerzel.hinzufuegen(taste);
            steuerelement = taste;
        } else {
            steuerelement = panelEinrichten(new TZeilenFeld(r, inhalt_), {}, kastanienbraun);
        }
        steuerelement->setObjectName(alsQString(zeile.control));
        platz(steuerelement, zeilenRechteck(r));
        zeilen[static_cast<std::size_t>(r)] = steuerelement;
    }

    balken = new TBalken(zustand, inhalt_);
    zielMarke = new TZielMarke(inhalt_);

    druckPanel_ = panelAnlegen(inhalt_, u"DruckPanel"_s, Qt::white, u"> Druck <"_s);
    zugPanel_ = panelAnlegen(inhalt_, u"ZugPanel"_s, Qt::white, u"< Zug >"_s);
    for (QLabel* panel : {druckPanel_, zugPanel_}) {
        faerben(panel, QPalette::WindowText, Qt::blue);
    }
    // The arrows around the captions would be read as "greater than" and "less than".
    druckPanel_->setAccessibleName(u"Druck"_s);
    zugPanel_->setAccessibleName(u"Zug"_s);
    platz(druckPanel_, eigenerPlatz("DruckPanel"));
    platz(zugPanel_, eigenerPlatz("ZugPanel"));
    // The dark backing behind "Hilfe &?" and "&Beenden", built before them so that it lies beneath.
    platz(panelAnlegen(inhalt_, u"Panel7"_s, Qt::black), eigenerPlatz("Panel7"));

    const auto knopfAnlegen = [this, &kuerzel](std::string_view name, const QString& beschriftung) {
        auto* knopf = new QPushButton(beschriftung, inhalt_);
        knopf->setObjectName(alsQString(name));
        kuerzel.hinzufuegen(knopf);
        platz(knopf, eigenerPlatz(name));
        return knopf;
    };
    loeschen = knopfAnlegen("ResetButton", u"&Löschen"_s);
    hilfe = knopfAnlegen("HilfeButton", u"Hilfe &?"_s);
    beenden = knopfAnlegen("BitBtn1", u"&Beenden"_s);
    beenden->setIcon(schliessSymbol());
}

void TLehrtafel::tabReihenfolgeSetzen() {
    QWidget* vorher = nullptr;
    for (std::string_view name : tabReihenfolge) {
        auto* knopf = inhalt_->findChild<QWidget*>(alsQString(name));
        if (vorher) {
            QWidget::setTabOrder(vorher, knopf);
        }
        vorher = knopf;
    }
    // The first activation puts the focus on "&Beenden", the first of the tab order.
    inhalt_->findChild<QWidget*>(alsQString(tabReihenfolge.front()))->setFocus();
}

void TLehrtafel::platz(QWidget* widget, QRect rechteck) {
    plaetze_.push_back({widget, rechteck});
}

void TLehrtafel::ansichtAnwenden(const Ansicht& ansicht) {
    const double faktor = ansicht.faktor;
    inhalt_->setFont(fensterSchrift(faktor));
    // The captions in the narrowest fields keep room on both sides; the face narrows or shrinks where
    // that needs it, there only.
    const auto rand = [faktor](int einheiten) { return kantenBreite(einheiten, faktor); };
    balken->setFont(schriftMitRand(schmaleSchrift(faktor), balkenBeschriftungen(), rand(balkenLabelBreite),
                                   rand(beschriftungsRand)));
    loeschen->setFont(schriftMitRand(fensterSchrift(faktor), {u"Löschen"_s},
                                     rand(eigenerPlatz("ResetButton").width()),
                                     rand(beschriftungsRand + knopfKante)));
    gruss_->setFont(schriftMitRand(fensterSchrift(faktor), {gruss}, rand(eigenerPlatz("Label1").width()),
                                   rand(beschriftungsRand)));
    // The greeting stands in the middle of its field by its ink: it has no descenders, and its "!" leaves
    // more room on the right than its "V" on the left.
    const QFontMetrics fm(gruss_->font());
    const int schief = fm.rightBearing(gruss.back()) - fm.leftBearing(gruss.front());
    gruss_->setContentsMargins(std::max(0, schief), fm.descent(), std::max(0, -schief), 0);
    druckPanel_->setFont(panelSchrift(faktor));
    zugPanel_->setFont(panelSchrift(faktor));
    schliessSymbolZoomen(*beenden, faktor);
    const auto rahmen = inhalt_->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    for (QFrame* r : rahmen) {
        if (r->frameShape() == QFrame::Panel && r != balken) {
            r->setLineWidth(kantenBreite(panelKante, faktor));
        }
    }
    for (const Platz& p : plaetze_) {
        p.widget->setGeometry(ansicht.abbilden(p.rechteck));
    }
    balken->setzen(ansicht);
    zielMarke->setzen(ansicht);
}

} // namespace konzertina
