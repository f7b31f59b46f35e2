# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by start.sh and test.sh: installs the Debian packages the build, the tests, the benchmarks and the
# CI checks need, then configures and builds the project. Source it; do not run it.

konzertina_pakete=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev
    libturbojpeg0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libxcb1-dev
    xvfb xdotool x11-utils imagemagick libx11-dev openbox
    fonts-dejavu-core
    desktop-file-utils appstream
    dpkg-dev file lintian
    clang-format
)

konzertina_pakete_installieren() {
    local fehlend=()
    local p
    for p in "${konzertina_pakete[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            fehlend+=("$p")
        fi
    done
    if [ "${#fehlend[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# konzertina_bauen PRESET: configures and builds into the preset's folder (CMakePresets.json).
konzertina_bauen() {
    local preset="$1"
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$(nproc)"
}
