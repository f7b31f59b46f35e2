// SPDX-License-Identifier: GPL-3.0-or-later

#include "zugangsfabrik.h"

#include "KnopfNeu.h"
#include "akkordbalken.h"
#include "ansage.h"
#include "ansagemeldung.h"
#include "ansagetexte.h"
#include "balken.h"
#include "balkenlabel.h"
#include "notenspalte.h"
#include "zeilenfeld.h"
#include "zeilentaste.h"
#include "zoomfenster.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <functional>

namespace konzertina {

namespace {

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

// A marker reads like a check box that the user cannot tick: lit is checked. It is named by its index and
// its state. An instrument marker takes the focus from the keyboard only, by F6, and says so.
class TMarkerZugang final : public TZugang {
public:
    explicit TMarkerZugang(TKnopfNeu* knopf)
        : TZugang(
              knopf, QAccessible::CheckBox, [knopf] { return markerAnsage(knopf->index(), knopf->sehen()); },
              [knopf] { return knopf->sehen(); }),
          knopf_(knopf) {}

    // The tooltip of a dark marker is the quiz's answer, which the learner asks for with space.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Description ? QString() : TZugang::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = TZugang::state();
        s.focusable = s.focusable || !knopf_->hinweis().isEmpty();
        return s;
    }

private:
    TKnopfNeu* knopf_;
};

// The rows of the low octave take the root label: a screen reader offers that as an action of the row.
QString alsGrundtonSetzen() {
    return QStringLiteral("als Grundton setzen");
}

bool nimmtGrundton(int zeile) {
    return grundtonBeimAblegen(zeile).has_value();
}

// A note key: a check box, checked while its note is on. Qt 6.4 gives no role that its AT-SPI bridge
// presents as a toggle button, and Orca presents a push button without its checked state; a check box it
// presents with its state on focus and on every change.
class TTasteZugang final : public TZugang {
public:
    explicit TTasteZugang(TZeilenTaste* knopf)
        : TZugang(
              knopf, QAccessible::CheckBox, [knopf] { return zeilenAnsage(knopf->zeile()); },
              [knopf] { return knopf->an(); }),
          knopf_(knopf) {}

    QStringList actionNames() const override {
        QStringList namen{pressAction()};
        if (nimmtGrundton(knopf_->zeile())) {
            namen << alsGrundtonSetzen();
        }
        return namen + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& aktion) override {
        if (aktion == pressAction()) {
            knopf_->click();
        } else if (aktion == alsGrundtonSetzen() && nimmtGrundton(knopf_->zeile())) {
            Q_EMIT knopf_->alsGrundtonGewaehlt(knopf_->zeile());
        } else {
            QAccessibleWidget::doAction(aktion);
        }
    }

private:
    TZeilenTaste* knopf_;
};

// A blank panel of the column: its row's note as text, and in the low octave the root action.
class TFeldZugang final : public TZugang {
public:
    explicit TFeldZugang(TZeilenFeld* feld)
        : TZugang(feld, QAccessible::StaticText, [feld] { return zeilenAnsage(feld->zeile()); }),
          feld_(feld) {}

    QStringList actionNames() const override {
        return nimmtGrundton(feld_->zeile()) ? QStringList{alsGrundtonSetzen()} : QStringList{};
    }

    void doAction(const QString& aktion) override {
        if (aktion == alsGrundtonSetzen() && nimmtGrundton(feld_->zeile())) {
            Q_EMIT feld_->alsGrundtonGewaehlt(feld_->zeile());
        }
    }

private:
    TZeilenFeld* feld_;
};

// Asked before Qt's own factory, for every class of an object from the most derived up; the first call
// already answers. Matched by type, so that a renamed class cannot lose its interface; nothing derives
// from the classes before the windows' base, which comes last.
QAccessibleInterface* fabrik(const QString& /*klasse*/, QObject* objekt) {
    if (auto* knopf = qobject_cast<TKnopfNeu*>(objekt)) {
        return new TMarkerZugang(knopf);
    }
    if (auto* taste = qobject_cast<TZeilenTaste*>(objekt)) {
        return new TTasteZugang(taste);
    }
    if (auto* feld = qobject_cast<TZeilenFeld*>(objekt)) {
        return new TFeldZugang(feld);
    }
    if (auto* balken = qobject_cast<TBalken*>(objekt)) {
        return new TZugang(balken, QAccessible::Grouping, [balken] { return balkenAnsage(balken->oben()); });
    }
    if (auto* label = qobject_cast<TBalkenLabel*>(objekt)) {
        return new TZugang(label, QAccessible::StaticText, [label] {
            const auto* balken = qobject_cast<const TBalken*>(label->parentWidget());
            return balkenLabelAnsage(label->label(), balken ? balken->oben() : balkenStartOben);
        });
    }
    if (auto* ansage = qobject_cast<TAnsage*>(objekt)) {
        return new TZugang(ansage, QAccessible::StatusBar, [] { return QString(); });
    }
    if (auto* meldung = qobject_cast<TAnsageMeldung*>(objekt)) {
        return new TZugang(meldung, QAccessible::Notification, [] { return QString(); });
    }
    if (auto* fenster = qobject_cast<TZoomFenster*>(objekt)) {
        // A top-level window, read as a frame with its title; a scroll area would be a mere filler.
        return new QAccessibleWidget(fenster, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void zugaenglichkeitEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

} // namespace konzertina
