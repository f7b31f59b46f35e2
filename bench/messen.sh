#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with optimisation (preset bench, into build-bench/) and runs every benchmark: start-up
# and peak memory against the floor (a bare Qt program with the same two windows), response to keys and
# clicks, repainted areas, and picture decoding. The start-up comparison starts an X server of its own;
# each of the others runs on one that xvfb-run starts. It installs nothing: tools/test.sh does.
# Usage: bench/messen.sh [runs of each program in the start-up comparison]   (default: 20)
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
