#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and runs the whole test suite.
# Usage: tools/test.sh [dev|asan]   (default: dev)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
preset="${1:-dev}"
konzertina_pakete_installieren
konzertina_bauen "$preset"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --preset "$preset" --output-on-failure -j "$(nproc)"
