// SPDX-License-Identifier: GPL-3.0-or-later

#include "balken.h"

#include "akkordbalken.h"
#include "anordnung.h"
#include "balkenlabel.h"
#include "farben.h"
#include "meldungen.h"
#include "texte.h"
#include "ziehvorgang.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// A raised outer and a raised inner edge of one pixel each at zoom 1; they grow with the content.
constexpr int balkenKante = 2;

} // namespace

TBalken::TBalken(QWidget* parent, GrundtonBei grundtonBei)
    : QFrame(parent), grundtonBei_(std::move(grundtonBei)) {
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
    grundTonLabel_->installEventFilter(this);
    ziehen_ =
        new TZiehvorgang(*grundTonLabel_, [this](QPoint global) { return grundtonBei_(global).has_value(); });
    connect(ziehen_, &TZiehvorgang::losgelassen, this, &TBalken::losgelassen);
    connect(ziehen_, &TZiehvorgang::beendet, this, &TBalken::ziehenBeendet);
}

void TBalken::setzen(int oben, const Ansicht& ansicht) {
    setLineWidth(kantenBreite(balkenKante, ansicht.faktor));
    setGeometry(ansicht.abbilden(balkenRechteck(oben)));
    for (const Label& l : labels_) {
        l.widget->setGeometry(labelImBalken(l.rechteck, oben, ansicht.faktor));
    }
    if (oben != oben_) {
        oben_ = oben;
        namenMelden();
    }
}

// The bar and its labels name the rows they stand beside, so a move renames all six.
void TBalken::namenMelden() {
    if (!meldungenAn()) {
        return;
    }
    QAccessibleEvent balken(this, QAccessible::NameChanged);
    melden(balken);
    for (const Label& l : labels_) {
        QAccessibleEvent label(l.widget, QAccessible::NameChanged);
        melden(label);
    }
}

void TBalken::GrundTonLabelMouseDown(Qt::MouseButton knopf, QPoint global) {
    if (knopf == Qt::LeftButton) {
        ziehen_->beginnen(global);
    }
}

void TBalken::losgelassen(QPoint global) {
    if (const auto grundton = grundtonBei_(global)) {
        Q_EMIT grundtonAbgelegt(*grundton);
    }
}

bool TBalken::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == grundTonLabel_ && event->type() == QEvent::MouseButtonPress) {
        const auto& maus = static_cast<const QMouseEvent&>(*event);
        GrundTonLabelMouseDown(maus.button(), maus.globalPosition().toPoint());
        return maus.button() == Qt::LeftButton;
    }
    return QFrame::eventFilter(objekt, event);
}

} // namespace konzertina
