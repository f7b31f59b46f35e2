// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansage.h"

#include "ansagemeldung.h"
#include "meldungen.h"

#include <QAccessible>
#include <QLabel>

namespace konzertina {

using namespace Qt::StringLiterals;

TAnsage::TAnsage(QWidget* parent)
    : QWidget(parent), meldung_(new TAnsageMeldung(this)), label_(new QLabel(meldung_)) {
    setObjectName(u"Ansage"_s);
    meldung_->setObjectName(u"AnsageMeldung"_s);
    label_->setObjectName(u"AnsageText"_s);
    hide();
}

QString TAnsage::text() const {
    return label_->text();
}

// The label's new name first, so that the screen reader's cache holds it when the notification asks.
void TAnsage::sagen(const QString& text) {
    if (!meldungenAn()) {
        return;
    }
    label_->setText(text);
    QAccessibleEvent name(label_, QAccessible::NameChanged);
    melden(name);
    QAccessibleEvent zeigen(meldung_, QAccessible::ObjectShow);
    melden(zeigen);
}

} // namespace konzertina
