#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with optimisation (preset bench, into build-bench/) and runs every benchmark: start-up
# and peak memory against the floor (a bare Qt program showing the same two windows and pictures) and the
# limit (the pictures with no toolkit: xcb, MIT-SHM, TurboJPEG), on X11 at 1280x1024, 1920x1080 and
# 3840x2160 under openbox and at 1920x1080 without a window manager, and under Weston and sway at
# 1920x1080; response to keys and clicks, repainted areas, and picture decoding. The start-up comparison
# starts its servers itself; each of the others runs on one that xvfb-run starts. It installs nothing:
# tools/test.sh does. Pin it to cores of its own for steady figures: taskset -c 2-5 bench/messen.sh 20
# Usage: bench/messen.sh [runs of each program in the start-up comparison]   (default: 20)
# The start-up comparison alone: build-bench/bench/bench_start [runs] [x11|wayland|sway]
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
. tools/xvfb.sh
konzertina_pakete_verlangen messen

laeufe="${1:-20}"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
# Qt warns on every start without a runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$arbeit"
fi

# The screen of the start-up comparison.
auf_xvfb() { QT_QPA_PLATFORM=xcb konzertina_auf_xvfb "$arbeit" 1280x800 "$@"; }

bench=build-bench/bench
echo
"$bench/bench_start" "$laeufe"
echo
auf_xvfb "$bench/bench_antwort" --benchmark_counters_tabular=true
echo
auf_xvfb "$bench/bench_flaechen"
echo
auf_xvfb "$bench/bench_bilder" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
