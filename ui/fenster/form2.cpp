// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "anleitung.h"
#include "anleitungsfeld.h"
#include "anordnung.h"
#include "fensterverwalter.h"
#include "fokusring.h"
#include "kuerzel.h"
#include "schliesssymbol.h"
#include "schriften.h"
#include "zugangsfabrik.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

QRect eigenerPlatz(std::string_view name) {
    return platzVon(hilfefensterPlaetze, name);
}

} // namespace

TForm2::TForm2(const std::optional<QRect>& geometrie, Anordnung anordnung, QWidget* parent)
    : TZoomFenster(hilfefensterBelegt(), geometrie, anordnung, parent) {
    zugaenglichkeitEinrichten();
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Gebrauchsanleitung"_s);
    setWindowIconText(u"Konzertina"_s);
    setMinimumSize(kleinsteGroesse(hilfefensterNormal));

    auto* rahmen = new QWidget;
    rahmen->setObjectName(u"Rahmen"_s);

    // First in the tab order, so the text has the focus when the window opens.
    const QString anleitung = gebrauchsanleitung();
    Memo1 = new TAnleitungsFeld(anleitung, rahmen);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    anleitungsZeilen_ = anleitung.split(u'\n');
    rollleistenFaerben(*Memo1);

    BitBtn1 = new QPushButton(schliessSymbol(), u"&zurück"_s, rahmen);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    // "&zurück" also answers a plain "z" while it has the focus, like the buttons of the main window.
    kuerzel_ = new TKuerzelTasten(this);
    kuerzel_->hinzufuegen(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    new TFokusRing(rahmen);

    setWidget(rahmen);
    anordnen(ersteAnsicht());
    Memo1->setFocus();
}

void TForm2::ansichtAnwenden(const Ansicht& ansicht) {
    const QRect memo = ansicht.abbilden(eigenerPlatz("Memo1"));
    Memo1->setGeometry(memo);
    // What the box leaves for the text inside its frame.
    const int rahmen = 2 * Memo1->frameWidth();
    const AnleitungsSatz satz =
        anleitungSetzen(ansicht.faktor, memo.size() - QSize(rahmen, rahmen), anleitungsZeilen_);
    Memo1->setFont(satz.schrift);
    Memo1->raenderSetzen(satz.raender);
    BitBtn1->setGeometry(ansicht.abbilden(eigenerPlatz("BitBtn1")));
    BitBtn1->setFont(fensterSchrift(ansicht.faktor));
    schliessSymbolZoomen(*BitBtn1, ansicht.faktor);
}

// show() leaves a minimised window minimised, and the window system does not raise or activate a window
// that is not on the screen; without the minimised flag the window comes back with the rest of its state,
// the same size, and so the text scrolled where it was. Where only the compositor raises and activates
// (Wayland), it does so for a window that appears: an open window that is not in front is put away and
// shown again, with the same state and text.
void TForm2::nachVorn() {
    if (stapeltDerCompositor() && isVisible() && !isActiveWindow()) {
        hide();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Escape puts the guide away like "&zurück", as a reader expects of a guide window.
void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (istSchlicht(*event)) {
        if (QAbstractButton* knopf = kuerzel_->knopfFuer(event->text())) {
            knopf->click();
            return;
        }
    }
    TZoomFenster::keyPressEvent(event);
}

} // namespace konzertina
