# SPDX-License-Identifier: GPL-3.0-or-later
"""What both screen-reader tests do with the processes they start: each runs in a process group of its own
and is ended with everything it started; the first of them is an X server of the test's own."""

import os
import select
import signal
import subprocess


class Fehlschlag(Exception):
    """A check that failed, with what was seen instead."""


def beenden(prozess):
    """Ends the process and its group: SIGTERM, then SIGKILL for a group still there after 10 s. A group
    that has gone in the meantime is no error."""
    if prozess.poll() is not None:
        return
    try:
        os.killpg(prozess.pid, signal.SIGTERM)
        try:
            prozess.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(prozess.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    prozess.wait()


def xvfb_starten(starten, frist):
    """Starts Xvfb with `starten(befehl, pass_fds=...)`, which returns the process and starts it in a group of
    its own, and waits up to `frist` seconds for the display number. Returns the process and the display
    (":N"); ends the server and fails where it gives none."""
    lesen, schreiben = os.pipe()
    server = starten(
        ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=[schreiben],
    )
    os.close(schreiben)
    with os.fdopen(lesen) as f:
        # Xvfb writes its display number once it accepts clients; it closes the pipe if it ends first.
        bereit, _, _ = select.select([f], [], [], frist)
        nummer = f.readline().strip() if bereit else ""
    if not nummer:
        zustand = "it ended with status %d" % server.returncode if server.poll() is not None else "it still ran"
        beenden(server)
        raise Fehlschlag("Xvfb gave no display within %.0f s; %s" % (frist, zustand))
    return server, ":" + nummer
