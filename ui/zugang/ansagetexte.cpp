// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansagetexte.h"

#include "akkordbalken.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "notenspalte.h"
#include "operationen.h"
#include "texte.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array<std::string_view, anzahlGrundtoene> grundtonNamen{
    "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "H",
};

// The bar's labels as they are spoken, in balkenLabels order: "Sept.(-)" is the minor seventh, and the
// hyphens of the thirds would be read out.
constexpr std::array<std::string_view, balkenLabels.size()> balkenLabelNamen{
    "kleine Septime", "Quinte", "Durterz", "Mollterz", "Grundton",
};

// Counts in words: speech reads figures well, but the words keep the names free of digits.
constexpr std::array<std::string_view, 11> zahlWoerter{
    "kein", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn",
};

QString oktavName(Oktave oktave) {
    return oktave == Oktave::Tief ? u"untere Oktave"_s : u"obere Oktave"_s;
}

// A row by the chromatic name of its note: "A, untere Oktave".
QString zeilenNote(int zeile) {
    return grundtonName(grundtonAusHalbton(zeile % anzahlGrundtoene)) % u", "_s %
           oktavName(oktaveDerZeile(zeile));
}

// The note a row stands for, without its octave.
QString zeilenTon(int zeile) {
    return grundtonName(grundtonAusHalbton(zeile % anzahlGrundtoene));
}

// A button's place in its row of five, in words: digits with a full stop are read as cardinals.
QString platzName(int reihe) {
    static constexpr std::array<std::string_view, 5> plaetze{
        "oberster Knopf",          "zweiter Knopf von oben", "mittlerer Knopf",
        "zweiter Knopf von unten", "unterster Knopf",
    };
    return alsQString(plaetze[static_cast<std::size_t>(std::clamp(reihe, 1, 5) - 1)]);
}

const Knopf* knopfMit(std::string_view name) {
    for (const Knopf& k : knopfKarte) {
        if (k.druck.name == name || k.zug.name == name) {
            return &k;
        }
    }
    return nullptr;
}

} // namespace

QString grundtonName(TGrundton grundton) {
    return alsQString(grundtonNamen[static_cast<std::size_t>(halbton(grundton))]);
}

QString beschriftungAnsage(TTon ton, std::string_view beschriftung) {
    const auto vorne = beschriftung.find_first_not_of('\'');
    const auto hinten = beschriftung.size() - 1 - beschriftung.find_last_not_of('\'');
    QString oktave = u"mittleres "_s;
    if (vorne >= 2) {
        oktave = u"ganz tiefes "_s;
    } else if (vorne == 1) {
        oktave = u"tiefes "_s;
    } else if (hinten >= 1) {
        oktave = u"hohes "_s;
    }
    return oktave % alsQString(daten(ton).name);
}

QString markerAnsage(int index) {
    const Marker& m = marker(index);
    if (m.art == MarkerArt::Spalte) {
        return zeilenNote(zeileNahe(m.pos.y)) % u", Spaltenmarker"_s;
    }
    const Knopf* k = knopfMit(m.name);
    return beschriftungAnsage(m.ton, m.tonText) % u", "_s %
           (m.seite == TSeite::Links ? u"links"_s : u"rechts"_s) % u", "_s %
           (m.balg == TBalgrichtung::Druck ? u"Druck"_s : u"Zug"_s) % u", "_s %
           (k->spalte == TKnopfspalte::Links ? u"linke Reihe"_s : u"rechte Reihe"_s) % u", "_s %
           platzName(k->reihe);
}

QString zeilenAnsage(int zeile) {
    if (notenSpalte[static_cast<std::size_t>(zeile)].ton) {
        return zeilenNote(zeile);
    }
    return zeilenNote(zeile) % u", keine Taste"_s;
}

TGrundton grundtonBeimBalken(int oben) {
    return grundtonAusHalbton(std::min(zeileNahe(oben + grundZeileImBalken), anzahlGrundtoene - 1));
}

QString balkenAnsage(int oben) {
    return alsQString(balkenHinweis) % u", Grundton "_s % grundtonName(grundtonBeimBalken(oben));
}

// The root label stands two pixels above its row, the others level with theirs.
QString balkenLabelAnsage(std::size_t label, int oben) {
    return alsQString(balkenLabelNamen[label]) % u", neben "_s %
           zeilenNote(zeileNahe(oben + balkenLabels[label].oben));
}

int knoepfeMit(TTon ton) {
    return static_cast<int>(std::count_if(knopfKarte.begin(), knopfKarte.end(), [ton](const Knopf& k) {
        return k.druck.ton == ton || k.zug.ton == ton;
    }));
}

QString tonAnsage(TTon ton, bool an) {
    const QString name = alsQString(daten(ton).name);
    if (!an) {
        return name % u" aus"_s;
    }
    const int n = knoepfeMit(ton);
    return name % u" an, "_s % alsQString(zahlWoerter[static_cast<std::size_t>(n)]) %
           (n == 1 ? u" Knopf"_s : u" Knöpfe"_s);
}

// From the root up: the thirds, the fifth, the seventh, each by the note its label stands beside.
QString balkenZugAnsage(int oben) {
    QString ansage = u"Grundton "_s % grundtonName(grundtonBeimBalken(oben));
    for (std::size_t i = grundTonLabelIndex; i-- > 0;) {
        ansage += (i + 1 == grundTonLabelIndex ? u": "_s : u", "_s) % alsQString(balkenLabelNamen[i]) % u' ' %
                  zeilenTon(zeileNahe(oben + balkenLabels[i].oben));
    }
    return ansage;
}

QString loeschAnsage() {
    return u"alle Töne aus"_s;
}

QString aenderungsAnsage(const Zustand& vorher, const Zustand& nachher) {
    QStringList teile;
    for (TTon ton : alleToene) {
        const bool an = tonAn(nachher, ton);
        if (an != tonAn(vorher, ton)) {
            teile << tonAnsage(ton, an);
        }
    }
    if (nachher.balkenOben != vorher.balkenOben) {
        teile << balkenZugAnsage(nachher.balkenOben);
    }
    return teile.join(u". "_s);
}

} // namespace konzertina
