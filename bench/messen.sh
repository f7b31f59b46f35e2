#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with optimisation (preset bench, into build-bench/) and runs every benchmark: start-up
# and peak memory against a bare Qt window, response to keys and clicks, repainted areas, and picture
# decoding. The start-up comparison starts an X server of its own; the others share one started here.
# Usage: bench/messen.sh [runs of each program in the start-up comparison]   (default: 20)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
konzertina_pakete_installieren

ordner=build-bench
laeufe="${1:-20}"
cmake --preset bench > /dev/null
cmake --build --preset bench -j "$(nproc)"

# Qt warns on every start without a runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi

echo
"$ordner/bench/bench_start" "$laeufe"

# One X server on a free display for the benchmarks that measure inside the program.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$fifo" 2> /dev/null &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true' EXIT
read -r anzeige < "$fifo"
rm -f "$fifo"
export DISPLAY=":$anzeige" QT_QPA_PLATFORM=xcb

echo
"$ordner/bench/bench_antwort" --benchmark_counters_tabular=true
echo
"$ordner/bench/bench_flaechen"
echo
"$ordner/bench/bench_bilder" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
