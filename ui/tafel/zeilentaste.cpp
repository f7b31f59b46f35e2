// SPDX-License-Identifier: GPL-3.0-or-later

#include "zeilentaste.h"

#include "notenspalte.h"
#include "operationen.h"
#include "texte.h"

namespace konzertina {

TZeilenTaste::TZeilenTaste(int zeile, const Zustand& zustand, QWidget* parent)
    : QPushButton(alsQString(daten(*notenSpalte[static_cast<std::size_t>(zeile)].ton).beschriftung), parent),
      zeile_(zeile), zustand_(zustand) {}

bool TZeilenTaste::an() const {
    return tonAn(zustand_, *notenSpalte[static_cast<std::size_t>(zeile_)].ton);
}

} // namespace konzertina
