// SPDX-License-Identifier: GPL-3.0-or-later

#include "anleitung.h"

namespace konzertina {

// One line of the guide per source line; indentation with spaces shows the outline. The guide ends with
// two empty lines.
QString gebrauchsanleitung() {
    // QStringLiteral builds the UTF-16 text at compile time, so a call neither converts nor copies
    // it. The compiler joins the adjacent literals into one, so a line breaks only where its own
    // \n stands: leave one out and two lines run together. Keys, button labels and chord names are
    // written out here as plain text, so nothing in the guide follows when one of them changes in
    // the program. Notes have their German names, in which h is the English B and Fis is F sharp;
    // the chord examples depend on this, as with D major made of D, Fis and A.
    return QStringLiteral(
        u"1. Hilfe beim Lernen der Töne\n"
        u"\n"
        u"   a) Neu lernen\n"
        u"      Schalten Sie einen Ton ein: mit der Maus durch einen Klick auf eine Notentaste rechts\n"
        u"      neben den Bildern, oder mit der Tastatur durch den passenden Kleinbuchstaben\n"
        u"      (c, d, e, f, g, a, h; für Fis die Taste „#“).\n"
        u"      Alle Knöpfe der Konzertina, die diesen Ton spielen, erscheinen dann farbig: oben auf Druck,\n"
        u"      unten auf Zug, auf der linken und auf der rechten Seite. Prägen Sie sich ihre Lage gut ein.\n"
        u"      Ein zweiter Klick oder derselbe Buchstabe noch einmal schaltet ihn wieder aus;\n"
        u"      „Löschen“ löscht alle Töne auf einmal.\n"
        u"\n"
        u"   b) Wiederholen\n"
        u"      Suchen Sie sich einen Knopf aus und überlegen Sie, welchen Ton er spielt.\n"
        u"      Fahren Sie dann mit der Maus auf den Knopf: Ein kleines Feld zeigt Ihnen die Antwort.\n"
        u"      Das Feld erscheint nur bei Knöpfen, die gerade nicht farbig eingeschaltet sind.\n"
        u"\n"
        u"2. Hilfe beim Finden eines Akkords (hier als Beispiel: D-Akkorde)\n"
        u"\n"
        u"   Der „Akkordbalken“ ganz rechts hilft Ihnen, die Töne eines Akkords zu finden.\n"
        u"   - Drücken Sie die linke Maustaste auf dem Grundton im Akkordbalken (dem weißen Feld),\n"
        u"     ziehen Sie ihn auf die untere Taste „D“ und lassen Sie die Maustaste dort los.\n"
        u"     Oder tippen Sie das große „D“ (Umschalt + D), für Fis den Apostroph (Umschalt + #).\n"
        u"   - Der Balken rückt dann so, dass das Feld „Grundton“ neben der Taste „D“ steht.\n"
        u"   - Schalten Sie nun die Töne ein, die neben dem Balken stehen, soweit das Instrument sie hat:\n"
        u"        „D-Dur“: Grundton D, dazu die „Dur-Terz“ (Fis) und die „Quinte“ (A)\n"
        u"        „d-Moll“: Grundton D, dazu die „Moll-Terz“ (F) und die „Quinte“ (A)\n"
        u"        „D7“: der D-Dur-Akkord und dazu die kleine Septime „Sept.(-)“ (C)\n"
        u"        „d7“: der d-Moll-Akkord und dazu die kleine Septime „Sept.(-)“ (C)\n"
        u"\n"
        u"   So sehen Sie schnell, welche Akkordtöne es zu einem Grundton überhaupt gibt und ob sich\n"
        u"   ein Akkord besser auf Zug oder auf Druck spielen lässt: je vollständiger, desto besser.\n"
        u"   Wo Töne mehrfach vorkommen (zum Beispiel bei G-Dur), probieren Sie aus,\n"
        u"   welche Griffweise am besten klingt.\n"
        u"\n"
        u"Tipp: Beginnen Sie mit den Tönen der C-Dur-Tonleiter (c, d, e, f, g, a, h) und lernen Sie\n"
        u"sie einzeln: Erst wenn Sie alle Knöpfe eines Tons auch ohne Farbe wiederfinden, schalten\n"
        u"Sie ihn aus und den nächsten ein.\n"
        u"\n"
        u"Viel Freude beim Üben!\n"
        u"\n");
}

} // namespace konzertina
