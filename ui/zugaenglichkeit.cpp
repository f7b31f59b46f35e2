// SPDX-License-Identifier: GPL-3.0-or-later

#include "zugaenglichkeit.h"

#include "KnopfNeu.h"
#include "Unit1.h"
#include "akkordbalken.h"
#include "balken.h"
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

QString oktavName(Oktave oktave) {
    return oktave == Oktave::Tief ? u"untere Oktave"_s : u"obere Oktave"_s;
}

// A row by the chromatic name of its note: "A, untere Oktave".
QString zeilenNote(int zeile) {
    return grundtonName(grundtonAusHalbton(zeile % anzahlGrundtoene)) % u", "_s %
           oktavName(oktaveDerZeile(zeile));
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

// A note key: a button that says its octave and whether its note is on.
class TTasteZugang final : public TZugang {
public:
    explicit TTasteZugang(TZeilenTaste* knopf)
        : TZugang(
              knopf, QAccessible::Button, [knopf] { return zeilenAnsage(knopf->zeile()); },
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

QString markerAnsage(int index) {
    const Marker& m = marker(index);
    if (m.art == MarkerArt::Spalte) {
        return u"Spaltenmarker "_s % alsQString(m.tonText) % u", "_s %
               oktavName(oktaveDerZeile(zeileNahe(m.pos.y)));
    }
    const Knopf* k = knopfMit(m.name);
    return alsQString(m.tonText) % u", "_s % (m.seite == TSeite::Links ? u"links"_s : u"rechts"_s) % u", "_s %
           (m.balg == TBalgrichtung::Druck ? u"Druck"_s : u"Zug"_s) % u", "_s %
           (k->spalte == TKnopfspalte::Links ? u"linke Reihe"_s : u"rechte Reihe"_s) % u", "_s %
           QString::number(k->reihe) % u". Knopf von oben"_s;
}

QString zeilenAnsage(int zeile) {
    const Zeile& z = notenSpalte[static_cast<std::size_t>(zeile)];
    if (z.ton) {
        return alsQString(daten(*z.ton).beschriftung) % u", "_s % oktavName(oktaveDerZeile(zeile));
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
    const BalkenLabel& l = balkenLabels[label];
    return alsQString(l.text) % u", neben "_s % zeilenNote(zeileNahe(oben + l.oben));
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
