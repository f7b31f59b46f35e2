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
static_assert(balkenLabels[grundTonLabelIndex].halbtoene == 0, "the root's label comes last");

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

// How many markers of the note one picture shows, after its side: "links zwei".
QString anzahlAufDerSeite(int n) {
    static constexpr std::array<std::string_view, 6> woerter{"keiner", "eins", "zwei",
                                                             "drei",   "vier", "fünf"};
    return alsQString(woerter[static_cast<std::size_t>(std::min(n, int(woerter.size()) - 1))]);
}

// Where a note's buttons lie in one bellows direction: "Druck links zwei, rechts eins"; a side without one
// is left out, and a direction without any says so: "Druck keiner".
QString lageImBalg(TTon ton, TBalgrichtung balg) {
    QStringList seiten;
    for (TSeite seite : {TSeite::Links, TSeite::Rechts}) {
        int n = 0;
        for (const Marker& m : KnopfListe) {
            n += m.art == MarkerArt::Instrument && m.ton == ton && m.balg == balg && m.seite == seite;
        }
        if (n > 0) {
            seiten << (seite == TSeite::Links ? u"links "_s : u"rechts "_s) % anzahlAufDerSeite(n);
        }
    }
    const QString richtung = balg == TBalgrichtung::Druck ? u"Druck"_s : u"Zug"_s;
    return richtung % u' ' % (seiten.isEmpty() ? anzahlAufDerSeite(0) : seiten.join(u", "_s));
}

// Whether the instrument has a button for the note a row of the low octave stands for.
bool aufDemInstrument(int zeile) {
    return notenSpalte[static_cast<std::size_t>(zeile % anzahlGrundtoene)].ton.has_value();
}

// A chord tone by the row its label stands beside, and whether the instrument lacks it: "Quinte Dis fehlt".
QString akkordton(std::string_view rolle, int zeile) {
    return alsQString(rolle) % u' ' % zeilenTon(zeile) % (aufDemInstrument(zeile) ? QString() : u" fehlt"_s);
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

QString markerAnsage(int index, bool sehen) {
    const Marker& m = marker(index);
    if (m.art == MarkerArt::Spalte) {
        return zeilenNote(zeileNahe(m.pos.y)) % u", Spaltenmarker"_s;
    }
    const Knopf* k = knopfMit(m.name);
    const QString platz = (m.seite == TSeite::Links ? u"links"_s : u"rechts"_s) % u", "_s %
                          (m.balg == TBalgrichtung::Druck ? u"Druck"_s : u"Zug"_s) % u", "_s %
                          (k->spalte == TKnopfspalte::Links ? u"linke Reihe"_s : u"rechte Reihe"_s) %
                          u", "_s % platzName(k->reihe);
    // Dark, its note is the quiz's answer, which only the learner's question reveals.
    return sehen ? beschriftungAnsage(m.ton, m.tonText) % u", "_s % platz : platz;
}

QString quizAntwort(int index) {
    const Marker& m = marker(index);
    return beschriftungAnsage(m.ton, m.tonText);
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
           (n == 1 ? u" Knopf. "_s : u" Knöpfe. "_s) % lageImBalg(ton, TBalgrichtung::Druck) % u". "_s %
           lageImBalg(ton, TBalgrichtung::Zug);
}

// From the root up: the thirds, the fifth, the seventh, each by the note its label stands beside. Commas
// only: Orca's default punctuation level reads colons and semicolons out as words.
QString balkenZugAnsage(int oben) {
    QStringList teile;
    for (std::size_t i = balkenLabels.size(); i-- > 0;) {
        teile << akkordton(balkenLabelNamen[i], zeileNahe(oben + balkenLabels[i].oben));
    }
    return teile.join(u", "_s);
}

QString grenzAnsage(TSchritt schritt) {
    return schritt == TSchritt::Hoeher ? u"Grundton H ist der höchste"_s : u"Grundton C ist der tiefste"_s;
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
