# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by start.sh and test.sh: installs the Debian packages the build, the tests, the benchmarks and the
# CI checks need, then configures and builds the project. The scripts that only use what it installs
# (bench/messen.sh, tools/bildschirmfoto.sh) check for it here. Source it; do not run it.

konzertina_pakete=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libturbojpeg0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libxcb1-dev libxcb-shm0-dev
    xvfb xauth xdotool x11-utils imagemagick libx11-dev libxcomposite-dev openbox
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
    weston qt6-wayland libwayland-dev
    sway wtype grim
    fonts-dejavu-core fonts-dejavu-extra
    desktop-file-utils appstream
    dpkg-dev file lintian groff-base
    clang-format-19
)

# konzertina_fehlend PAKET...: prints those of the given packages that are not installed, one a line.
konzertina_fehlend() {
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$p"
        fi
    done
}

# Prints the packages of the list above that are not installed, one a line.
konzertina_pakete_fehlend() {
    konzertina_fehlend "${konzertina_pakete[@]}"
}

# konzertina_pakete_verlangen NAME: for the scripts that install nothing themselves; fails, naming what is
# missing and where it comes from, unless every package of the list is installed.
konzertina_pakete_verlangen() {
    local -a fehlend
    mapfile -t fehlend < <(konzertina_pakete_fehlend)
    if [ "${#fehlend[@]}" -gt 0 ]; then
        echo "$1: missing packages: ${fehlend[*]}" >&2
        echo "$1: tools/test.sh installs them (the list is in tools/setup.sh)" >&2
        return 1
    fi
}

konzertina_sperre_sekunden=600

# What needs root runs through sudo where this is not root.
konzertina_root=()
[ "$(id -u)" -eq 0 ] || konzertina_root=(sudo)

# Says which process holds the package lock, if one does, so that the wait apt-get then does is explained.
# dpkg and apt hold their locks with fcntl, which /proc/locks lists by process and inode.
konzertina_sperre_melden() {
    local sperre knoten halter
    for sperre in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
        knoten=$(stat -c %i "$sperre" 2>/dev/null) || continue
        halter=$(awk -v k=":$knoten\$" '$6 ~ k { print $5; exit }' /proc/locks)
        if [ -n "$halter" ]; then
            echo "Warte höchstens ${konzertina_sperre_sekunden} s auf die Paketverwaltung:" \
                "$sperre gehört gerade Prozess $halter ($(cat "/proc/$halter/comm" 2>/dev/null))."
            return
        fi
    done
}

# konzertina_installieren PAKET...: installs those of the given packages that are missing.
konzertina_installieren() {
    local -a fehlend
    mapfile -t fehlend < <(konzertina_fehlend "$@")
    [ "${#fehlend[@]}" -gt 0 ] || return 0
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    # Another apt (an unattended upgrade, a software centre) may hold the package lock: wait for it,
    # saying so, for at most konzertina_sperre_sekunden, instead of failing at once.
    local apt=("${konzertina_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get
        -o "DPkg::Lock::Timeout=${konzertina_sperre_sekunden}")
    konzertina_sperre_melden
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${fehlend[@]}"
}

konzertina_pakete_installieren() {
    konzertina_installieren "${konzertina_pakete[@]}"
    # The screen reader test hears Orca speak German, which it does only in a German locale; a fresh
    # Debian has none generated.
    if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
        echo "Erzeuge die Locale de_DE.UTF-8"
        "${konzertina_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi
}

# konzertina_bauen PRESET: configures and builds into the preset's folder (CMakePresets.json).
konzertina_bauen() {
    local preset="$1"
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$(nproc)"
}
