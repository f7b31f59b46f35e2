#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
konzertina_pakete_installieren
konzertina_bauen dev
exec build/ui/konzertina "$@"
