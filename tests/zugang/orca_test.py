#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind learner hears: the program under the Orca screen reader, with its default settings, in German.

Run under a session bus of its own (dbus-run-session). Starts, each its own: Xvfb, the accessibility bus,
openbox, a speech-dispatcher that speaks with espeak-ng into ALSA's null device, Orca with its debug log on,
and the program. Then types, step by step, and waits for each step until Orca's debug log shows that it
spoke what the step should make it say; a step that is not heard within FRIST seconds fails with what Orca
did say. Ends everything it started, by process group, and fails if anything of it outlives the end.
Usage: orca_test.py PROGRAMM [ORDNER]  (ORDNER keeps Orca's log and the others' output; a temporary
folder otherwise, removed after a pass).
"""

import ast
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from prozessgruppe import Fehlschlag, beenden, xvfb_starten

FRIST = 30.0  # seconds for one step to be heard; the whole run takes under a minute

HAUPTFENSTER = "Töne auf der Deutschen Konzertina"

# The push button's role as Orca names it in German: "Druckknopf" in Orca 43 (Debian 12), "Knopf" in Orca 48
# (Debian 13). Either stands for the same role; any other word is another role.
KNOPF = ("Druckknopf", "Knopf")

# (what is typed, as xdotool key names; what Orca must say after it, in this order). An utterance is one
# text or a set of texts that say the same. Orca 43 ends most utterances with a period, Orca 48 only some:
# a final period is not part of what is said (`vergleichbar`). The key echo Orca speaks itself ("d",
# "Umschalt links", "Nummer" or "#"), and the role word "Benachrichtigung" Orca 48 says before a
# notification's text, come between and are not asserted.
class Beginnt(str):
    """An utterance known by how it begins: a step that says more, checked in full elsewhere."""


# A dark button of the instrument, focused: its place, not its note, which is the quiz's answer.
def dunkler_knopf(platz):
    return platz + " Kontrollkästchen nicht ausgewählt"


SCHRITTE = [
    ("d", ["D an, sechs Knöpfe. Druck links zwei, rechts eins. Zug links zwei, rechts eins"]),
    ("d", ["D aus"]),
    ("shift+d", ["Grundton D, Mollterz F, Durterz Fis, Quinte A, kleine Septime C"]),
    ("numbersign", ["Fis an, drei Knöpfe. Druck keiner. Zug links eins, rechts zwei"]),
    ("l", ["alle Töne aus"]),
    ("Tab", ["C, untere Oktave Kontrollkästchen nicht ausgewählt"]),
    ("space", ["ausgewählt", Beginnt("C an, sechs Knöpfe")]),
    ("space", ["nicht ausgewählt", "C aus"]),
    # Strg+Pfeil auf: the bar a semitone up, through the roots no letter reaches.
    ("ctrl+Up", [Beginnt("Grundton Dis fehlt")]),
    ("ctrl+Up", [Beginnt("Grundton E,")]),
    ("ctrl+Up", [Beginnt("Grundton F,")]),
    ("ctrl+Up", [Beginnt("Grundton Fis,")]),
    ("ctrl+Up", [Beginnt("Grundton G,")]),
    ("ctrl+Up", ["Grundton Gis fehlt, Mollterz H, Durterz C, Quinte Dis fehlt, kleine Septime Fis"]),
    # The quiz: F6 into the instrument, an arrow down the column, space for the answer, F6 back.
    ("F6", [dunkler_knopf("links, Druck, linke Reihe, oberster Knopf")]),
    ("Down", [dunkler_knopf("links, Druck, linke Reihe, zweiter Knopf von oben")]),
    ("space", ["tiefes E"]),
    ("F6", ["C, untere Oktave Kontrollkästchen nicht ausgewählt"]),
]
START = [HAUPTFENSTER + " Rahmen", {"Beenden " + rolle for rolle in KNOPF}]
EINGESCHALTET = "Bildschirmleser an"

# Orca's debug log: "12:00:00.000000 - SPEECH OUTPUT: 'text'" and the voice's settings after it: None, or a
# dict, flat in Orca 43 ({'established': False}), nested in Orca 48 ({'established': False, 'family':
# {'name': None, ...}}). Orca writes the text unescaped between the quotes, so it ends at the last quote
# that only the settings follow.
SPRACHZEILE = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '(.*)$")

# Orca itself, unchanged but for its debug file, which it writes fully buffered and would lose the tail of:
# opened line-buffered, the log is complete at every moment.
ORCA_ZEILENWEISE = """
import builtins, runpy, sys
datei = sys.argv[1]
_open = builtins.open
def zeilenweise(file, mode="r", buffering=-1, *args, **kwargs):
    if file == datei and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = zeilenweise
sys.argv = ["/usr/bin/orca", "--debug-file=" + datei] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = """LogLevel 3
LogDir "{ordner}/speechd"
DefaultLanguage "de"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DisableAutoSpawn
Include "clients/*.conf"
"""


def warten(was, bedingung, frist=FRIST, gesehen=lambda: ""):
    """Polls until the condition holds; fails after `frist` seconds, saying what it waited for and what
    `gesehen` reports it saw."""
    ende = time.monotonic() + frist
    while True:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        if time.monotonic() > ende:
            raise Fehlschlag("waited %.0f s in vain for %s; saw: %s" % (frist, was, gesehen()))
        time.sleep(0.05)


class Prozesse:
    """Everything the test starts, each in a process group of its own, ended in reverse order."""

    def __init__(self, ordner, umgebung):
        self.ordner = ordner
        self.umgebung = umgebung
        self.laufend = []

    def starten(self, name, befehl, **kwargs):
        ausgabe = open(os.path.join(self.ordner, name + ".out"), "w")
        kwargs.setdefault("stdout", ausgabe)
        kwargs.setdefault("stderr", subprocess.STDOUT)
        kwargs.setdefault("env", self.umgebung)
        prozess = subprocess.Popen(befehl, start_new_session=True, **kwargs)
        ausgabe.close()
        self.laufend.append((name, prozess))
        return prozess

    def alle_beenden(self):
        for _, prozess in reversed(self.laufend):
            beenden(prozess)


class Protokoll:
    """Orca's debug log, read as it grows: what it spoke, in order."""

    def __init__(self, pfad):
        self.pfad = pfad

    def zeilen(self):
        try:
            with open(self.pfad, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def gesprochen(self):
        return [t for t in map(gesprochener_text, self.zeilen()) if t is not None]

    def unlesbar(self):
        """The speech lines whose text could not be told from the voice's settings."""
        return [z for z in self.zeilen() if SPRACHZEILE.match(z) and gesprochener_text(z) is None]


def ist_stimme(text):
    """Whether the text is how Orca prints a voice's settings: nothing, None or a dict literal."""
    text = text.strip()
    if text in ("", "None"):
        return True
    try:
        return isinstance(ast.literal_eval(text), dict)
    except (ValueError, TypeError, SyntaxError, MemoryError, RecursionError):
        return False


def gesprochener_text(zeile):
    """The text of a speech line of Orca's debug log; None for any other line, or one whose end is not
    the settings of a voice."""
    m = SPRACHZEILE.match(zeile)
    if not m:
        return None
    rest = m.group(1)
    ende = len(rest)
    while (ende := rest.rfind("'", 0, ende)) >= 0:
        if ist_stimme(rest[ende + 1 :]):
            return rest[:ende]
    return None


def vergleichbar(text):
    """An utterance without what only tells Orca 43 from 48: the spaces around it and a final period."""
    text = text.strip()
    return text[:-1].rstrip() if text.endswith(".") else text


def gesagt(gesprochen, erwartet):
    """Whether one spoken utterance is the expected one (a text, or a set of texts that say the same, or
    the beginning of a text)."""
    if isinstance(erwartet, Beginnt):
        return gesprochen.strip().startswith(erwartet)
    formen = {erwartet} if isinstance(erwartet, str) else erwartet
    return vergleichbar(gesprochen) in {vergleichbar(f) for f in formen}


def enthaelt_der_reihe_nach(gesprochen, erwartet):
    """Whether the expected utterances occur in what was spoken, in this order (others between them)."""
    rest = iter(gesprochen)
    return all(any(gesagt(g, e) for g in rest) for e in erwartet)


def gehoert_und_unlesbar(protokoll, vorher):
    """What was spoken after the first `vorher` utterances, and any speech line that could not be read."""
    befund = repr(protokoll.gesprochen()[vorher:])
    unlesbar = protokoll.unlesbar()
    if unlesbar:
        befund += "; speech lines not understood: %r" % unlesbar
    return befund


def noch_laufend(kennung):
    """Processes other than this one whose environment carries the run's mark."""
    eigene = os.getpid()
    gefunden = []
    for eintrag in os.listdir("/proc"):
        if not eintrag.isdigit() or int(eintrag) == eigene:
            continue
        try:
            with open("/proc/%s/environ" % eintrag, "rb") as f:
                if ("KONZERTINA_ORCA_TEST=" + kennung).encode() in f.read().split(b"\0"):
                    with open("/proc/%s/comm" % eintrag) as c:
                        gefunden.append((int(eintrag), c.read().strip()))
        except OSError:
            pass
    return gefunden


def pruefen(programm, ordner):
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0:
        raise Fehlschlag("another Orca of this user runs; Orca refuses to start a second one")
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "de_DE.utf8" not in locales:
        raise Fehlschlag("no de_DE.UTF-8 locale, Orca would speak English (tools/setup.sh generates it)")

    kennung = "%d-%d" % (os.getpid(), time.monotonic_ns())
    umgebung = dict(os.environ)
    for name in ("WAYLAND_DISPLAY", "LC_ALL", "NO_AT_BRIDGE", "QT_QPA_PLATFORM"):
        umgebung.pop(name, None)
    for name in ("xdg", "config", "data", "cache", "prefs", "speechd"):
        os.makedirs(os.path.join(ordner, name), exist_ok=True)
    os.chmod(os.path.join(ordner, "xdg"), 0o700)
    umgebung.update(
        KONZERTINA_ORCA_TEST=kennung,
        XDG_RUNTIME_DIR=os.path.join(ordner, "xdg"),
        XDG_CONFIG_HOME=os.path.join(ordner, "config"),
        XDG_DATA_HOME=os.path.join(ordner, "data"),
        XDG_CACHE_HOME=os.path.join(ordner, "cache"),
        LANG="de_DE.UTF-8",
        LANGUAGE="de_DE:de",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
    )
    prozesse = Prozesse(ordner, umgebung)
    try:
        _, umgebung["DISPLAY"] = xvfb_starten(
            lambda befehl, **kwargs: prozesse.starten("xvfb", befehl, **kwargs), FRIST
        )
        prozesse.starten("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        prozesse.starten("openbox", ["openbox", "--sm-disable"])

        sprachkonfig = os.path.join(ordner, "config", "speech-dispatcher")
        os.makedirs(sprachkonfig, exist_ok=True)
        for teil in ("clients", "modules"):
            ziel = os.path.join(sprachkonfig, teil)
            if not os.path.isdir(ziel):
                shutil.copytree(os.path.join("/etc/speech-dispatcher", teil), ziel)
        with open(os.path.join(sprachkonfig, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(ordner=ordner))
        prozesse.starten("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C", sprachkonfig])
        steckdose = os.path.join(ordner, "xdg", "speech-dispatcher", "speechd.sock")
        warten("speech-dispatcher's socket", lambda: os.path.exists(steckdose))

        protokoll = Protokoll(os.path.join(ordner, "orca-debug.out"))
        orca = prozesse.starten(
            "orca",
            ["/usr/bin/python3", "-c", ORCA_ZEILENWEISE, protokoll.pfad, "-u", os.path.join(ordner, "prefs")],
        )
        warten(
            "Orca to say it is on",
            lambda: orca.poll() is not None or enthaelt_der_reihe_nach(protokoll.gesprochen(), [EINGESCHALTET]),
            gesehen=lambda: gehoert_und_unlesbar(protokoll, 0),
        )
        if orca.poll() is not None:
            raise Fehlschlag("Orca ended at start with status %d (see %s/orca.out)" % (orca.returncode, ordner))

        def schritt(name, erwartet, vorher):
            """Waits until what `erwartet` lists was spoken after the first `vorher` utterances."""
            warten(
                "%r to be spoken after %s" % (erwartet, name),
                lambda: enthaelt_der_reihe_nach(protokoll.gesprochen()[vorher:], erwartet),
                gesehen=lambda: gehoert_und_unlesbar(protokoll, vorher),
            )
            gehoert = protokoll.gesprochen()[vorher:]
            print("%-10s %s" % (name, " | ".join(gehoert)))

        vorher = len(protokoll.gesprochen())
        prozesse.starten("konzertina", [programm], env=dict(umgebung, QT_QPA_PLATFORM="xcb"))
        schritt("start", START, vorher)
        for taste, erwartet in SCHRITTE:
            vorher = len(protokoll.gesprochen())
            subprocess.run(["xdotool", "key", taste], env=umgebung, check=True, timeout=FRIST)
            schritt(taste, erwartet, vorher)

        # Orca handles SIGTERM in Python, which runs only when its main loop gets an event: a key press.
        # How Orca itself ends is not what this test checks: if it has not ended after a few presses,
        # the clean-up below ends it the hard way.
        orca.send_signal(signal.SIGTERM)
        ende = time.monotonic() + 10
        while orca.poll() is None and time.monotonic() < ende:
            subprocess.run(["xdotool", "key", "shift"], env=umgebung, check=True, timeout=FRIST)
            try:
                orca.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass
        if orca.poll() is None:
            print("Orca did not end on SIGTERM within 10 s; ended by the clean-up")
    finally:
        prozesse.alle_beenden()
    try:
        warten("everything the test started to end", lambda: not noch_laufend(kennung), frist=10,
               gesehen=lambda: noch_laufend(kennung))
    except Fehlschlag:
        uebrig = noch_laufend(kennung)
        for pid, _ in uebrig:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        raise Fehlschlag("still running after the end, now killed: %s" % uebrig)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    eigener = len(sys.argv) > 2
    ordner = os.path.abspath(sys.argv[2]) if eigener else tempfile.mkdtemp(prefix="konzertina-orca-")
    os.makedirs(ordner, exist_ok=True)
    try:
        pruefen(os.path.abspath(sys.argv[1]), ordner)
    except Fehlschlag as f:
        print("FAIL:", f, file=sys.stderr)
        print("logs:", ordner, file=sys.stderr)
        return 1
    if not eigener:
        shutil.rmtree(ordner, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
