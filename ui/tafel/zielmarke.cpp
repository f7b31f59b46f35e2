// SPDX-License-Identifier: GPL-3.0-or-later

#include "zielmarke.h"

#include "anordnung.h"
#include "band.h"
#include "notenspalte.h"

#include <QPainter>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// The row whose drop sets this root.
std::optional<int> zeileFuer(TGrundton ziel) {
    // Searches from row 0 up, so the lowest row wins if several give the same root.
    for (int r = 0; r < anzahlZeilen; ++r) {
        if (grundtonBeimAblegen(r) == ziel) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace

TZielMarke::TZielMarke(QWidget* flaeche) : QFocusFrame(flaeche) {
    setObjectName(u"Zielmarke"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps the mark from appearing together with its parent.
    hide();
}

void TZielMarke::setzen(const Ansicht& ansicht) {
    ansicht_ = ansicht;
    platzieren();
}

void TZielMarke::setZiel(std::optional<TGrundton> ziel) {
    const std::optional<int> zeile = ziel ? zeileFuer(*ziel) : std::nullopt;
    // The same row needs no new placing here, because `setzen` already places the mark again when
    // the view changes.
    if (zeile == zeile_) {
        return;
    }
    zeile_ = zeile;
    platzieren();
}

// Over its row, on top of everything else in the frame.
void TZielMarke::platzieren() {
    if (!zeile_) {
        hide();
        return;
    }
    constexpr int k = zielmarkeKantenBreite;
    // Grown by one unit on each side before mapping, so the overhang zooms with the row: 40 by 20
    // becomes 42 by 22 at zoom 1.
    setGeometry(ansicht_.abbilden(zeilenRechteck(*zeile_).adjusted(-k, -k, k, k)));
    raise();
    show();
    update();
}

void TZielMarke::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const int kante = kantenBreite(zielmarkeKantenBreite, ansicht_.faktor);
    const int band = kantenBreite(zielmarkeBandBreite, ansicht_.faktor);
    // The edge colour goes first, over the full width, and the band then covers its middle. With
    // widths 1 and 2 the frame is 4 wide: one black, two amber, one black. In the reverse order
    // the black would hide the amber.
    bandZeichnen(p, rect(), kante + band + kante, zielmarkeKantenFarbe);
    bandZeichnen(p, rect().adjusted(kante, kante, -kante, -kante), band, zielmarkeBandFarbe);
}

} // namespace konzertina
