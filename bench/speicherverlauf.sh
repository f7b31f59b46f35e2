#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory over a long run: the soak test's seeded random events against the program's real windows, on an
# X server of its own (or, with "offscreen", on Qt's offscreen platform, which keeps every window's
# backing store to the end). The test logs the resident size and the heap in use every 10,000 events;
# this prints the log and the slope of each after the warm-up (the first fifth of the run), in KiB per
# 10,000 events, fitted by least squares. Builds the soak test with the bench preset unless
# KONZERTINA_BAUORDNER names a build folder that has it.
# Usage: bench/speicherverlauf.sh [events] [xcb|offscreen]   (default: 300000 xcb)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/xvfb.sh

ereignisse="${1:-300000}"
plattform="${2:-xcb}"
ordner="${KONZERTINA_BAUORDNER:-build-bench}"
if [ ! -x "$ordner/tests/ui/soak_test" ]; then
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j "$(nproc)" --target soak_test
    ordner=build-bench
fi

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$arbeit"
fi
protokoll="$arbeit/speicher.txt"
lauf() {
    export KONZERTINA_SOAK_EREIGNISSE="$ereignisse" KONZERTINA_SOAK_SPEICHER="$protokoll"
    "$@" "$ordner/tests/ui/soak_test" zufallsEreignisse >"$arbeit/soak.log" 2>&1 || {
        tail -n 20 "$arbeit/soak.log" >&2
        return 1
    }
}
case "$plattform" in
xcb) QT_QPA_PLATFORM=xcb lauf konzertina_auf_xvfb "$arbeit" 1280x800 ;;
offscreen) QT_QPA_PLATFORM=offscreen lauf ;;
*)
    echo "unknown platform: $plattform (xcb or offscreen)" >&2
    exit 2
    ;;
esac

echo "events  resident KiB  heap KiB   ($plattform, $ordner)"
cat "$protokoll"
awk -v warm="$((ereignisse / 5))" '
    $1 > warm { n++; x = $1 / 10000; sx += x; sxx += x * x; sr += $2; sxr += x * $2; sh += $3; sxh += x * $3 }
    END {
        if (n < 3) { print "too few points after the warm-up for a slope"; exit 1 }
        d = n * sxx - sx * sx
        printf "slope after %d events (%d points): resident %+.2f, heap %+.2f KiB per 10,000 events\n",
            warm, n, (n * sxr - sx * sr) / d, (n * sxh - sx * sh) / d
    }' "$protokoll"
