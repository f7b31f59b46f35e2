// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "KnopfNeu.h"
#include "anordnung.h"
#include "ansage.h"
#include "ansagetexte.h"
#include "ansicht.h"
#include "balken.h"
#include "bildquelle.h"
#include "eingebettet.h"
#include "farben.h"
#include "fokusring.h"
#include "inhalt.h"
#include "instrumentfokus.h"
#include "kuerzel.h"
#include "markerbeschriftung.h"
#include "meldungen.h"
#include "notenspalte.h"
#include "schliesssymbol.h"
#include "schriften.h"
#include "tasten.h"
#include "texte.h"
#include "treffer.h"
#include "zeilenfeld.h"
#include "zeilentaste.h"
#include "ziehvorgang.h"
#include "zielmarke.h"
#include "zugangsfabrik.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>
#include <string_view>
#include <utility>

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

TForm1::TForm1(const std::optional<QRect>& geometrie, Anordnung anordnung, QWidget* parent)
    : TZoomFenster(hauptfensterBelegt(), geometrie, anordnung, parent), kuerzel_(new TKuerzelTasten(this)) {
    zugaenglichkeitEinrichten();
    fensterEinrichten();
    inhalt_ = new TInhalt;
    inhalt_->setObjectName(u"Inhalt"_s);
    // Where the window's size is known already, the pictures are prepared for its first frame at once, on
    // a worker thread, while the controls are built. Otherwise the loader comes after the first layout at
    // zoom 1, and the decode starts with the size the window is given.
    if (groesseBekannt()) {
        bilderLaden();
        inhalt_->setAnsicht(ersteAnsicht());
    }
    FormCreate();
    kontaktLabelAnlegen();
    notenSpalteAnlegen();
    balkenAnlegen();
    panelsAnlegen();
    befehlsKnoepfeAnlegen();
    new TFokusRing(inhalt_);
    // Beside the content frame, which holds only what has a place on screen.
    ansage_ = new TAnsage(this);
    setWidget(inhalt_);
    tabReihenfolgeSetzen();
    tastaturWegeAnlegen();
    anordnen(ersteAnsicht());
    if (!groesseBekannt()) {
        bilderLaden();
    }
}

void TForm1::fensterEinrichten() {
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Töne auf der Deutschen Konzertina"_s);
    setWindowIconText(u"Konzertina"_s);
    setMinimumSize(kleinsteGroesse(hauptfensterNormal));
}

// The markers first, so that every other control lies above them; they are kept by their index in
// KnopfListe, which is how the note model names them.
void TForm1::FormCreate() {
    for (int i = 0; i < anzahlMarker; ++i) {
        auto* knopf = new TKnopfNeu(i, inhalt_);
        platz(knopf, markerRechteck(marker(i)));
        knoepfe_[static_cast<std::size_t>(i)] = knopf;
    }
}

void TForm1::kontaktLabelAnlegen() {
    auto* label = new QLabel(gruss, inhalt_);
    label->setObjectName(u"Label1"_s);
    gruss_ = label;
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    faerben(label, QPalette::Window, kontaktFarbe);
    faerben(label, QPalette::WindowText, schriftFarbeAuf(kontaktFarbe));
    platz(label, eigenerPlatz("Label1"));
}

void TForm1::notenSpalteAnlegen() {
    // In TTon order: the handler that switches each note.
    static constexpr std::array<void (TForm1::*)(), anzahlToene> tonKlicks{
        &TForm1::C1_ButtonClick,   &TForm1::D1_ButtonClick, &TForm1::E1_ButtonClick, &TForm1::F1_ButtonClick,
        &TForm1::Fis1_ButtonClick, &TForm1::G1_ButtonClick, &TForm1::A_ButtonClick,  &TForm1::H1_ButtonClick,
    };
    for (int r = 0; r < anzahlZeilen; ++r) {
        const Zeile& zeile = notenSpalte[static_cast<std::size_t>(r)];
        QWidget* steuerelement = nullptr;
        if (zeile.ton) {
            auto* knopf = new TZeilenTaste(r, zustand_, inhalt_);
            connect(knopf, &QPushButton::clicked, this,
                    tonKlicks[static_cast<std::size_t>(index(*zeile.ton))]);
            kuerzel_->hinzufuegen(knopf);
            connect(knopf, &TZeilenTaste::alsGrundtonGewaehlt, this, &TForm1::zeileAlsGrundton);
            steuerelement = knopf;
        } else {
            auto* feld = new TZeilenFeld(r, inhalt_);
            connect(feld, &TZeilenFeld::alsGrundtonGewaehlt, this, &TForm1::zeileAlsGrundton);
            steuerelement = panelEinrichten(feld, {}, kastanienbraun);
        }
        steuerelement->setObjectName(alsQString(zeile.control));
        platz(steuerelement, zeilenRechteck(r));
        zeilen_[static_cast<std::size_t>(r)] = steuerelement;
    }
}

void TForm1::balkenAnlegen() {
    balken_ = new TBalken(zustand_, inhalt_);
    auto* ziehen =
        new TZiehvorgang(*balken_->grundTonLabel(), [this](QPoint global) { return grundtonZiel(global); });
    connect(ziehen, &TZiehvorgang::beendet, this, &TForm1::GrundTonLabelEndDrag);
    zielMarke_ = new TZielMarke(inhalt_);
    connect(ziehen, &TZiehvorgang::zielGewechselt, zielMarke_, &TZielMarke::setZiel);
}

void TForm1::panelsAnlegen() {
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
}

void TForm1::befehlsKnoepfeAnlegen() {
    auto knopfAnlegen = [this](std::string_view name, const QString& beschriftung) {
        auto* knopf = new QPushButton(beschriftung, inhalt_);
        knopf->setObjectName(alsQString(name));
        kuerzel_->hinzufuegen(knopf);
        platz(knopf, eigenerPlatz(name));
        return knopf;
    };
    loeschen_ = knopfAnlegen("ResetButton", u"&Löschen"_s);
    connect(loeschen_, &QPushButton::clicked, this, &TForm1::ResetButtonClick);
    connect(knopfAnlegen("HilfeButton", u"Hilfe &?"_s), &QPushButton::clicked, this,
            &TForm1::HilfeButtonClick);
    QPushButton* beenden = knopfAnlegen("BitBtn1", u"&Beenden"_s);
    beenden->setIcon(schliessSymbol());
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
    beenden_ = beenden;
}

void TForm1::tabReihenfolgeSetzen() {
    QWidget* vorher = nullptr;
    for (std::string_view name : tabReihenfolge) {
        auto* knopf = inhalt_->findChild<QWidget*>(alsQString(name));
        if (vorher) {
            setTabOrder(vorher, knopf);
        }
        vorher = knopf;
    }
    // The first activation puts the focus on "&Beenden", the first of the tab order.
    inhalt_->findChild<QWidget*>(alsQString(tabReihenfolge.front()))->setFocus();
}

// The ways that need no mouse and no typed character: the bar's steps, the quiz in the instrument.
void TForm1::tastaturWegeAnlegen() {
    const auto schritt = [this](QKeyCombination taste, TSchritt richtung) {
        auto* kuerzel = new QShortcut(QKeySequence(taste), this);
        connect(kuerzel, &QShortcut::activated, this, [this, richtung] { balkenSchritt(richtung); });
    };
    schritt(Qt::ControlModifier | Qt::Key_Up, TSchritt::Hoeher);
    schritt(Qt::ControlModifier | Qt::Key_Down, TSchritt::Tiefer);
    instrument_ = new TInstrumentFokus(*this, knoepfe_, [this](int index) { quizAntworten(index); });
}

// The photographs are decoded for the pixels they are shown at, from the content's first view on.
void TForm1::bilderLaden() {
    inhalt_->setBildlader([](TSeite seite, QSize mindestens) {
        const Bildquelle quelle = bildLaden(seite, mindestens);
        if (quelle.bild.isNull()) {
            qWarning().noquote() << u"Bild %1: %2; die Bildfläche bleibt leer."_s.arg(endeBildPfad(seite),
                                                                                      quelle.fehler);
        }
        return quelle.bild;
    });
}

void TForm1::platz(QWidget* widget, QRect rechteck) {
    plaetze_.push_back({widget, rechteck});
}

void TForm1::ansichtAnwenden(const Ansicht& ansicht) {
    const double faktor = ansicht.faktor;
    inhalt_->setAnsicht(ansicht);
    inhalt_->setFont(fensterSchrift(faktor));
    // The captions in the narrowest fields keep room on both sides; the face narrows or shrinks where
    // that needs it, there only.
    const auto rand = [faktor](int einheiten) { return kantenBreite(einheiten, faktor); };
    balken_->setFont(schriftMitRand(schmaleSchrift(faktor), balkenBeschriftungen(), rand(balkenLabelBreite),
                                    rand(beschriftungsRand)));
    loeschen_->setFont(schriftMitRand(fensterSchrift(faktor), {u"Löschen"_s},
                                      rand(eigenerPlatz("ResetButton").width()),
                                      rand(beschriftungsRand + knopfKante)));
    gruss_->setFont(schriftMitRand(fensterSchrift(faktor), {gruss}, rand(eigenerPlatz("Label1").width()),
                                   rand(beschriftungsRand)));
    // The greeting stands in the middle of its field by its ink: it has no descenders, and its "!" leaves
    // more room on the right than its "V" on the left.
    const QFontMetrics fm(gruss_->font());
    const int schief = fm.rightBearing(gruss.back()) - fm.leftBearing(gruss.front());
    gruss_->setContentsMargins(std::max(0, schief), fm.descent(), std::max(0, -schief), 0);
    // The tooltip over a dark marker is the answer the learner looks for: it grows with the content like
    // the markers' labels. Only the main window offers tooltips.
    QToolTip::setFont(fensterSchrift(faktor));
    druckPanel_->setFont(panelSchrift(faktor));
    zugPanel_->setFont(panelSchrift(faktor));
    schliessSymbolZoomen(*beenden_, faktor);
    const auto rahmen = inhalt_->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    for (QFrame* r : rahmen) {
        if (r->frameShape() == QFrame::Panel && r != balken_) {
            r->setLineWidth(kantenBreite(panelKante, faktor));
        }
    }
    for (const Platz& p : plaetze_) {
        p.widget->setGeometry(ansicht.abbilden(p.rechteck));
    }
    balken_->setzen(ansicht);
    zielMarke_->setzen(ansicht);
}

// ---- Events -----------------------------------------------------------------------------------------

// The repaint happens at once, not at the next paint: Qt repaints the frame's picture under the area first,
// so a marker that went dark leaves the picture unmarked.
template <class Operation>
void TForm1::ausfuehren(Operation operation, const QString& ansage) {
    // The state before, for a screen reader that listens: the keys whose note changed say so, and the
    // change is said aloud.
    std::optional<Zustand> vorher;
    if (meldungenAn()) {
        vorher = zustand_;
    }
    operation();
    const QRegion bereich = std::exchange(ausstehend_, QRegion());
    if (!bereich.isEmpty()) {
        inhalt_->repaint(bereich);
    }
    if (vorher) {
        tastenMelden(*vorher);
        const QString text = ansage.isEmpty() ? aenderungsAnsage(*vorher, zustand_) : ansage;
        if (!text.isEmpty()) {
            ansage_->sagen(text);
        }
    }
}

// Both keys of a note that went on or off, low octave first.
void TForm1::tastenMelden(const Zustand& vorher) {
    for (int r = 0; r < anzahlZeilen; ++r) {
        const auto& ton = notenSpalte[static_cast<std::size_t>(r)].ton;
        if (ton && tonAn(vorher, *ton) != tonAn(zustand_, *ton)) {
            angehaktMelden(zeilen_[static_cast<std::size_t>(r)]);
        }
    }
}

void TForm1::tonKlick(TTon ton) {
    ausfuehren([this, ton] { TonUmschalten(zustand_, ton, *this); });
}

void TForm1::FormKeyPress(const QString& text) {
    ausfuehren([this, &text] {
        for (char32_t zeichen : text.toUcs4()) {
            konzertina::FormKeyPress(zustand_, zeichen, *this);
        }
    });
}

void TForm1::GrundTonLabelEndDrag(std::optional<TGrundton> ablage) {
    ausfuehren([this, ablage] { BalkenAbsetzen(zustand_, ablage, *this); });
}

void TForm1::balkenSchritt(TSchritt schritt) {
    // At the end of the column nothing moves, and a learner who cannot see the bar hears why.
    const bool amEnde = !grundtonDaneben(zustand_.balkenOben, schritt);
    ausfuehren([this, schritt] { GrundtonSchritt(zustand_, schritt, *this); },
               amEnde ? grenzAnsage(schritt) : QString());
}

void TForm1::zeileAlsGrundton(int zeile) {
    GrundTonLabelEndDrag(grundtonBeimAblegen(zeile));
}

void TForm1::quizAntworten(int index) {
    if (meldungenAn()) {
        ansage_->sagen(quizAntwort(index));
    }
}

void TForm1::ResetButtonClick() {
    ausfuehren([this] { konzertina::ResetButtonClick(zustand_, *this); }, loeschAnsage());
}

void TForm1::HilfeButtonClick() {
    Q_EMIT hilfeGewuenscht();
}

std::optional<TGrundton> TForm1::grundtonZiel(QPoint global) const {
    // A row scrolled out of sight is no target.
    if (!viewport()->rect().contains(viewport()->mapFromGlobal(global))) {
        return std::nullopt;
    }
    return grundtonZielBei(ansicht().zurueck(inhalt_->mapFromGlobal(QPointF(global))));
}

// Every typed character: with no control focused it comes here directly, and a focused button passes on
// all but the keys that press it (space), none of which the key map uses. A letter a caption marks
// presses that button instead, while one of the buttons has the focus.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (istSchlicht(*event)) {
        if (QAbstractButton* knopf = kuerzel_->knopfFuer(event->text())) {
            knopf->click();
            return;
        }
        FormKeyPress(event->text());
    }
    TZoomFenster::keyPressEvent(event);
}

// The main window's close ends the program, even while the help window is open.
void TForm1::closeEvent(QCloseEvent* event) {
    TZoomFenster::closeEvent(event);
    QCoreApplication::quit();
}

// ---- Changes reported by the note model -------------------------------------------------------------

void TForm1::markerNeuZeichnen(int index, bool sehen) {
    if (sehen && !markerSchriftGewaehlt_) {
        markerSchriftWaehlen();
    }
    TKnopfNeu* knopf = knoepfe_[static_cast<std::size_t>(index)];
    knopf->setSehen(sehen);
    ausstehend_ += knopf->geometry();
}

// Repainting a picture repaints every marker over it.
void TForm1::bildNeuZeichnen(TBild bild, const Markermenge& ausgeschaltet) {
    for (int i = 0; i < anzahlMarker; ++i) {
        if (ausgeschaltet.test(static_cast<std::size_t>(i))) {
            knoepfe_[static_cast<std::size_t>(i)]->setSehen(false);
        }
    }
    ausstehend_ += ansicht().abbilden(bildRechteck(bild));
}

// Chosen when the first marker lights up rather than while the window is built: trying the sizes loads
// several fonts, and the first frame, in which every marker is dark, need not wait for them.
void TForm1::markerSchriftWaehlen() {
    QStringList beschriftungen;
    for (int i = 0; i < anzahlMarker; ++i) {
        beschriftungen << alsQString(marker(i).tonText);
    }
    beschriftungen.removeDuplicates();
    const QFont schrift = markerSchrift(beschriftungen);
    for (TKnopfNeu* knopf : knoepfe_) {
        knopf->setFont(schrift);
    }
    markerSchriftGewaehlt_ = true;
}

// The bar reads its top from the state, which holds it already.
void TForm1::balkenNeuZeichnen(int /*oben*/) {
    balken_->setzen(ansicht());
    balken_->namenMelden();
}

} // namespace konzertina
