#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, through the AT-SPI client library, on an X server of its own.

Run under a session bus of its own (dbus-run-session), which starts the accessibility bus on demand. Starts
Xvfb and the program, reads the tree, types "d", "d" and "D" with xdotool and checks what the tree says after
each and the notifications shown; ends both processes in every case. Usage: bildschirmleser_test.py PROGRAMM [--baum]
(--baum prints the whole tree as it reads).
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
from prozessgruppe import Fehlschlag, beenden, xvfb_starten  # noqa: E402

FRIST = 30.0  # seconds for anything to appear; the whole run stays well within CTest's limit

HAUPTFENSTER = "Töne auf der Deutschen Konzertina"
HILFEFENSTER = "Gebrauchsanleitung"

# The markers of D and the column marker beside the bar at its start (top 183: the high one).
# D's markers: a button of the instrument is named by its place while dark, by its note first while lit; the
# column marker by its row in either state.
D_KNOEPFE = {
    "links, Druck, rechte Reihe, zweiter Knopf von unten": "tiefes D",
    "links, Druck, rechte Reihe, oberster Knopf": "mittleres D",
    "rechts, Druck, linke Reihe, mittlerer Knopf": "hohes D",
    "links, Zug, linke Reihe, mittlerer Knopf": "tiefes D",
    "rechts, Zug, rechte Reihe, zweiter Knopf von oben": "mittleres D",
    "links, Zug, rechte Reihe, unterster Knopf": "tiefes D",
}
D_SPALTE = {"D, obere Oktave, Spaltenmarker"}


def d_marker(an):
    """D's markers by the names they have lit (`an`) or dark."""
    return D_SPALTE | {note + ", " + platz if an else platz for platz, note in D_KNOEPFE.items()}


D_TASTEN = {"D, untere Oktave", "D, obere Oktave"}

# A sample of every kind of node, by role.
ERWARTET = [
    (pyatspi.ROLE_FRAME, HAUPTFENSTER),
    (pyatspi.ROLE_FRAME, HILFEFENSTER),
    (pyatspi.ROLE_CHECK_BOX, "links, Druck, linke Reihe, oberster Knopf"),
    (pyatspi.ROLE_CHECK_BOX, "rechts, Zug, linke Reihe, unterster Knopf"),
    (pyatspi.ROLE_CHECK_BOX, "H, untere Oktave, Spaltenmarker"),
    (pyatspi.ROLE_CHECK_BOX, "C, obere Oktave, Spaltenmarker"),
    (pyatspi.ROLE_CHECK_BOX, "Fis, untere Oktave"),
    (pyatspi.ROLE_LABEL, "Cis, untere Oktave, keine Taste"),
    (pyatspi.ROLE_LABEL, "Ais, obere Oktave, keine Taste"),
    (pyatspi.ROLE_LABEL, "Grundton, neben Dis, untere Oktave"),
    (pyatspi.ROLE_LABEL, "kleine Septime, neben Cis, obere Oktave"),
    (pyatspi.ROLE_LABEL, "Druck"),
    (pyatspi.ROLE_PANEL, "Akkordbalken, Grundton Dis"),
]
# Every marker and every note key is a check box.
ANZAHL_ANKREUZBAR = 55 + 15


def warten(was, bedingung, gesehen=None, prozess=None):
    """Runs the main loop until the condition holds; fails after FRIST seconds, or at once when `prozess`
    ends, saying what it waited for and, through `gesehen`, what there was instead."""
    ende = time.monotonic() + FRIST
    kontext = GLib.MainContext.default()
    while True:
        while kontext.iteration(False):
            pass
        try:
            ergebnis = bedingung()
        except Exception:  # a node that went away while it was read: read again
            ergebnis = None
        if ergebnis:
            return ergebnis
        if prozess is not None and prozess.poll() is not None:
            raise Fehlschlag("the program ended (status %d) while waiting for %s" % (prozess.returncode, was))
        if time.monotonic() > ende:
            befund = ""
            if gesehen is not None:
                try:
                    befund = "; seen instead: %s" % gesehen()
                except Exception as fehler:
                    befund = "; reading what there is failed: %s" % fehler
            raise Fehlschlag("waited %.0f s in vain for %s%s" % (FRIST, was, befund))
        # The next event from the bus, or a look again after a while: a state read through the bus
        # can change without an event that this process listens to.
        GLib.timeout_add(100, lambda: False)
        kontext.iteration(True)


def knoten(wurzel):
    """Every node below the root, depth first."""
    stapel = [wurzel]
    while stapel:
        k = stapel.pop()
        yield k
        for i in reversed(range(k.childCount)):
            kind = k.getChildAtIndex(i)
            if kind is not None:
                stapel.append(kind)


def anwendung(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def anwendungen():
    """The applications on the accessibility bus, with their process ids."""
    desktop = pyatspi.Registry.getDesktop(0)
    liste = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None:
            liste.append("%s (pid %d)" % (app.name, app.get_process_id()))
    return liste or "none"


def baum(app):
    """(role, name) of every named node, and the nodes by name."""
    nach_name = {}
    for k in knoten(app):
        if k.name:
            nach_name.setdefault(k.name, k)
    return nach_name


class Mithoerer:
    """What a screen reader hears: the changes of checked state and of names the program announces, and
    the notifications it shows, by the text of the label inside."""

    def __init__(self):
        self.gehoert = []
        pyatspi.Registry.registerEventListener(
            self._hoeren,
            "object:state-changed:checked",
            "object:property-change:accessible-name",
            "object:state-changed:showing",
        )

    def _hoeren(self, ereignis):
        try:
            name = ereignis.source.name
            if ereignis.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                name = " ".join(k.name for k in knoten(ereignis.source) if k.getRole() == pyatspi.ROLE_LABEL)
        except Exception:
            name = None
        self.gehoert.append((ereignis.type, name, ereignis.detail1))

    def gesagt(self, text):
        """Whether a notification with this text was shown."""
        return any(t == "object:state-changed:showing" and n == text and d == 1 for t, n, d in self.gehoert)

    def angehakt(self, namen, an):
        """Whether a change to `an` was heard for each of these names."""
        wert = 1 if an else 0
        gehoert = {n for t, n, d in self.gehoert if t == "object:state-changed:checked" and d == wert}
        return namen <= gehoert

    def umbenannt(self, name):
        return any(t == "object:property-change:accessible-name" and n == name for t, n, _ in self.gehoert)


def angehakt(k):
    return k.getState().contains(pyatspi.STATE_CHECKED)


def baum_drucken(app):
    def tiefe(k):
        t = 0
        while k.parent is not None and k != app:
            k = k.parent
            t += 1
        return t

    for k in knoten(app):
        zustand = "angehakt" if angehakt(k) else ""
        print("%s%s: %r %s" % ("  " * tiefe(k), k.getRoleName(), k.name, zustand))


def pruefen(programm, drucken):
    server, anzeige = xvfb_starten(
        lambda befehl, **kwargs: subprocess.Popen(
            befehl, stderr=subprocess.DEVNULL, start_new_session=True, **kwargs
        ),
        FRIST,
    )
    prog = None
    try:
        umgebung = dict(os.environ, DISPLAY=anzeige, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        umgebung.pop("WAYLAND_DISPLAY", None)
        prog = subprocess.Popen([programm], env=umgebung, start_new_session=True)
        app = warten(
            "the program (pid %d) on the accessibility bus" % prog.pid,
            lambda: anwendung(prog.pid),
            gesehen=anwendungen,
            prozess=prog,
        )
        namen = warten(
            "both windows in the tree",
            lambda: (lambda b: HAUPTFENSTER in b and HILFEFENSTER in b and b)(baum(app)),
            gesehen=lambda: "frames %s" % [k.name for k in knoten(app) if k.getRole() == pyatspi.ROLE_FRAME],
            prozess=prog,
        )
        if drucken:
            baum_drucken(app)
        for rolle, name in ERWARTET:
            if name not in namen:
                raise Fehlschlag("no node named %r" % name)
            if namen[name].getRole() != rolle:
                raise Fehlschlag("%r is a %s" % (name, namen[name].getRoleName()))
        marker = [k for k in knoten(app) if k.getRole() == pyatspi.ROLE_CHECK_BOX]
        if len(marker) != ANZAHL_ANKREUZBAR or len({k.name for k in marker}) != ANZAHL_ANKREUZBAR:
            raise Fehlschlag(
                "%d check boxes with %d names, not %d"
                % (len(marker), len({k.name for k in marker}), ANZAHL_ANKREUZBAR)
            )
        schalter = [namen[n] for n in sorted(d_marker(False) | D_TASTEN)]
        ohr = Mithoerer()
        tippen = ["xdotool", "type", "--delay", "50"]
        xumgebung = dict(os.environ, DISPLAY=anzeige)

        for taste, an, ansage in (
            ("d", True, "D an, sechs Knöpfe. Druck links zwei, rechts eins. Zug links zwei, rechts eins"),
            ("d", False, "D aus"),
        ):
            ohr.gehoert.clear()
            subprocess.run(tippen + [taste], env=xumgebung, check=True, timeout=FRIST)
            warten(
                "the announcements of %s after %r" % ("checked" if an else "unchecked", taste),
                lambda: ohr.angehakt(d_marker(an) | D_TASTEN, an),
                gesehen=lambda: "heard %s" % ohr.gehoert,
                prozess=prog,
            )
            warten(
                "%s after %r" % ("checked" if an else "unchecked", taste),
                lambda: all(angehakt(k) == an for k in schalter),
                gesehen=lambda: "not so: %s" % [k.name for k in schalter if angehakt(k) != an],
                prozess=prog,
            )
            warten(
                "the notification %r" % ansage,
                lambda: ohr.gesagt(ansage),
                gesehen=lambda: "heard %s" % ohr.gehoert,
                prozess=prog,
            )
            andere = [k.name for k in marker if k.name not in d_marker(an) | D_TASTEN and angehakt(k)]
            if andere:
                raise Fehlschlag("checked though not D: %s" % andere)

        balken = namen["Akkordbalken, Grundton Dis"]
        subprocess.run(tippen + ["D"], env=xumgebung, check=True, timeout=FRIST)
        warten(
            "the bar named after D",
            lambda: balken.name == "Akkordbalken, Grundton D",
            gesehen=lambda: "the bar is named %r" % balken.name,
            prozess=prog,
        )
        warten(
            "the announcement of the bar's new name",
            lambda: ohr.umbenannt("Akkordbalken, Grundton D"),
            gesehen=lambda: "heard %s" % ohr.gehoert,
            prozess=prog,
        )
        akkord = "Grundton D, Mollterz F, Durterz Fis, Quinte A, kleine Septime C"
        warten(
            "the notification %r" % akkord,
            lambda: ohr.gesagt(akkord),
            gesehen=lambda: "heard %s" % ohr.gehoert,
            prozess=prog,
        )
        grundton = warten(
            "the root label beside D",
            lambda: [k for k in knoten(app) if k.name == "Grundton, neben D, untere Oktave"],
            gesehen=lambda: "labels %s" % [k.name for k in knoten(app) if k.name.startswith("Grundton")],
            prozess=prog,
        )
        if drucken:
            print("after d, d, D:", balken.name, "/", grundton[0].name)
    finally:
        if prog is not None:
            beenden(prog)
        beenden(server)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        pruefen(sys.argv[1], "--baum" in sys.argv[2:])
    except Fehlschlag as f:
        print("FAIL:", f, file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
