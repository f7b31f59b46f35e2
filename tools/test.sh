#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and runs the whole test suite.
# Usage: tools/test.sh [dev|asan|ci|ci-asan]   (default: dev)
# With CI=true, dev and asan give way to ci and ci-asan, the same builds with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
preset="${1:-dev}"
if [ "${CI:-}" = true ]; then
    case "$preset" in
        dev) preset=ci ;;
        asan) preset=ci-asan ;;
    esac
fi
konzertina_pakete_installieren
konzertina_bauen "$preset"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --preset "$preset" --output-on-failure -j "$(nproc)"
