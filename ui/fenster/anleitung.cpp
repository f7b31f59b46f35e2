// SPDX-License-Identifier: GPL-3.0-or-later

#include "anleitung.h"

namespace konzertina {

// One line of the guide per source line; indentation with spaces shows the outline. The guide ends with
// two empty lines.
QString gebrauchsanleitung() {
    // The compiler joins these adjacent literals into one string, so only the "\n" inside each one
    // ends a line; without it, two source lines would run together. TForm2 puts the text in its
    // box and also splits it at each "\n" into the list that anleitungSetzen gets along with the
    // box's size: "Üben!\n" followed by "\n" gives "Üben!" and two empty entries. Several keys
    // named here are bound elsewhere, Strg + Pfeil in TForm1::tastaturWegeAnlegen, F6, the arrows
    // and the Leertaste on a Knopf in TInstrumentFokus, so a change to those bindings needs the
    // matching change in this wording.
    return QStringLiteral(
        u"1. Hilfe beim Lernen der Töne\n"
        u"\n"
        u"   a) Neu lernen\n"
        u"      Schalten Sie einen Ton ein: mit der Maus durch einen Klick auf eine Notentaste rechts\n"
        u"      neben den Bildern, oder überall im Hauptfenster mit dem passenden Kleinbuchstaben\n"
        u"      (c, d, e, f, g, a, h; für Fis die Taste „#“). Ohne Maus führt Tab durch die Notentasten\n"
        u"      und die Knöpfe „Löschen“, „Hilfe ?“ und „Beenden“; die Leertaste drückt den gewählten.\n"
        u"      Alle Knöpfe der Konzertina, die diesen Ton spielen, erscheinen dann farbig: oben auf Druck,\n"
        u"      unten auf Zug, links und rechts; ein Bildschirmleser sagt an, wo sie liegen. Prägen Sie\n"
        u"      sich ihre Lage gut ein. Ein zweiter Klick oder derselbe Buchstabe noch einmal schaltet\n"
        u"      den Ton wieder aus; „Löschen“ löscht alle Töne auf einmal.\n"
        u"\n"
        u"   b) Wiederholen\n"
        u"      Suchen Sie sich einen Knopf aus und überlegen Sie, welchen Ton er spielt. Fahren Sie\n"
        u"      dann mit der Maus auf den Knopf: Ein kleines Feld zeigt Ihnen die Antwort, wenn der\n"
        u"      Knopf nicht farbig ist. Ohne Maus springt F6 von den Tasten in die Bilder und zurück.\n"
        u"      Dort gehen die Pfeiltasten von Knopf zu Knopf, wie sie liegen: auf und ab in einer Reihe\n"
        u"      und vom Druck- ins Zugbild darunter, seitwärts in die andere Reihe und ins Nachbarbild.\n"
        u"      Die Leertaste auf einem Knopf ohne Farbe zeigt und sagt seinen Ton; Tab führt hinaus.\n"
        u"\n"
        u"2. Hilfe beim Finden eines Akkords (hier als Beispiel: D-Akkorde)\n"
        u"\n"
        u"   Der „Akkordbalken“ ganz rechts hilft Ihnen, die Töne eines Akkords zu finden.\n"
        u"   - Ziehen Sie den Grundton (das weiße Feld im Balken) mit der linken Maustaste auf die\n"
        u"     untere Taste „D“, oder tippen Sie das große „D“ (Umschalt + D); für Fis den Apostroph\n"
        u"     (Umschalt + #). Strg + Pfeil nach oben / nach unten rückt den Balken einen Halbton höher\n"
        u"     oder tiefer, auf jeden der zwölf Grundtöne, auch auf Cis, Dis, Gis und Ais ohne Buchstaben.\n"
        u"   - Neben der Taste „D“ steht nun das Feld „Grundton“. Schalten Sie die Töne ein, die neben\n"
        u"     dem Balken stehen, soweit das Instrument sie hat (ein Bildschirmleser sagt sonst „fehlt“):\n"
        u"        „D-Dur“: Grundton D, dazu die „Dur-Terz“ (Fis) und die „Quinte“ (A)\n"
        u"        „d-Moll“: Grundton D, dazu die „Moll-Terz“ (F) und die „Quinte“ (A)\n"
        u"        „D7“: der D-Dur-Akkord und dazu die kleine Septime „Sept.(-)“ (C)\n"
        u"        „d7“: der d-Moll-Akkord und dazu die kleine Septime „Sept.(-)“ (C)\n"
        u"\n"
        u"   So sehen Sie schnell, welche Akkordtöne es zu einem Grundton gibt und ob sich ein Akkord\n"
        u"   besser auf Zug oder auf Druck spielen lässt: je vollständiger, desto besser. Wo Töne\n"
        u"   mehrfach vorkommen (etwa bei G-Dur), probieren Sie aus, welcher Griff am besten klingt.\n"
        u"\n"
        u"Viel Freude beim Üben!\n"
        u"\n");
}

} // namespace konzertina
