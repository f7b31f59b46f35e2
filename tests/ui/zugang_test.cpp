// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the windows, through Qt's own accessibility interfaces: the names, roles and
// states of every marker, key and panel and of the chord bar, the changes announced for a switch, a clear
// and a bar move, and the focus ring as the screen shows it at zoom 1 and 2.

#include "KnopfNeu.h"
#include "akkordbalken.h"
#include "anordnung.h"
#include "ansage.h"
#include "ansagetexte.h"
#include "ansicht.h"
#include "balken.h"
#include "fokusring.h"
#include "form1.h"
#include "form2.h"
#include "hilfen.h"
#include "meldungen.h"
#include "texte.h"

#include <QAccessible>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

using namespace konzertina;
using namespace Qt::StringLiterals;

namespace {

struct MarkerZeile {
    const char* name;
    QString note;   // for the instrument's, said only while lit: dark, it is the quiz's answer
    QString platz;  // what names it always
    QString tippen; // what lights it, typed from the start
};

// Every marker: the instrument's by the button map, the column's with what puts the bar beside them.
const MarkerZeile markerTabelle[] = {
    {"G2_Knopf", u"tiefes G"_s, u"links, Druck, linke Reihe, oberster Knopf"_s, u"g"_s},
    {"A1_Knopf", u"tiefes A"_s, u"links, Zug, linke Reihe, oberster Knopf"_s, u"a"_s},
    {"E1_Knopf", u"tiefes E"_s, u"links, Druck, linke Reihe, zweiter Knopf von oben"_s, u"e"_s},
    {"F1_Knopf", u"tiefes F"_s, u"links, Zug, linke Reihe, zweiter Knopf von oben"_s, u"f"_s},
    {"C2_Knopf", u"tiefes C"_s, u"links, Druck, linke Reihe, mittlerer Knopf"_s, u"c"_s},
    {"D4_Knopf", u"tiefes D"_s, u"links, Zug, linke Reihe, mittlerer Knopf"_s, u"d"_s},
    {"G1_Knopf", u"ganz tiefes G"_s, u"links, Druck, linke Reihe, zweiter Knopf von unten"_s, u"g"_s},
    {"H4_Knopf", u"ganz tiefes H"_s, u"links, Zug, linke Reihe, zweiter Knopf von unten"_s, u"h"_s},
    {"C1_Knopf", u"ganz tiefes C"_s, u"links, Druck, linke Reihe, unterster Knopf"_s, u"c"_s},
    {"G8_Knopf", u"ganz tiefes G"_s, u"links, Zug, linke Reihe, unterster Knopf"_s, u"g"_s},
    {"D2_Knopf", u"mittleres D"_s, u"links, Druck, rechte Reihe, oberster Knopf"_s, u"d"_s},
    {"E4_Knopf", u"mittleres E"_s, u"links, Zug, rechte Reihe, oberster Knopf"_s, u"e"_s},
    {"H1_Knopf", u"tiefes H"_s, u"links, Druck, rechte Reihe, zweiter Knopf von oben"_s, u"h"_s},
    {"C5_Knopf", u"mittleres C"_s, u"links, Zug, rechte Reihe, zweiter Knopf von oben"_s, u"c"_s},
    {"G5_Knopf", u"tiefes G"_s, u"links, Druck, rechte Reihe, mittlerer Knopf"_s, u"g"_s},
    {"A2_Knopf", u"tiefes A"_s, u"links, Zug, rechte Reihe, mittlerer Knopf"_s, u"a"_s},
    {"D1_Knopf", u"tiefes D"_s, u"links, Druck, rechte Reihe, zweiter Knopf von unten"_s, u"d"_s},
    {"Fis1_Knopf", u"tiefes Fis"_s, u"links, Zug, rechte Reihe, zweiter Knopf von unten"_s, u"#"_s},
    {"G4_Knopf", u"ganz tiefes G"_s, u"links, Druck, rechte Reihe, unterster Knopf"_s, u"g"_s},
    {"D6_Knopf", u"tiefes D"_s, u"links, Zug, rechte Reihe, unterster Knopf"_s, u"d"_s},
    {"G6_Knopf", u"mittleres G"_s, u"rechts, Druck, linke Reihe, oberster Knopf"_s, u"g"_s},
    {"Fis2_Knopf", u"mittleres Fis"_s, u"rechts, Zug, linke Reihe, oberster Knopf"_s, u"#"_s},
    {"H2_Knopf", u"mittleres H"_s, u"rechts, Druck, linke Reihe, zweiter Knopf von oben"_s, u"h"_s},
    {"A4_Knopf", u"mittleres A"_s, u"rechts, Zug, linke Reihe, zweiter Knopf von oben"_s, u"a"_s},
    {"D3_Knopf", u"hohes D"_s, u"rechts, Druck, linke Reihe, mittlerer Knopf"_s, u"d"_s},
    {"C6_Knopf", u"hohes C"_s, u"rechts, Zug, linke Reihe, mittlerer Knopf"_s, u"c"_s},
    {"G7_Knopf", u"hohes G"_s, u"rechts, Druck, linke Reihe, zweiter Knopf von unten"_s, u"g"_s},
    {"E5_Knopf", u"hohes E"_s, u"rechts, Zug, linke Reihe, zweiter Knopf von unten"_s, u"e"_s},
    {"H3_Knopf", u"hohes H"_s, u"rechts, Druck, linke Reihe, unterster Knopf"_s, u"h"_s},
    {"Fis3_Knopf", u"hohes Fis"_s, u"rechts, Zug, linke Reihe, unterster Knopf"_s, u"#"_s},
    {"C3_Knopf", u"mittleres C"_s, u"rechts, Druck, rechte Reihe, oberster Knopf"_s, u"c"_s},
    {"H5_Knopf", u"tiefes H"_s, u"rechts, Zug, rechte Reihe, oberster Knopf"_s, u"h"_s},
    {"E2_Knopf", u"mittleres E"_s, u"rechts, Druck, rechte Reihe, zweiter Knopf von oben"_s, u"e"_s},
    {"D5_Knopf", u"mittleres D"_s, u"rechts, Zug, rechte Reihe, zweiter Knopf von oben"_s, u"d"_s},
    {"G3_Knopf", u"mittleres G"_s, u"rechts, Druck, rechte Reihe, mittlerer Knopf"_s, u"g"_s},
    {"F2_Knopf", u"mittleres F"_s, u"rechts, Zug, rechte Reihe, mittlerer Knopf"_s, u"f"_s},
    {"C4_Knopf", u"hohes C"_s, u"rechts, Druck, rechte Reihe, zweiter Knopf von unten"_s, u"c"_s},
    {"A3_Knopf", u"mittleres A"_s, u"rechts, Zug, rechte Reihe, zweiter Knopf von unten"_s, u"a"_s},
    {"E3_Knopf", u"hohes E"_s, u"rechts, Druck, rechte Reihe, unterster Knopf"_s, u"e"_s},
    {"H6_Knopf", u"mittleres H"_s, u"rechts, Zug, rechte Reihe, unterster Knopf"_s, u"h"_s},
    {"C_KnopfN", {}, u"C, untere Oktave, Spaltenmarker"_s, u"Cc"_s},
    {"C_KnopfH", {}, u"C, obere Oktave, Spaltenmarker"_s, u"c"_s},
    {"D_KnopfN", {}, u"D, untere Oktave, Spaltenmarker"_s, u"Cd"_s},
    {"D_KnopfH", {}, u"D, obere Oktave, Spaltenmarker"_s, u"d"_s},
    {"E_KnopfN", {}, u"E, untere Oktave, Spaltenmarker"_s, u"e"_s},
    {"E_KnopfH", {}, u"E, obere Oktave, Spaltenmarker"_s, u"He"_s},
    {"F_KnopfN", {}, u"F, untere Oktave, Spaltenmarker"_s, u"f"_s},
    {"F_KnopfH", {}, u"F, obere Oktave, Spaltenmarker"_s, u"Hf"_s},
    {"Fis_KnopfN", {}, u"Fis, untere Oktave, Spaltenmarker"_s, u"#"_s},
    {"Fis_KnopfH", {}, u"Fis, obere Oktave, Spaltenmarker"_s, u"H#"_s},
    {"G_KnopfN", {}, u"G, untere Oktave, Spaltenmarker"_s, u"g"_s},
    {"G_KnopfH", {}, u"G, obere Oktave, Spaltenmarker"_s, u"Hg"_s},
    {"A_KnopfN", {}, u"A, untere Oktave, Spaltenmarker"_s, u"a"_s},
    {"A_KnopfH", {}, u"A, obere Oktave, Spaltenmarker"_s, u"Ha"_s},
    {"H_KnopfN", {}, u"H, untere Oktave, Spaltenmarker"_s, u"h"_s},
};

// WCAG's relative luminance and contrast ratio.
double leuchtdichte(QColor farbe) {
    auto linear = [](double k) { return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) + 0.0722 * linear(farbe.blueF());
}

double kontrast(QColor a, QColor b) {
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString zustandText(const QAccessibleInterface& i) {
    const QAccessible::State s = i.state();
    return QString::fromLatin1(s.checkable ? "ankreuzbar" : "-") + u' ' +
           QString::fromLatin1(s.checked ? "angekreuzt" : "leer");
}

} // namespace

Q_DECLARE_METATYPE(konzertina::TGrundton)

class ZugangTest : public konzertina::test::Hauptfenster {
    Q_OBJECT

    // What was announced, one line an event: "<object> Name", "<object> angekreuzt" or "<object> gezeigt".
    QStringList gehoert_;

    QAccessibleInterface* zugang(const QString& name) const {
        QWidget* w = kind(name);
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    void tippen(const QString& text) {
        for (QChar c : text) {
            QTest::keyClick(form->windowHandle(), c.toLatin1());
        }
    }
    void hoeren() {
        gehoert_.clear();
        mithoererSetzen([this](const QAccessibleEvent& e) {
            QString was;
            if (e.type() == QAccessible::NameChanged) {
                was = u"Name"_s;
            } else if (e.type() == QAccessible::StateChanged &&
                       static_cast<const QAccessibleStateChangeEvent&>(e).changedStates().checked) {
                was = u"angekreuzt"_s;
            } else if (e.type() == QAccessible::ObjectShow) {
                was = u"gezeigt"_s;
            } else {
                was = u"anderes"_s;
            }
            gehoert_ << e.object()->objectName() + u' ' + was;
        });
    }
    QStringList gehoert() const {
        QStringList g = gehoert_;
        g.sort();
        return g;
    }

private Q_SLOTS:
    void init() { oeffnen(); }
    void cleanup() {
        mithoererSetzen({});
        schliessen();
    }

    void fenster() {
        const std::pair<QWidget*, QString> fenster[] = {{form.get(), u"Töne auf der Deutschen Konzertina"_s},
                                                        {hilfe.get(), u"Gebrauchsanleitung"_s}};
        for (const auto& [w, titel] : fenster) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            QVERIFY(i);
            QCOMPARE(i->role(), QAccessible::Window);
            QCOMPARE(i->text(QAccessible::Name), titel);
        }
    }

    void marker_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("platz");
        QTest::addColumn<QString>("getippt");
        for (const MarkerZeile& z : markerTabelle) {
            QTest::newRow(z.name) << QString::fromLatin1(z.name) << z.note << z.platz << z.tippen;
        }
    }
    // Named, a check box, and checked exactly while lit. Dark, an instrument marker is named by its place
    // alone, so that nothing reads out the quiz's answer; lit, by its note first. Every change of its name
    // is reported.
    void marker() {
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(QString, platz);
        QFETCH(QString, getippt);
        QAccessibleInterface* i = zugang(name);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::CheckBox);
        QCOMPARE(i->text(QAccessible::Name), platz);
        QCOMPARE(zustandText(*i), u"ankreuzbar leer"_s);
        hoeren();
        tippen(getippt);
        QVERIFY(kind<TKnopfNeu>(name)->sehen());
        QCOMPARE(zustandText(*i), u"ankreuzbar angekreuzt"_s);
        QCOMPARE(i->text(QAccessible::Name), note.isEmpty() ? platz : note + u", "_s + platz);
        QCOMPARE(gehoert_.contains(name + u" Name"_s), !note.isEmpty());
        ResetButtonKlick();
        QCOMPARE(zustandText(*i), u"ankreuzbar leer"_s);
        QCOMPARE(i->text(QAccessible::Name), platz);
    }

    void alleMarkerBenannt() {
        QStringList namen;
        const auto marker = form->findChildren<TKnopfNeu*>();
        for (TKnopfNeu* m : marker) {
            namen << QAccessible::queryAccessibleInterface(m)->text(QAccessible::Name);
        }
        QCOMPARE(marker.size(), qsizetype(std::size(markerTabelle)));
        namen.removeDuplicates();
        QCOMPARE(namen.size(), marker.size());
    }

    void zeilen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ansage");
        QTest::addColumn<QAccessible::Role>("rolle");
        QTest::addColumn<QString>("getippt"); // switches the note of a key
        // One line a semitone: the control in the lower and in the upper octave (the column ends at the
        // lower H), the note as the key says it, and the letter that switches it; no letter for a blank
        // panel.
        struct Halbton {
            const char* unten;
            const char* oben;
            const char* note;
            const char* getippt;
        };
        static constexpr Halbton halbtoene[] = {
            {"C1_Button", "C2Button", "C", "c"},    {"Cis_Panel", "Panel3", "Cis", ""},
            {"D1_Button1", "Button3", "D", "d"},    {"Dis_Panel", "Panel4", "Dis", ""},
            {"E1_Button", "Button4", "E", "e"},     {"F1_Button", "Button5", "F", "f"},
            {"Fis1_Button", "Button6", "Fis", "#"}, {"G1_Button", "G2_Button", "G", "g"},
            {"Panel1", "Panel5", "Gis", ""},        {"A_Button", "Button8", "A", "a"},
            {"Ais_Panel", "Panel6", "Ais", ""},     {"H1_Button", nullptr, "H", "h"},
        };
        for (const bool obere : {false, true}) {
            const QString oktave = obere ? u", obere Oktave"_s : u", untere Oktave"_s;
            for (const Halbton& h : halbtoene) {
                const char* name = obere ? h.oben : h.unten;
                if (!name) {
                    continue;
                }
                const QString getippt = QString::fromLatin1(h.getippt);
                const QString ansage = QString::fromLatin1(h.note) + oktave +
                                       (getippt.isEmpty() ? u", keine Taste"_s : QString());
                QTest::newRow(name) << QString::fromLatin1(name) << ansage
                                    << (getippt.isEmpty() ? QAccessible::StaticText : QAccessible::CheckBox)
                                    << getippt;
            }
        }
    }
    // A key says whether its note is on, from either octave's key or the keyboard; a blank panel has no
    // state.
    void zeilen() {
        QFETCH(QString, name);
        QFETCH(QString, ansage);
        QFETCH(QAccessible::Role, rolle);
        QFETCH(QString, getippt);
        QAccessibleInterface* i = zugang(name);
        QVERIFY(i);
        QCOMPARE(i->role(), rolle);
        QCOMPARE(i->text(QAccessible::Name), ansage);
        // A row of the low octave takes the root, from a screen reader too; the upper octave's do not.
        const auto* zeile = std::find_if(notenSpalte.begin(), notenSpalte.end(),
                                         [&name](const Zeile& z) { return alsQString(z.control) == name; });
        QVERIFY(zeile != notenSpalte.end());
        const int r = int(zeile - notenSpalte.begin());
        const QStringList aktionen =
            i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
        QCOMPARE(aktionen.contains(u"als Grundton setzen"_s), r < anzahlGrundtoene);
        if (r < anzahlGrundtoene) {
            i->actionInterface()->doAction(u"als Grundton setzen"_s);
            QCOMPARE(form->zustand().balkenOben, balkenOben(grundtonAusHalbton(r)));
        }
        if (getippt.isEmpty()) {
            QCOMPARE(zustandText(*i), u"- leer"_s);
            return;
        }
        QCOMPARE(zustandText(*i), u"ankreuzbar leer"_s);
        tippen(getippt);
        QCOMPARE(zustandText(*i), u"ankreuzbar angekreuzt"_s);
        // The press action switches the note like a click.
        QVERIFY(i->actionInterface());
        QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(zustandText(*i), u"ankreuzbar leer"_s);
    }

    void balken_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("ansagen"); // the bar, then its labels from the top
        // The root the bar is named after, then the row beside each label (Sept.(-), Quinte, Dur-Terz,
        // Moll-Terz, Grundton, named as spoken), with ' after a row of the upper octave.
        const auto fall = [](const char* tag, const QString& getippt, const char* grundton,
                             const std::array<QString, 5>& neben) {
            static constexpr std::array<const char*, 5> labels{"kleine Septime", "Quinte", "Durterz",
                                                               "Mollterz", "Grundton"};
            QStringList ansagen{u"Akkordbalken, Grundton "_s + QString::fromLatin1(grundton)};
            for (std::size_t k = 0; k < labels.size(); ++k) {
                const QString& zeile = neben[k];
                const bool oben = zeile.endsWith(u'\'');
                ansagen << QString::fromLatin1(labels[k]) + u", neben "_s + zeile.chopped(oben ? 1 : 0) +
                               (oben ? u", obere Oktave"_s : u", untere Oktave"_s);
            }
            QTest::newRow(tag) << getippt << ansagen;
        };
        fall("Start", {}, "Dis", {u"Cis'"_s, u"Ais"_s, u"G"_s, u"Fis"_s, u"Dis"_s});
        fall("C", u"C"_s, "C", {u"Ais"_s, u"G"_s, u"E"_s, u"Dis"_s, u"C"_s});
        fall("D", u"D"_s, "D", {u"C'"_s, u"A"_s, u"Fis"_s, u"F"_s, u"D"_s});
        fall("Fis", u"'"_s, "Fis", {u"E'"_s, u"Cis'"_s, u"Ais"_s, u"A"_s, u"Fis"_s});
        fall("H", u"H"_s, "H", {u"A'"_s, u"Fis'"_s, u"Dis'"_s, u"D'"_s, u"H"_s});
        fall("H, dann wieder C", u"HC"_s, "C", {u"Ais"_s, u"G"_s, u"E"_s, u"Dis"_s, u"C"_s});
    }
    // The bar and its labels name the rows they stand beside, wherever it has been moved.
    void balken() {
        QFETCH(QString, getippt);
        QFETCH(QStringList, ansagen);
        const QStringList namen{u"Balken"_s, u"Label6"_s, u"Label5"_s,
                                u"Label4"_s, u"Label3"_s, u"GrundTonLabel"_s};
        // Asked once before the move, as a screen reader that keeps the interfaces does.
        QList<QAccessibleInterface*> zugaenge;
        for (const QString& n : namen) {
            zugaenge << zugang(n);
            QVERIFY2(zugaenge.back(), qPrintable(n));
        }
        tippen(getippt);
        QStringList ist;
        for (QAccessibleInterface* i : zugaenge) {
            ist << i->text(QAccessible::Name);
        }
        QCOMPARE(ist, ansagen);
        QCOMPARE(zugaenge.front()->role(), QAccessible::Grouping);
        for (qsizetype k = 1; k < zugaenge.size(); ++k) {
            QCOMPARE(zugaenge[k]->role(), QAccessible::StaticText);
        }
    }

    void grundtoene_data() {
        QTest::addColumn<TGrundton>("grundton");
        QTest::addColumn<QString>("name");
        const std::pair<TGrundton, const char*> alle[] = {
            {TGrundton::C, "C"},     {TGrundton::Cis, "Cis"}, {TGrundton::D, "D"},
            {TGrundton::Dis, "Dis"}, {TGrundton::E, "E"},     {TGrundton::F, "F"},
            {TGrundton::Fis, "Fis"}, {TGrundton::G, "G"},     {TGrundton::Gis, "Gis"},
            {TGrundton::A, "A"},     {TGrundton::Ais, "Ais"}, {TGrundton::H, "H"},
        };
        for (const auto& [g, name] : alle) {
            QTest::newRow(name) << g << QString::fromLatin1(name);
        }
    }
    // Every root, also those that only a drop on a blank panel sets: the bar and its root label name it.
    void grundtoene() {
        QFETCH(TGrundton, grundton);
        QFETCH(QString, name);
        const int oben = balkenOben(grundton);
        QCOMPARE(balkenAnsage(oben), u"Akkordbalken, Grundton "_s + name);
        QCOMPARE(balkenLabelAnsage(grundTonLabelIndex, oben),
                 u"Grundton, neben "_s + name + u", untere Oktave"_s);
    }

    void meldungen_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("gehoert");
        const QStringList d{u"D1_Knopf"_s, u"D2_Knopf"_s, u"D3_Knopf"_s,
                            u"D4_Knopf"_s, u"D5_Knopf"_s, u"D6_Knopf"_s};
        // A marker of the instrument is renamed too: lit, it is named by its note.
        const auto angekreuzt = [](const QStringList& namen) {
            QStringList g;
            for (const QString& n : namen) {
                g << n + u" angekreuzt"_s;
                if (n.endsWith(u"_Knopf"_s)) {
                    g << n + u" Name"_s;
                }
            }
            g.sort();
            return g;
        };
        const QStringList dTasten{u"Button3"_s, u"D1_Button1"_s};
        // The text said, then the notification that says it shown.
        const QStringList gesagt{u"AnsageMeldung gezeigt"_s, u"AnsageText Name"_s};
        const auto mitAnsage = [&gesagt](QStringList g) {
            g += gesagt;
            g.sort();
            return g;
        };
        QTest::newRow("d schaltet ein")
            << QString() << u"d"_s << mitAnsage(angekreuzt(d + dTasten + QStringList{u"D_KnopfH"_s}));
        QTest::newRow("d schaltet aus")
            << u"d"_s << u"d"_s << mitAnsage(angekreuzt(d + dTasten + QStringList{u"D_KnopfH"_s}));
        QTest::newRow("l löscht d und f")
            << u"df"_s << u"l"_s
            << mitAnsage(angekreuzt(d + dTasten +
                                    QStringList{u"D_KnopfH"_s, u"F_KnopfN"_s, u"F1_Knopf"_s, u"F2_Knopf"_s,
                                                u"F1_Button"_s, u"Button5"_s}));
        QTest::newRow("l ohne Töne sagt es nur") << QString() << u"l"_s << mitAnsage({});
        QStringList bewegt{u"Balken Name"_s, u"Label6 Name"_s, u"Label5 Name"_s,
                           u"Label4 Name"_s, u"Label3 Name"_s, u"GrundTonLabel Name"_s};
        const QStringList mitD = mitAnsage(bewegt + angekreuzt({u"D_KnopfH"_s, u"D_KnopfN"_s}));
        QTest::newRow("D bewegt den Balken") << QString() << u"D"_s << mitAnsage(bewegt);
        QTest::newRow("D bewegt den Balken und d") << u"d"_s << u"D"_s << mitD;
        QTest::newRow("D, wo er schon steht") << u"D"_s << u"D"_s << QStringList();
    }
    // Exactly what changed is announced: each marker switched, each key whose note went on or off, and the
    // bar with its labels when it moves; and it is said once, through the hidden notification.
    void meldungen() {
        QFETCH(QString, vorher);
        QFETCH(QString, getippt);
        QFETCH(QStringList, gehoert);
        tippen(vorher);
        kind(u"BitBtn1"_s)->setFocus();
        hoeren();
        tippen(getippt);
        QCOMPARE(this->gehoert(), gehoert);
    }

    void ansagen_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>(
            "aktion"); // typed, or "Klick:" / "Leertaste:" a control, or "Ablegen:" the root label on a row
        QTest::addColumn<QString>("ansage");
        // A note switched on: where its buttons lie, by bellows direction and end.
        QTest::newRow("d")
            << QString() << u"d"_s
            << u"D an, sechs Knöpfe. Druck links zwei, rechts eins. Zug links zwei, rechts eins"_s;
        QTest::newRow("d, d") << u"d"_s << u"d"_s << u"D aus"_s;
        QTest::newRow("#") << QString() << u"#"_s
                           << u"Fis an, drei Knöpfe. Druck keiner. Zug links eins, rechts zwei"_s;
        QTest::newRow("f") << QString() << u"f"_s
                           << u"F an, zwei Knöpfe. Druck keiner. Zug links eins, rechts eins"_s;
        QTest::newRow("g") << QString() << u"g"_s
                           << u"G an, acht Knöpfe. Druck links vier, rechts drei. Zug links eins"_s;
        QTest::newRow("e")
            << QString() << u"e"_s
            << u"E an, fünf Knöpfe. Druck links eins, rechts zwei. Zug links eins, rechts eins"_s;
        QTest::newRow("l") << u"dg"_s << u"l"_s << u"alle Töne aus"_s;
        QTest::newRow("Löschen geklickt") << u"a"_s << u"Klick:ResetButton"_s << u"alle Töne aus"_s;
        QTest::newRow("Taste H geklickt")
            << QString() << u"Klick:H1_Button"_s
            << u"H an, sechs Knöpfe. Druck links eins, rechts zwei. Zug links eins, rechts zwei"_s;
        QTest::newRow("Leertaste auf der oberen A-Taste")
            << QString() << u"Leertaste:Button8"_s
            << u"A an, vier Knöpfe. Druck keiner. Zug links zwei, rechts zwei"_s;
        // A move of the bar: the chord tones, each the instrument lacks said to be missing.
        QTest::newRow("D") << QString() << u"D"_s
                           << u"Grundton D, Mollterz F, Durterz Fis, Quinte A, kleine Septime C"_s;
        QTest::newRow("'")
            << QString() << u"'"_s
            << u"Grundton Fis, Mollterz A, Durterz Ais fehlt, Quinte Cis fehlt, kleine Septime E"_s;
        QTest::newRow("C")
            << QString() << u"C"_s
            << u"Grundton C, Mollterz Dis fehlt, Durterz E, Quinte G, kleine Septime Ais fehlt"_s;
        QTest::newRow("H") << QString() << u"H"_s
                           << u"Grundton H, Mollterz D, Durterz Dis fehlt, Quinte Fis, kleine Septime A"_s;
        QTest::newRow("auf Gis abgelegt")
            << QString() << u"Ablegen:Panel1"_s
            << u"Grundton Gis fehlt, Mollterz H, Durterz C, Quinte Dis fehlt, kleine Septime Fis"_s;
        QTest::newRow("zurück auf C, ein Ton an")
            << u"Hc"_s << u"C"_s
            << u"Grundton C, Mollterz Dis fehlt, Durterz E, Quinte G, kleine Septime Ais fehlt"_s;
        // Ctrl+Up and Ctrl+Down, and a screen reader's action on a row, move the bar as a drop does.
        QTest::newRow("Strg+Hoch vom Start")
            << QString() << u"Strg:hoch"_s
            << u"Grundton E, Mollterz G, Durterz Gis fehlt, Quinte H, kleine Septime D"_s;
        QTest::newRow("Strg+Runter vom Start")
            << QString() << u"Strg:runter"_s
            << u"Grundton Dis fehlt, Mollterz Fis, Durterz G, Quinte Ais fehlt, kleine Septime Cis fehlt"_s;
        QTest::newRow("Strg+Hoch über H hinaus")
            << u"H"_s << u"Strg:hoch"_s << u"Grundton H ist der höchste"_s;
        QTest::newRow("Strg+Runter unter C") << u"C"_s << u"Strg:runter"_s << u"Grundton C ist der tiefste"_s;
        QTest::newRow("als Grundton gesetzt auf Gis")
            << QString() << u"Aktion:Panel1"_s
            << u"Grundton Gis fehlt, Mollterz H, Durterz C, Quinte Dis fehlt, kleine Septime Fis"_s;
        QTest::newRow("als Grundton gesetzt auf A")
            << QString() << u"Aktion:A_Button"_s
            << u"Grundton A, Mollterz C, Durterz Cis fehlt, Quinte E, kleine Septime G"_s;
    }
    // What is said aloud after a switch, a clear and a move of the bar, by key, click and drop; the focus
    // stays where it was.
    void ansagen() {
        QFETCH(QString, vorher);
        QFETCH(QString, aktion);
        QFETCH(QString, ansage);
        tippen(vorher);
        QWidget* beenden = kind(u"BitBtn1"_s);
        beenden->setFocus();
        hoeren();
        const QString ziel = aktion.section(u':', 1);
        if (aktion.startsWith(u"Klick:"_s)) {
            kind<QAbstractButton>(ziel)->click();
        } else if (aktion.startsWith(u"Leertaste:"_s)) {
            kind(ziel)->setFocus();
            QTest::keyClick(kind(ziel), Qt::Key_Space);
        } else if (aktion.startsWith(u"Strg:"_s)) {
            QTest::keyClick(form->windowHandle(), ziel == u"hoch"_s ? Qt::Key_Up : Qt::Key_Down,
                            Qt::ControlModifier);
            QVERIFY(beenden->hasFocus());
        } else if (aktion.startsWith(u"Aktion:"_s)) {
            QAccessibleInterface* zeile = zugang(ziel);
            QVERIFY(zeile && zeile->actionInterface());
            zeile->actionInterface()->doAction(u"als Grundton setzen"_s);
            QVERIFY(beenden->hasFocus());
        } else if (aktion.startsWith(u"Ablegen:"_s)) {
            QWidget* zeile = kind(ziel);
            QVERIFY(zeile);
            // The window at its own size shows only part of the content: each end scrolled into sight.
            QWidget* label = kind(u"GrundTonLabel"_s);
            form->ensureWidgetVisible(label);
            QTest::mousePress(label, Qt::LeftButton);
            form->ensureWidgetVisible(zeile);
            QTest::mouseMove(zeile);
            QTest::mouseRelease(zeile, Qt::LeftButton);
            QVERIFY(beenden->hasFocus());
        } else {
            tippen(aktion);
            QVERIFY(beenden->hasFocus());
        }
        auto* ansager = form->findChild<TAnsage*>();
        QVERIFY(ansager);
        QCOMPARE(ansager->text(), ansage);
        QCOMPARE(gehoert_.count(u"AnsageMeldung gezeigt"_s), 1);
        QVERIFY(!ansager->isVisible());
    }

    // Orca's default punctuation level drops apostrophes and full stops and reads "#" and brackets as words:
    // with only the letters left, every marker, key and panel of the column and every label of the bar still
    // reads differently, and none holds a digit or a sign that would be read out.
    void namenKlingenVerschieden() {
        QStringList namen;
        for (int i = 0; i < anzahlMarker; ++i) {
            namen << markerAnsage(i, false);
            if (konzertina::marker(i).art == MarkerArt::Instrument) {
                namen << markerAnsage(i, true);
            }
        }
        for (int r = 0; r < anzahlZeilen; ++r) {
            namen << zeilenAnsage(r);
        }
        for (std::size_t l = 0; l < balkenLabels.size(); ++l) {
            namen << balkenLabelAnsage(l, balkenStartOben);
        }
        QHash<QString, QString> gehoert;
        for (const QString& name : std::as_const(namen)) {
            QString buchstaben;
            for (QChar c : name) {
                QVERIFY2(c.isLetter() || c == u' ' || c == u',' || c == u'.', qPrintable(name + u": "_s + c));
                if (c.isLetter() || c == u' ') {
                    buchstaben += c.toLower();
                }
            }
            buchstaben = buchstaben.simplified();
            QVERIFY2(!gehoert.contains(buchstaben),
                     qPrintable(name + u" klingt wie "_s + gehoert.value(buchstaben)));
            gehoert.insert(buchstaben, name);
        }
        QCOMPARE(gehoert.size(), namen.size());
    }

    // F6 takes the focus into the instrument and back out. There the arrows go as the buttons lie, with
    // the round ring on the focused one and the window scrolled to it; space asks a dark button's note,
    // shown as its tooltip and said; letters reach the key map, and there are no mnemonics; F6 leads back
    // to the button the focus came from, and again to the marker last visited; Tab goes on from that button.
    void quiz() {
        QWidget* beenden = kind(u"BitBtn1"_s);
        QTRY_VERIFY(beenden->hasFocus());
        auto* ring = form->findChild<TFokusRing*>();
        auto* ansager = form->findChild<TAnsage*>();
        hoeren();
        const auto taste = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(form->windowHandle(), k, m);
        };
        const auto fokusAuf = [&](const QString& name) -> QByteArray {
            QWidget* w = kind(name);
            if (!w || !w->hasFocus()) {
                const QWidget* f = QApplication::focusWidget();
                return "the focus is on " + (f ? f->objectName().toLatin1() : QByteArray("nothing")) +
                       ", not on " + name.toLatin1();
            }
            if (ring->markiert() != w || !ring->isVisible()) {
                return "the ring does not mark " + name.toLatin1();
            }
            const QRect sichtbar = form->viewport()->rect();
            if (!sichtbar.contains(QRect(w->mapTo(form->viewport(), QPoint()), w->size()))) {
                return name.toLatin1() + " is scrolled out of sight";
            }
            return {};
        };

        taste(Qt::Key_F6);
        QCOMPARE(fokusAuf(u"G2_Knopf"_s), QByteArray());
        QAccessibleInterface* erster = zugang(u"G2_Knopf"_s);
        QVERIFY(erster->state().focusable && erster->state().focused);
        QCOMPARE(erster->text(QAccessible::Name), u"links, Druck, linke Reihe, oberster Knopf"_s);

        taste(Qt::Key_Space);
        QTRY_VERIFY(test::tooltipLabel());
        QCOMPARE(QToolTip::text(), u"'G"_s);
        const QPoint mitte = kind(u"G2_Knopf"_s)->mapToGlobal(kind(u"G2_Knopf"_s)->rect().center());
        QVERIFY(test::tooltipLabel()->geometry().intersects(QRect(mitte, mitte).adjusted(-64, -64, 64, 64)));
        QCOMPARE(ansager->text(), u"tiefes G"_s);
        // Lit, the button offers no tooltip: the answer goes with the light.
        tippen(u"g"_s);
        QTRY_VERIFY(!test::tooltipLabel());
        tippen(u"g"_s);

        // Up at the top stays; on along a row of pictures, down a column and into the pull picture.
        const std::pair<Qt::Key, const char*> weg[] = {
            {Qt::Key_Up, "G2_Knopf"},    {Qt::Key_Down, "E1_Knopf"},   {Qt::Key_Right, "H1_Knopf"},
            {Qt::Key_Right, "H2_Knopf"}, {Qt::Key_Down, "D3_Knopf"},   {Qt::Key_Down, "G7_Knopf"},
            {Qt::Key_Down, "H3_Knopf"},  {Qt::Key_Down, "Fis2_Knopf"}, {Qt::Key_Right, "H5_Knopf"},
            {Qt::Key_Right, "H5_Knopf"},
        };
        for (const auto& [k, name] : weg) {
            taste(k);
            QCOMPARE(fokusAuf(QString::fromLatin1(name)), QByteArray());
        }
        const int obenVorher = form->zustand().balkenOben;
        taste(Qt::Key_Up, Qt::ControlModifier);
        QVERIFY(form->zustand().balkenOben < obenVorher);
        tippen(u"hb"_s); // "b" presses no "&Beenden" here
        QVERIFY(form->isVisible());
        QCOMPARE(fokusAuf(u"H5_Knopf"_s), QByteArray());
        QVERIFY(kind<TKnopfNeu>(u"H5_Knopf"_s)->sehen());
        // Lit, the button is named by its note; space says it, and no tooltip comes up.
        QCOMPARE(zugang(u"H5_Knopf"_s)->text(QAccessible::Name),
                 u"tiefes H, rechts, Zug, rechte Reihe, oberster Knopf"_s);
        test::tooltipWeg();
        taste(Qt::Key_Space);
        QCOMPARE(ansager->text(), u"tiefes H"_s);
        QVERIFY(!test::tooltipLabel());

        taste(Qt::Key_F6);
        QCOMPARE(fokusAuf(u"BitBtn1"_s), QByteArray());
        taste(Qt::Key_F6);
        QCOMPARE(fokusAuf(u"H5_Knopf"_s), QByteArray());
        taste(Qt::Key_Tab);
        QCOMPARE(fokusAuf(u"C1_Button"_s), QByteArray());
        taste(Qt::Key_F6);
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokusAuf(u"BitBtn1"_s), QByteArray());
    }

    void quizRing_data() { zoomStufen(); }
    // Around a focused marker, lit or dark, the ring is round and lies outside the circle: across the
    // marker's middle, from outside inwards, a light band, then a dark one, then the lit circle's rim.
    void quizRing() {
        QFETCH(double, zoom);
        zoomen(zoom);
        tippen(u"g"_s);
        QTest::keyClick(form->windowHandle(), Qt::Key_F6);
        auto* knopf = kind<TKnopfNeu>(u"G2_Knopf"_s);
        QTRY_VERIFY(knopf->hasFocus());
        auto* ring = form->findChild<TFokusRing*>();
        QTRY_COMPARE(ring->markiert(), knopf);
        QVERIFY(ring->geometry().contains(knopf->geometry()) && ring->geometry() != knopf->geometry());
        QWidget* inhalt = knopf->parentWidget();
        const QRect r = knopf->geometry();
        const QImage bild = inhalt->grab(ring->geometry()).toImage();
        const int y = r.center().y() - ring->y();
        QColor innen;
        int hell = -1;
        int dunkel = -1;
        for (int x = 0; x <= r.center().x() - ring->x(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (hell < 0 && leuchtdichte(c) > 0.8) {
                hell = x;
            } else if (hell >= 0 && dunkel < 0 && leuchtdichte(c) < 0.02) {
                dunkel = x;
            }
        }
        QVERIFY2(hell >= 0 && dunkel > hell, qPrintable(u"light at %1, dark at %2"_s.arg(hell).arg(dunkel)));
        // Both bands outside the marker's own square, so that they cover nothing of the lit circle.
        QVERIFY2(ring->x() + dunkel < r.left(),
                 qPrintable(u"dark band at %1, marker from %2"_s.arg(ring->x() + dunkel).arg(r.left())));
        // Inside the ring the lit circle shows its colour, the ring leaves it be.
        QCOMPARE(bild.pixelColor(r.center() - ring->pos()),
                 QColor(rotVon(daten(TTon::G).farbe), gruenVon(daten(TTon::G).farbe),
                        blauVon(daten(TTon::G).farbe)));
    }

    void panels() {
        QCOMPARE(zugang(u"DruckPanel"_s)->text(QAccessible::Name), u"Druck"_s);
        QCOMPARE(zugang(u"ZugPanel"_s)->text(QAccessible::Name), u"Zug"_s);
        // The captions on screen stay.
        QCOMPARE(kind<QLabel>(u"DruckPanel"_s)->text(), u"> Druck <"_s);
        QCOMPARE(kind<QLabel>(u"ZugPanel"_s)->text(), u"< Zug >"_s);
    }

    // Nobody listens on the offscreen platform unless a test does.
    void ohneZuhoererStill() {
        QVERIFY(!meldungenAn());
        hoeren();
        QVERIFY(meldungenAn());
    }

    void fokusring_data() { zoomStufen(); }
    // Across the middle of the focused key's left edge, from the maroon ground inwards: a light band, then a
    // dark band, then the key's face; each band wide as the zoom makes it and at 3:1 or more against what
    // it borders. The key that had the focus before is bare again.
    void fokusring() {
        QFETCH(double, zoom);
        zoomen(zoom);
        auto* ring = form->findChild<TFokusRing*>();
        QVERIFY(ring);
        // At the first activation the focus is on "&Beenden", and shown.
        QTRY_COMPARE(ring->knopf(), kind<QAbstractButton>(u"BitBtn1"_s));
        QVERIFY(ring->isVisible());

        QWidget* taste = kind(u"C1_Button"_s);
        taste->setFocus();
        QTRY_COMPARE(ring->knopf(), taste);
        QTRY_COMPARE(ring->geometry(), taste->geometry());
        // Rendered by the frame that holds the controls, the ring with them.
        QWidget* inhalt = taste->parentWidget();
        const int spanne = taste->width() / 2;
        const QPoint links = taste->geometry().topLeft() + QPoint(0, taste->height() / 2);
        const QImage bild = inhalt->grab(QRect(links.x() - 3, links.y(), spanne + 3, 1)).toImage();
        QList<QColor> reihe;
        for (int x = 0; x < bild.width(); ++x) {
            reihe << bild.pixelColor(x, 0);
        }
        // Runs of one colour, from the ground inwards.
        QList<std::pair<QColor, int>> laeufe;
        for (const QColor& c : reihe) {
            if (!laeufe.isEmpty() && laeufe.back().first == c) {
                ++laeufe.back().second;
            } else {
                laeufe.append({c, 1});
            }
        }
        QVERIFY2(laeufe.size() >= 4, "ground, light band, dark band, face");
        const QColor grund = laeufe[0].first;
        const auto [hell, hellBreite] = laeufe[1];
        const auto [dunkel, dunkelBreite] = laeufe[2];
        const QColor flaeche = laeufe[3].first;
        QCOMPARE(grund, QColor(0x80, 0x00, 0x00));
        QCOMPARE(hellBreite, kantenBreite(fokusAussenBreite, form->faktor()));
        QCOMPARE(dunkelBreite, kantenBreite(fokusInnenBreite, form->faktor()));
        QVERIFY(hellBreite + dunkelBreite >= 2 * zoom);
        const double gegenGrund = kontrast(hell, grund);
        const double gegenFlaeche = kontrast(dunkel, flaeche);
        qInfo("Zoom %g: Ring %d + %d px; hell %s gegen Grund %s: %.2f:1, dunkel %s gegen Fläche %s: %.2f:1",
              zoom, hellBreite, dunkelBreite, qPrintable(hell.name()), qPrintable(grund.name()), gegenGrund,
              qPrintable(dunkel.name()), qPrintable(flaeche.name()), gegenFlaeche);
        QVERIFY(gegenGrund >= 3.0);
        QVERIFY(gegenFlaeche >= 3.0);

        // "&Beenden" lost the focus and its ring.
        QWidget* beenden = kind(u"BitBtn1"_s);
        const QColor rand =
            inhalt->grab(QRect(beenden->geometry().topLeft() + QPoint(1, beenden->height() / 2), QSize(1, 1)))
                .toImage()
                .pixelColor(0, 0);
        QVERIFY2(rand != fokusAussenFarbe && rand != fokusInnenFarbe, qPrintable(rand.name()));
    }

    void fokusringAufJedemGrund_data() {
        QTest::addColumn<QString>("taste");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>(
            "breit"); // the sides over the black panel: l(inks), o(ben), r(echts), u(nten)
        for (const double zoom : {1.0, 2.0}) {
            const QByteArray z = " Zoom " + QByteArray::number(zoom);
            // Between the keys of F sharp and E, which touch it.
            QTest::addRow("F%s", z.constData()) << u"F1_Button"_s << zoom << QString();
            // On the black panel; "&Beenden" overlaps its right edge.
            QTest::addRow("Hilfe%s", z.constData()) << u"HilfeButton"_s << zoom << u"lou"_s;
            QTest::addRow("Beenden%s", z.constData()) << u"BitBtn1"_s << zoom << u"oru"_s;
        }
    }
    // Across the middle of each side of the focused button, from the pixel beyond it inwards: the ground,
    // a light band, a dark band, the face; the light band at 3:1 or more against the ground and against the
    // dark band, the dark band against the face. Over the black panel, where the dark band merges with it,
    // the light band is as wide as the dark one.
    void fokusringAufJedemGrund() {
        QFETCH(QString, taste);
        QFETCH(double, zoom);
        QFETCH(QString, breit);
        zoomen(zoom);
        QWidget* knopf = kind(taste);
        knopf->setFocus();
        auto* ring = form->findChild<TFokusRing*>();
        QTRY_COMPARE(ring->knopf(), knopf);
        QTRY_COMPARE(ring->geometry(), knopf->geometry());
        QWidget* inhalt = knopf->parentWidget();
        const QImage bild = inhalt->grab().toImage();
        const QRect r = knopf->geometry();
        const QPoint m = r.center();
        const struct {
            QChar seite;
            QPoint jenseits;
            QPoint schritt;
        } seiten[] = {
            {u'l', {r.left() - 1, m.y()}, {1, 0}},
            {u'r', {r.right() + 1, m.y()}, {-1, 0}},
            {u'o', {m.x(), r.top() - 1}, {0, 1}},
            {u'u', {m.x(), r.bottom() + 1}, {0, -1}},
        };
        const int dunkelSoll = kantenBreite(fokusInnenBreite, form->faktor());
        for (const auto& s : seiten) {
            QList<std::pair<QColor, int>> laeufe;
            for (int k = 0; k < 2 + 2 * dunkelSoll + 2; ++k) {
                const QColor c = bild.pixelColor(s.jenseits + k * s.schritt);
                if (!laeufe.isEmpty() && laeufe.back().first == c) {
                    ++laeufe.back().second;
                } else {
                    laeufe.append({c, 1});
                }
            }
            const QByteArray wo = taste.toLatin1() + " Seite " + QString(s.seite).toLatin1();
            QVERIFY2(laeufe.size() >= 4,
                     QByteArray(wo + ": ground, light band, dark band, face").constData());
            QVERIFY2(laeufe[0].second == 1,
                     QByteArray(wo + ": the light band merges with the ground").constData());
            const QColor grund = laeufe[0].first;
            const auto [hell, hellBreite] = laeufe[1];
            const auto [dunkel, dunkelBreite] = laeufe[2];
            const QColor flaeche = laeufe[3].first;
            qInfo("%s: Grund %s | hell %s x %d: %.2f:1 | dunkel %s x %d: %.2f:1 zum hellen, %.2f:1 zur "
                  "Fläche %s",
                  wo.constData(), qPrintable(grund.name()), qPrintable(hell.name()), hellBreite,
                  kontrast(hell, grund), qPrintable(dunkel.name()), dunkelBreite, kontrast(dunkel, hell),
                  kontrast(dunkel, flaeche), qPrintable(flaeche.name()));
            QVERIFY2(kontrast(hell, grund) >= 3.0, wo.constData());
            QVERIFY2(kontrast(dunkel, hell) >= 3.0, wo.constData());
            QVERIFY2(kontrast(dunkel, flaeche) >= 3.0, wo.constData());
            QCOMPARE(dunkelBreite, dunkelSoll);
            if (breit.contains(s.seite)) {
                QCOMPARE(hellBreite, dunkelSoll);
            }
        }
    }

    // The guide's "&zurück" has its own ring; the text box, which has the focus when the guide opens, none.
    void fokusringImHilfefenster() {
        hilfe->nachVorn();
        QVERIFY(QTest::qWaitForWindowActive(hilfe.get()));
        auto* ring = hilfe->findChild<TFokusRing*>();
        QVERIFY(ring);
        QTRY_VERIFY(hilfe->findChild<QWidget*>(u"Memo1"_s)->hasFocus());
        QVERIFY(!ring->knopf());
        QVERIFY(!ring->isVisible());
        auto* zurueck = hilfe->findChild<QAbstractButton*>(u"BitBtn1"_s);
        zurueck->setFocus();
        QTRY_COMPARE(ring->knopf(), zurueck);
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->geometry(), zurueck->geometry());
        // The main window's ring left its button when the guide took the focus.
        QVERIFY(!form->findChild<TFokusRing*>()->isVisible());
    }

private:
    static void zoomStufen() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("Zoom 1") << 1.0;
        QTest::newRow("Zoom 2") << 2.0;
    }
    // The narrowest window that zooms this far; at zoom 1 the window's own size.
    void zoomen(double zoom) {
        const QRect belegt = hauptfensterBelegt();
        QSize groesse(belegt.width(), 3 * belegt.height());
        auto passt = [&belegt](QSize g, double z) {
            const Ansicht a = ansichtFuer(belegt, g);
            return a.faktor >= z && a.groesse.width() <= g.width() && a.groesse.height() <= g.height();
        };
        groesse *= zoom;
        while (!passt(groesse, zoom)) {
            groesse.rwidth() += 1;
        }
        form->resize(groesse);
        QTRY_VERIFY2(form->faktor() >= zoom && form->faktor() < zoom + 0.01,
                     qPrintable(QString::number(form->faktor())));
    }
    void ResetButtonKlick() { kind<QAbstractButton>(u"ResetButton"_s)->click(); }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
