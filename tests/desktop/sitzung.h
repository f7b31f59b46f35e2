// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One run of the real program on an X server and a session bus of its own, driven like a person drives it:
// typed characters, clicks, drags and hovering through xdotool, results read from screenshots. Everything
// it starts stops when it goes out of scope.

#include "arbeitsordner.h"
#include "bildschirm.h"
#include "prozess.h"
#include "sitzungsbus.h"
#include "xserver.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace konzertina::desktop {

// The windows as a person tells them apart: by their titles.
inline constexpr const char* hauptfensterTitel = "Töne auf der Deutschen Konzertina";
inline constexpr const char* hilfeTitel = "Gebrauchsanleitung";

// The virtual screen the program runs on.
struct Schirm {
    QSize groesse{1280, 1024};
    // Qt's high-DPI scaling for the program (QT_SCALE_FACTOR); empty for none.
    std::string skalierung;
    // A window manager (openbox) on the screen before the program starts: frames, stacking layers,
    // minimising and maximising as on a desktop. Without one, windows stand where the program puts them.
    bool fensterManager = false;
    // A compositing manager on the screen before the program starts (see XServer::compositorStarten).
    bool compositor = false;
    // The program's locale (LC_ALL), set whatever the caller's is, so that no case depends on it.
    std::string gebietsschema = "C.UTF-8";
};

// For tests that watch the screen frame by frame.
struct Beobachtung {
    // Where given, the screen's memory as a file in this folder, which a test reads frame by frame as the
    // server draws (see Xvfb).
    std::filesystem::path bildspeicher;
    // Where given, the desktop behind all windows in this colour (0xRRGGBB) before the program starts.
    std::optional<unsigned long> wurzelFarbe;
};

// Returns what is wrong, or nothing when all is as expected.
using Pruefung = std::function<std::string()>;
using SchirmPruefung = std::function<std::string(const QImage&)>;

class Sitzung final {
public:
    // Starts an X server, a session bus and the program on them. Call `bereit` before driving it.
    Sitzung(const std::filesystem::path& programm, const ArbeitsOrdner& ordner, const Schirm& schirm = {},
            const Beobachtung& beobachtung = {});
    ~Sitzung();

    // Waits until both windows are open, the main window has the keyboard and the screen shows the
    // content; then knows where the content sits.
    ::testing::AssertionResult bereit();
    const Abbildung& abbildung() const { return abbildung_; }
    QPoint aufDenSchirm(QPointF inhalt) const { return abbildung_.aufDenSchirm(inhalt); }

    // Input, as a person gives it.
    void tippen(const std::string& text);
    // One key or chord by its X name, such as "Escape" or "alt+z".
    void taste(const std::string& name);
    void klicken(QPoint schirm);
    void ziehen(QPoint von, QPoint nach);
    void zeigen(QPoint schirm);
    // What the minimise button of a window manager's frame does.
    void minimieren(XFensterId fenster);
    // What a task bar does with a minimised window: brings it back and activates it.
    void aktivieren(XFensterId fenster);

    QImage bildschirmfoto();
    std::optional<XFenster> fenster(const std::string& titel) const;
    const XServer& x() const { return *x_; }

    // Polls until `pruefen` finds nothing wrong; otherwise fails with what it saw last. A program that
    // ends while a check waits fails it at once.
    ::testing::AssertionResult warteBis(const Pruefung& pruefen);
    ::testing::AssertionResult schirmZeigt(const SchirmPruefung& pruefen);
    // Waits for the program to end; fails unless it ends on its own with status 0.
    ::testing::AssertionResult endetSauber();
    // Ends the program, if it still runs, and returns what it left running once that has had `frist` to
    // end: any child of the test's that was not there before the program started (with the test taking
    // in orphans, see nachkommen.h), while the X server, the window manager and the bus still run.
    std::vector<std::string> programmBeenden(Dauer frist);

    // What the program printed.
    std::string protokoll() const;

private:
    ::testing::AssertionResult warteBis(const Pruefung& pruefen, Dauer zeit);
    ::testing::AssertionResult xdotool(std::vector<std::string> argumente);

    const ArbeitsOrdner& ordner_;
    std::unique_ptr<XServer> x_;
    std::unique_ptr<SitzungsBus> bus_;
    std::unique_ptr<Prozess> programm_;
    std::vector<pid_t> vorDemProgramm_; // the test's children when the program started
    Abbildung abbildung_;
};

} // namespace konzertina::desktop
