#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, set at several line lengths, split no word that is not hyphenated in the page itself:
# English hyphenation rules cut German words wrongly ("Konz-ertina", "Gebrauchsan-leitung").
# Usage: silbentrennung_pruefen.sh SEITE...
set -euo pipefail

fehler=0
for seite in "$@"; do
    for laenge in 40 50 60 65 70 78 80 90 100 120; do
        # groff sets a hyphen at a line's end, its own or the page's, as U+2010.
        while IFS= read -r stueck; do
            # A hyphen of the page's own has the word's beginning before it in the source.
            if ! grep -qF -- "${stueck}-" "$seite"; then
                echo "$(basename "$seite") at ${laenge} columns splits \"${stueck}-\"" >&2
                fehler=1
            fi
        done < <(groff -man -Tutf8 -rLL="${laenge}n" -P-c "$seite" 2>/dev/null |
                 grep -oP '[[:alpha:]]+(?=‐$)' || true)
    done
done
exit "$fehler"
