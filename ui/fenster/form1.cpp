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
#include "fokusring.h"
#include "inhalt.h"
#include "instrumentfokus.h"
#include "kuerzel.h"
#include "markerbeschriftung.h"
#include "meldungen.h"
#include "notenspalte.h"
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
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <utility>

namespace konzertina {

using namespace Qt::StringLiterals;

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
    tafel_.aufbauen(zustand_, *inhalt_, *kuerzel_);
    tafelVerbinden();
    new TFokusRing(inhalt_);
    // Beside the content frame, which holds only what has a place on screen.
    ansage_ = new TAnsage(this);
    setWidget(inhalt_);
    tafel_.tabReihenfolgeSetzen();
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

// The clicks, a screen reader's choice of a row, and the drag of the root label, to their handlers.
void TForm1::tafelVerbinden() {
    // In TTon order: the handler that switches each note.
    static constexpr std::array<void (TForm1::*)(), anzahlToene> tonKlicks{
        &TForm1::C1_ButtonClick,   &TForm1::D1_ButtonClick, &TForm1::E1_ButtonClick, &TForm1::F1_ButtonClick,
        &TForm1::Fis1_ButtonClick, &TForm1::G1_ButtonClick, &TForm1::A_ButtonClick,  &TForm1::H1_ButtonClick,
    };
    for (int r = 0; r < anzahlZeilen; ++r) {
        QWidget* zeile = tafel_.zeilen[static_cast<std::size_t>(r)];
        if (auto* taste = qobject_cast<TZeilenTaste*>(zeile)) {
            const TTon ton = *notenSpalte[static_cast<std::size_t>(r)].ton;
            connect(taste, &QPushButton::clicked, this, tonKlicks[static_cast<std::size_t>(index(ton))]);
            connect(taste, &TZeilenTaste::alsGrundtonGewaehlt, this, &TForm1::zeileAlsGrundton);
        } else {
            connect(qobject_cast<TZeilenFeld*>(zeile), &TZeilenFeld::alsGrundtonGewaehlt, this,
                    &TForm1::zeileAlsGrundton);
        }
    }
    auto* ziehen = new TZiehvorgang(*tafel_.balken->grundTonLabel(),
                                    [this](QPoint global) { return grundtonZiel(global); });
    connect(ziehen, &TZiehvorgang::beendet, this, &TForm1::GrundTonLabelEndDrag);
    connect(ziehen, &TZiehvorgang::zielGewechselt, tafel_.zielMarke, &TZielMarke::setZiel);
    connect(tafel_.loeschen, &QPushButton::clicked, this, &TForm1::ResetButtonClick);
    connect(tafel_.hilfe, &QPushButton::clicked, this, &TForm1::HilfeButtonClick);
    connect(tafel_.beenden, &QPushButton::clicked, this, &QWidget::close);
}

// The ways that need no mouse and no typed character: the bar's steps, the quiz in the instrument.
void TForm1::tastaturWegeAnlegen() {
    const auto schritt = [this](QKeyCombination taste, TSchritt richtung) {
        auto* kuerzel = new QShortcut(QKeySequence(taste), this);
        connect(kuerzel, &QShortcut::activated, this, [this, richtung] { balkenSchritt(richtung); });
    };
    schritt(Qt::ControlModifier | Qt::Key_Up, TSchritt::Hoeher);
    schritt(Qt::ControlModifier | Qt::Key_Down, TSchritt::Tiefer);
    instrument_ = new TInstrumentFokus(*this, tafel_.knoepfe, [this](int index) { quizAntworten(index); });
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

void TForm1::ansichtAnwenden(const Ansicht& ansicht) {
    inhalt_->setAnsicht(ansicht);
    tafel_.ansichtAnwenden(ansicht);
    // The tooltip over a dark marker is the answer the learner looks for: it grows with the content like
    // the markers' labels. Only the main window offers tooltips.
    QToolTip::setFont(fensterSchrift(ansicht.faktor));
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
            angehaktMelden(tafel_.zeilen[static_cast<std::size_t>(r)]);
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
    TKnopfNeu* knopf = tafel_.knoepfe[static_cast<std::size_t>(index)];
    knopf->setSehen(sehen);
    ausstehend_ += knopf->geometry();
}

// Repainting a picture repaints every marker over it.
void TForm1::bildNeuZeichnen(TBild bild, const Markermenge& ausgeschaltet) {
    for (int i = 0; i < anzahlMarker; ++i) {
        if (ausgeschaltet.test(static_cast<std::size_t>(i))) {
            tafel_.knoepfe[static_cast<std::size_t>(i)]->setSehen(false);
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
    for (TKnopfNeu* knopf : tafel_.knoepfe) {
        knopf->setFont(schrift);
    }
    markerSchriftGewaehlt_ = true;
}

// The bar reads its top from the state, which holds it already.
void TForm1::balkenNeuZeichnen(int /*oben*/) {
    tafel_.balken->setzen(ansicht());
    tafel_.balken->namenMelden();
}

} // namespace konzertina
