#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a choice of the built tests again and again, beside programs that keep CPU cores busy, and stops at
# the first failing run: a test that fails only now and then, or only when the machine is busy, shows here.
#
# Usage: tools/wiederholen.sh [-n RUNS] [-k HOGS] [-b BUILD_DIR] [-p PRESET] [-- CTEST_ARGUMENT...]
#   -n  runs (default 20)
#   -k  CPU hogs (`yes > /dev/null`) running beside the tests (default 2)
#   -b  the build folder whose tests run (default build)
#   -p  run ctest with this preset instead of a build folder
#   the rest goes to ctest, e.g. `-- -L wayland` or `-- -R form1_test_wayland`
#
# Ends with "passed: P of N" and exit status 0 when every run passed; at the first failing run it keeps
# that run's output (the path is printed) and ends with that run's exit status. The hogs end with it.
set -euo pipefail
cd "$(dirname "$0")/.."

laeufe=20
fresser=2
ordner=build
vorgabe=
while getopts "n:k:b:p:" option; do
    case "$option" in
        n) laeufe="$OPTARG" ;;
        k) fresser="$OPTARG" ;;
        b) ordner="$OPTARG" ;;
        p) vorgabe="$OPTARG" ;;
        *)
            sed -n '/^# Usage/,/^# the rest/p' "$0" >&2
            exit 2
            ;;
    esac
done
shift $((OPTIND - 1))
[ "${1:-}" = -- ] && shift

if [ -n "$vorgabe" ]; then
    ctest=(ctest --preset "$vorgabe" --output-on-failure --no-tests=error "$@")
else
    ctest=(ctest --test-dir "$ordner" --output-on-failure --no-tests=error "$@")
fi

# Killed by their process ids, one by one: nothing else of the same name is touched.
hogs=()
aufraeumen() {
    for pid in "${hogs[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for ((i = 0; i < fresser; i++)); do
    yes >/dev/null &
    hogs+=("$!")
done

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
protokoll="$(mktemp -t wiederholen.XXXXXX)"
echo "wiederholen: $laeufe runs of: ${ctest[*]}; beside $fresser CPU hogs; $(nproc) cores"
bestanden=0
for ((lauf = 1; lauf <= laeufe; lauf++)); do
    beginn=$SECONDS
    status=0
    "${ctest[@]}" >"$protokoll" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "run $lauf: FAILED (ctest exit $status) after $((SECONDS - beginn)) s; its output: $protokoll"
        grep -E '^\s*[0-9]+ - |tests passed|Failed|SEGFAULT|Subprocess' "$protokoll" | tail -n 20 || true
        echo "passed: $bestanden of $laeufe (stopped at run $lauf)"
        exit "$status"
    fi
    bestanden=$((bestanden + 1))
    echo "run $lauf: passed in $((SECONDS - beginn)) s ($(grep -E 'tests passed' "$protokoll" || echo 'no tests'))"
done
rm -f "$protokoll"
echo "passed: $bestanden of $laeufe"
