// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the program can open a graphical display at all, asked before the application object is built:
// Qt, finding none, prints English advice to reinstall the program and aborts. Asked first, the program
// can say in one German line which variable to look at, and end with status 1.
//
// On Wayland the same look tells whether the compositor draws the windows' title bars itself. Qt 6.4, to
// learn whether it may draw title bars of its own, loads its EGL client integration (Mesa's EGL, a DRI
// driver and LLVM: some 50 MiB and a few hundred milliseconds) although the windows paint into shared
// memory; where the compositor decorates, Qt is told not to ask. Qt 6.8 asks no integration for that, so
// there the compositor is not asked either (see anzeige.cpp).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace konzertina {

// An environment variable's value; nothing where it is not set.
using Umgebung = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
std::optional<std::string> prozessUmgebung(const char* name);

// A variable's value where it is set and not empty: an empty one counts as not set, for Qt and the C
// library alike.
std::optional<std::string> gesetzt(const Umgebung& umgebung, const char* name);

// Puts "NAME=value" entries into this process's environment; an empty value removes the variable.
void umgebungSetzen(const std::vector<std::string>& eintraege);

// The window-system platforms Qt tries, in its order, without their options: "-platform" on the command
// line, otherwise QT_QPA_PLATFORM, otherwise Wayland where WAYLAND_DISPLAY is set or the session is a
// Wayland session and, behind it, X11 (Qt 6.4 and 6.8).
std::vector<std::string> qtPlattformen(const std::vector<std::string>& argumente, const Umgebung& umgebung);

// Looks for a display on each of those platforms in turn. An X server it finds it stays connected to
// until it is destroyed: a server whose last client leaves resets itself, and would do so between this
// look and Qt's own connection. Destroy it once the application object exists.
class TAnzeigeSuche final {
public:
    explicit TAnzeigeSuche(const std::vector<std::string>& argumente,
                           const Umgebung& umgebung = prozessUmgebung);
    ~TAnzeigeSuche();
    TAnzeigeSuche(const TAnzeigeSuche&) = delete;
    TAnzeigeSuche& operator=(const TAnzeigeSuche&) = delete;

    // The German line to print where no platform can open its display; nothing where one can. Platforms
    // without a display of their own, such as "offscreen", always can.
    const std::optional<std::string>& fehlt() const { return fehlt_; }

    // "NAME=value" entries for Qt's environment: QT_WAYLAND_DISABLE_WINDOWDECORATION=1 where Qt will use
    // the "wayland" platform, the compositor offers server-side decorations, the user has chosen neither a
    // client buffer integration nor about decorations, and Qt is one that would load its integration to
    // ask (6.4, not 6.8); empty otherwise.
    const std::vector<std::string>& qtUmgebung() const { return qtUmgebung_; }
    // Puts them into this process's environment; before the application object exists.
    void qtUmgebungSetzen() const;

private:
    struct X11Verbindung;
    std::unique_ptr<X11Verbindung> x11_;
    std::optional<std::string> fehlt_;
    std::vector<std::string> qtUmgebung_;
};

// How long the look at the compositor may take, connecting included, before the program starts as Qt
// would alone.
inline constexpr int waylandAntwortMs = 2000;

} // namespace konzertina
