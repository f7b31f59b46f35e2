// SPDX-License-Identifier: GPL-3.0-or-later

#include "zugaenglichkeit.h"

#include "KnopfNeu.h"
#include "akkordbalken.h"
#include "ansage.h"
#include "balken.h"
#include "form1.h"
#include "knopfkarte.h"
#include "knopfliste.h"
#include "notenspalte.h"
#include "texte.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <array>
#include <optional>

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

std::optional<int> markerMitNamen(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return markerIndex(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

Mithoerer& mithoerer() {
    static Mithoerer m;
    return m;
}

// ---- The interfaces ----------------------------------------------------------------------------------

// An interface whose name is computed when it is read, and with `angehakt` one that can be checked,
// whose state is computed so too.
class TZugang : public QAccessibleWidget {
public:
    TZugang(QWidget* w, QAccessible::Role rolle, std::function<QString()> name,
            std::function<bool()> angehakt = {})
        : QAccessibleWidget(w, rolle), name_(std::move(name)), angehakt_(std::move(angehakt)) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return name_();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (angehakt_) {
            s.checkable = true;
            s.checked = angehakt_();
        }
        return s;
    }

private:
    std::function<QString()> name_;
    std::function<bool()> angehakt_;
};

// A marker reads like a check box that the user cannot tick: lit is checked. It is named by its name,
// which it gets only after it is built.
class TMarkerZugang final : public TZugang {
public:
    explicit TMarkerZugang(TKnopfNeu* knopf)
        : TZugang(
              knopf, QAccessible::CheckBox,
              [knopf] {
                  const auto index = markerMitNamen(knopf->objectName());
                  return index ? markerAnsage(*index) : QString();
              },
              [knopf] { return knopf->sehen(); }) {}

    // The tooltip of a dark marker is its label, which the name already says.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Description ? QString() : TZugang::text(t);
    }
};

// A note key: a check box, checked while its note is on. Qt 6.4 gives no role that its AT-SPI bridge
// presents as a toggle button, and Orca presents a push button without its checked state; a check box it
// presents with its state on focus and on every change.
class TTasteZugang final : public TZugang {
public:
    explicit TTasteZugang(TZeilenTaste* knopf)
        : TZugang(
              knopf, QAccessible::CheckBox, [knopf] { return zeilenAnsage(knopf->zeile()); },
              [knopf] {
                  const auto* form = qobject_cast<const TForm1*>(knopf->window());
                  return form &&
                         tonAn(form->zustand(), *notenSpalte[static_cast<std::size_t>(knopf->zeile())].ton);
              }),
          knopf_(knopf) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& aktion) override {
        if (aktion == pressAction()) {
            knopf_->click();
        } else {
            QAccessibleWidget::doAction(aktion);
        }
    }

private:
    TZeilenTaste* knopf_;
};

// Asked before Qt's own factory, for every class of an object from the most derived up.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType()) {
        return nullptr;
    }
    auto* w = static_cast<QWidget*>(objekt);
    if (klasse == "konzertina::TKnopfNeu"_L1) {
        return new TMarkerZugang(static_cast<TKnopfNeu*>(w));
    }
    if (klasse == "konzertina::TZeilenTaste"_L1) {
        return new TTasteZugang(static_cast<TZeilenTaste*>(w));
    }
    if (klasse == "konzertina::TZeilenFeld"_L1) {
        const int zeile = static_cast<TZeilenFeld*>(w)->zeile();
        return new TZugang(w, QAccessible::StaticText, [zeile] { return zeilenAnsage(zeile); });
    }
    if (klasse == "konzertina::TBalken"_L1) {
        auto* balken = static_cast<TBalken*>(w);
        return new TZugang(w, QAccessible::Grouping, [balken] { return balkenAnsage(balken->oben()); });
    }
    if (klasse == "konzertina::TBalkenLabel"_L1) {
        auto* label = static_cast<TBalkenLabel*>(w);
        return new TZugang(w, QAccessible::StaticText, [label] {
            const auto* balken = qobject_cast<const TBalken*>(label->parentWidget());
            return balkenLabelAnsage(label->label(), balken ? balken->oben() : balkenStartOben);
        });
    }
    if (klasse == "konzertina::TAnsage"_L1) {
        return new TZugang(w, QAccessible::StatusBar, [] { return QString(); });
    }
    if (klasse == "konzertina::TAnsageMeldung"_L1) {
        return new TZugang(w, QAccessible::Notification, [] { return QString(); });
    }
    if (klasse == "konzertina::TZoomFenster"_L1) {
        // A top-level window, read as a frame with its title; a scroll area would be a mere filler.
        return new QAccessibleWidget(w, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

TZeilenTaste::TZeilenTaste(int zeile, QWidget* parent)
    : QPushButton(alsQString(daten(*notenSpalte[static_cast<std::size_t>(zeile)].ton).beschriftung), parent),
      zeile_(zeile) {}

TZeilenFeld::TZeilenFeld(int zeile, QWidget* parent) : QLabel(parent), zeile_(zeile) {}

TBalkenLabel::TBalkenLabel(std::size_t label, QWidget* parent)
    : QLabel(alsQString(balkenLabels[label].text), parent), label_(label) {}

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

bool tonAn(const Zustand& zustand, TTon ton) {
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        if (marker(i).ton == ton) {
            return zustand.istSichtbar(i);
        }
    }
    return false;
}

void zugaenglichkeitEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

bool meldungenAn() {
    return mithoerer() || QAccessible::isActive();
}

void melden(QAccessibleEvent& ereignis) {
    if (const Mithoerer& m = mithoerer()) {
        m(ereignis);
    }
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&ereignis);
    }
}

void mithoererSetzen(Mithoerer m) {
    mithoerer() = std::move(m);
}

void angehaktMelden(QObject* objekt) {
    if (!meldungenAn()) {
        return;
    }
    QAccessible::State geaendert;
    geaendert.checked = true;
    QAccessibleStateChangeEvent ereignis(objekt, geaendert);
    melden(ereignis);
}

} // namespace konzertina
