#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshot: the built program on a virtual X server of its own, showing the D major
# chord (the bar on the root D, then D, F sharp and A switched on), cropped to the content with a margin of
# the window's colour. Builds and installs nothing.
# Usage: tools/bildschirmfoto.sh PROGRAMM [AUSGABE]
#   PROGRAMM  the built executable, e.g. build/ui/konzertina
#   AUSGABE   the PNG to write (default: assets/bildschirmfoto.png)
# Needs Xvfb, xvfb-run, xdotool and ImageMagick (tools/test.sh installs them).
set -euo pipefail

skript="$(realpath "$0")"
cd "$(dirname "$skript")/.."
programm="${1:?Aufruf: tools/bildschirmfoto.sh PROGRAMM [AUSGABE]}"
ausgabe="${2:-assets/bildschirmfoto.png}"

# Everything after this needs the X server: the script runs itself again on one of its own, handing on the
# folder for screenshots and logs that this first run removes at the end.
if [ -z "${KONZERTINA_BILDSCHIRMFOTO_ORDNER:-}" ]; then
    . tools/setup.sh
    . tools/xvfb.sh
    konzertina_pakete_verlangen bildschirmfoto
    arbeit="$(mktemp -d)"
    trap 'rm -rf "$arbeit"' EXIT
    KONZERTINA_BILDSCHIRMFOTO_ORDNER="$arbeit" konzertina_auf_xvfb "$arbeit" 1280x1024 "$skript" "$@"
    exit 0
fi
arbeit="$KONZERTINA_BILDSCHIRMFOTO_ORDNER"

hauptfenster='Töne auf der Deutschen Konzertina'
akkord='Dd#a'  # root D, then the notes of D major
rand=12        # margin around the content, in pixels
frist=60       # seconds any one step may take

programm_pid=""
aufraeumen() {
    [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap aufraeumen EXIT

# bis BESCHREIBUNG BEFEHL...: runs the command until it succeeds, or gives up after $frist seconds.
bis() {
    local was="$1"
    shift
    local ende=$((SECONDS + frist))
    until "$@"; do
        if [ "$SECONDS" -ge "$ende" ]; then
            echo "bildschirmfoto: gave up waiting for $was" >&2
            exit 1
        fi
        sleep 0.2
    done
}

QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit" "$programm" >"$arbeit/konzertina.log" 2>&1 &
programm_pid=$!

hat_tastatur() {
    local fenster
    fenster="$(xdotool search --name "^${hauptfenster}\$" 2>/dev/null | head -n1)" || return 1
    [ -n "$fenster" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$fenster" ]
}
bis "the main window to take the keyboard" hat_tastatur

# Settled: two screenshots in a row agree.
foto() { import -silent -window root "$1"; }
ruhig() {
    foto "$arbeit/a.png" && sleep 0.3 && foto "$arbeit/b.png" && cmp -s "$arbeit/a.png" "$arbeit/b.png"
}
bis "the first picture to settle" ruhig
cp "$arbeit/b.png" "$arbeit/vorher.png"

xdotool type --delay 80 "$akkord"
veraendert_und_ruhig() { ruhig && ! cmp -s "$arbeit/b.png" "$arbeit/vorher.png"; }
bis "the chord to show" veraendert_und_ruhig

# The content is whatever differs from the window's colour in the top-left corner.
hintergrund="$(convert "$arbeit/b.png" -format '%[pixel:p{0,0}]' info:)"
convert "$arbeit/b.png" -trim +repage -bordercolor "$hintergrund" -border "$rand" -strip "$ausgabe"
echo "$ausgabe: $(identify -format '%wx%h' "$ausgabe")"
