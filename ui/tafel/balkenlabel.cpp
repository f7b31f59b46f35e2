// SPDX-License-Identifier: GPL-3.0-or-later

#include "balkenlabel.h"

#include "akkordbalken.h"
#include "texte.h"

namespace konzertina {

TBalkenLabel::TBalkenLabel(std::size_t label, QWidget* parent)
    : QLabel(alsQString(balkenLabels[label].text), parent), label_(label) {}

} // namespace konzertina
