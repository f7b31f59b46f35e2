// SPDX-License-Identifier: GPL-3.0-or-later

#include "balken.h"

#include "akkordbalken.h"
#include "anordnung.h"
#include "balkenlabel.h"
#include "farben.h"
#include "meldungen.h"
#include "texte.h"

#include <QLabel>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// A raised outer and a raised inner edge of one pixel each at zoom 1; they grow with the content.
constexpr int balkenKante = 2;

} // namespace

TBalken::TBalken(const Zustand& zustand, QWidget* parent) : QFrame(parent), zustand_(zustand) {
    setObjectName(u"Balken"_s);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(balkenKante);
    setAutoFillBackground(true);
    faerben(this, QPalette::Window, knopfFlaeche);
    setToolTip(alsQString(balkenHinweis));

    for (std::size_t i = 0; i < balkenLabels.size(); ++i) {
        const BalkenLabel& l = balkenLabels[i];
        auto* label = new TBalkenLabel(i, this);
        label->setObjectName(alsQString(l.name));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        faerben(label, QPalette::Window,
                l.hintergrund == LabelHintergrund::Weiss ? QColor(Qt::white) : hell3D);
        label->setToolTip(alsQString(balkenHinweis));
        labels_.push_back({label, labelRechteck(l)});
    }

    grundTonLabel_ = labels_[grundTonLabelIndex].widget;
}

void TBalken::setzen(const Ansicht& ansicht) {
    setLineWidth(kantenBreite(balkenKante, ansicht.faktor));
    setGeometry(ansicht.abbilden(balkenRechteck(oben())));
    for (const Label& l : labels_) {
        l.widget->setGeometry(labelImBalken(l.rechteck, oben(), ansicht.faktor));
    }
}

// The bar and its labels name the rows they stand beside, so a move renames all six.
void TBalken::namenMelden() {
    if (!meldungenAn()) {
        return;
    }
    nameMelden(this);
    for (const Label& l : labels_) {
        nameMelden(l.widget);
    }
}

} // namespace konzertina
