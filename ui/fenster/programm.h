// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's two windows and how they open: the help window first, then the main window in front of
// it and active.

#include "fensterverwalter.h"
#include "form1.h"
#include "form2.h"
#include "malenbeisicht.h"
#include "nacherstembild.h"
#include "puffervorab.h"

#include <QRect>
#include <memory>
#include <optional>

namespace konzertina {

class TProgramm final {
public:
    TProgramm();

    void starten();

    TForm1& form1() { return Form1; }
    TForm2& form2() { return Form2; }

private:
    // Where no window manager runs, the windows fill the work area themselves: then their size is known
    // before they are built; under a window manager, where it tells the frame of a maximised window, it
    // is expected. Declared before the windows, which are built with it.
    bool verwaltet_;
    std::optional<QRect> arbeitsflaeche_;
    // The windows place their controls while the window system maps them (see starten()); where the
    // compositor stacks them as they paint, at once.
    TZoomFenster::Anordnung anordnung_ =
        stapeltDerCompositor() ? TZoomFenster::Anordnung::sofort : TZoomFenster::Anordnung::vorDemMalen;
    // The main window is built first, so that its pictures are prepared while the help window is built.
    TForm1 Form1{arbeitsflaeche_, anordnung_};
    TForm2 Form2{arbeitsflaeche_, anordnung_};
    std::unique_ptr<TNachErstemBild> nachErstemBild_;
    std::unique_ptr<TNachErstemBild> symbolNachErstemBild_;
    std::unique_ptr<TMalenBeiSicht> hilfeBeiSicht_;
    std::unique_ptr<TPufferVorab> pufferVorab_;
};

// One style and one font face everywhere, so that the fixed layout looks and fits the same on every
// desktop. Set before the windows are built.
void stilSetzen();

// Qt's own texts in German, whatever the system's language: its menus, such as the guide's context
// menu, and the names of keys. Where Qt's German translations are not installed, they stay English.
void qtTexteDeutsch();

// The whole program once the application object exists: Qt's texts, the style, both windows, and the
// event loop until the main window closes. main() runs exactly this, and so does the start-up benchmark.
int programmAusfuehren();

} // namespace konzertina
