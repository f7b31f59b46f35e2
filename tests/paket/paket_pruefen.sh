#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: builds it from a Release build (preset paket), lints it, installs
# it with apt, validates the installed desktop entry and metainfo, starts the installed program on a
# virtual X server and a session bus of its own until both windows are open, ends all three, then purges
# the package and checks that none of its files is left.
# It installs into the running system, so it runs only on a disposable machine: with CI=true, or when
# KONZERTINA_PAKET_TEST=1 asks for it. Otherwise it reports itself skipped (exit code 77).
# Usage: paket_pruefen.sh QUELLORDNER VERSION APP_ID [APPSTREAM-OPTION...]
# The AppStream options are those the metainfo is validated with (tests/CMakeLists.txt); --no-net without.
set -euo pipefail

quelle="${1:?Aufruf: paket_pruefen.sh QUELLORDNER VERSION APP_ID}"
version="${2:?Aufruf: paket_pruefen.sh QUELLORDNER VERSION APP_ID}"
app_id="${3:?Aufruf: paket_pruefen.sh QUELLORDNER VERSION APP_ID}"
shift 3
appstream_optionen=("$@")
[ "${#appstream_optionen[@]}" -gt 0 ] || appstream_optionen=(--no-net)
paket=konzertina
fenster=('Töne auf der Deutschen Konzertina' 'Gebrauchsanleitung')
frist=60  # seconds any one wait may take

if [ "${CI:-}" != true ] && [ "${KONZERTINA_PAKET_TEST:-}" != 1 ]; then
    echo "Skipped: this test installs and removes the package system-wide; it runs with CI=true or" \
        "KONZERTINA_PAKET_TEST=1, on a machine that may be changed."
    exit 77
fi

als_root=()
lintian_optionen=(--fail-on error --display-info)
if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
else
    lintian_optionen+=(--allow-root)
fi
# Waits for the dpkg lock rather than failing when another apt is at work.
apt_get() {
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@"
}

arbeit="$(mktemp -d)"
installiert=""
xvfb_pid=""
bus_pid=""
programm_pid=""
aufraeumen() {
    [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    # A failed run must not leave the package behind for the next one.
    if [ -n "$installiert" ]; then
        apt_get remove --purge "$paket" >/dev/null 2>&1 || true
    fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

scheitern() {
    echo "paket: $*" >&2
    local log
    for log in "$arbeit"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
    done
    exit 1
}

# bis BESCHREIBUNG BEFEHL...: runs the command until it succeeds, or fails after $frist seconds.
bis() {
    local was="$1"
    shift
    local ende=$((SECONDS + frist))
    until "$@"; do
        [ "$SECONDS" -lt "$ende" ] || scheitern "gave up waiting for $was"
        sleep 0.2
    done
}

paketzustand() { dpkg-query -W -f='${db:Status-Status}' "$paket" 2>/dev/null || true; }
zustand="$(paketzustand)"
if [ -n "$zustand" ] && [ "$zustand" != not-installed ]; then
    scheitern "$paket is on this system already ($zustand); purge it before running this test"
fi

echo "== Release build and package"
cd "$quelle"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --workflow --preset paket
deb="$quelle/build-paket/${paket}_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || scheitern "cpack made no $deb"
dpkg-deb --info "$deb"
echo "size: $(stat -c %s "$deb") bytes"

# The control fields that do not come from CPack's defaults.
while IFS='=' read -r feld erwartet; do
    wert="$(dpkg-deb -f "$deb" "$feld")"
    [[ "$wert" =~ $erwartet ]] || scheitern "$feld is \"$wert\", expected to match /$erwartet/"
done <<'FELDER'
Package=^konzertina$
Section=^education$
Priority=^optional$
Recommends=^qt6-wayland$
Maintainer=^Konzertina-Projekt <[^@ ]+@[^@ ]+>$
Depends=(^|, )libqt6widgets6 \(>= [^)]+\)(,|$)
Depends=(^|, )libturbojpeg0 \(>= [^)]+\)(,|$)
Depends=(^|, )qt6-translations-l10n(,|$)
FELDER
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || scheitern "the package's version is not $version"

echo "== lintian"
# Where AppStream 1.0 warns of the missing home page, lintian passes that on as the warning
# appstream-metadata-validation-failed, which names no reason, so it stays in the report and is not
# overridden: an override would hide every other AppStream fault too. The metainfo is validated below with
# exactly that one warning accepted.
# Kept beside the package as well: CTest shows a passing test's output to nobody, and CI prints this file.
lintian "${lintian_optionen[@]}" "$deb" | tee "$quelle/build-paket/lintian.txt" ||
    scheitern "lintian reports errors"

echo "== install"
installiert=1
apt_get install --no-install-recommends "$deb"
[ "$(paketzustand)" = installed ] || scheitern "$paket is not installed after apt-get install"
dpkg -L "$paket" >"$arbeit/dateien"
for datei in /usr/bin/konzertina "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    /usr/share/doc/konzertina/copyright /usr/share/doc/konzertina/changelog.gz \
    /usr/share/man/man1/konzertina.1.gz /usr/share/man/de/man1/konzertina.1.gz; do
    grep -qxF "$datei" "$arbeit/dateien" || scheitern "the package does not hold $datei"
    [ -f "$datei" ] || scheitern "$datei is not on the system after installing"
done
[ -x /usr/bin/konzertina ] || scheitern "/usr/bin/konzertina is not executable"

desktop-file-validate "/usr/share/applications/$app_id.desktop" ||
    scheitern "the installed desktop entry is not valid"
appstreamcli validate "${appstream_optionen[@]}" "/usr/share/metainfo/$app_id.metainfo.xml" ||
    scheitern "the installed metainfo is not valid"
zcat /usr/share/doc/konzertina/changelog.gz >"$arbeit/changelog"
changelog_version="$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)"
[ "$changelog_version" = "$version" ] ||
    scheitern "the changelog's newest entry is $changelog_version, not $version"

echo "== start /usr/bin/konzertina"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xvfb_pid=$!
bis "Xvfb to start" grep -q . "$arbeit/anzeige"
DISPLAY=":$(head -n1 "$arbeit/anzeige")"
export DISPLAY
# Without a session bus, Qt's accessibility bridge would launch one that outlives the test. This one is
# ended with the X server; dbus-run-session would leave its bus behind when it is itself killed.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$arbeit/bus" 2>"$arbeit/dbus.log" &
bus_pid=$!
bis "the session bus to start" grep -q . "$arbeit/bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$arbeit/bus")"
export DBUS_SESSION_BUS_ADDRESS
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit" /usr/bin/konzertina >"$arbeit/konzertina.log" 2>&1 &
programm_pid=$!
sichtbar() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
for titel in "${fenster[@]}"; do
    bis "the window \"$titel\"" sichtbar "$titel"
    echo "open: $titel"
done
kill -0 "$programm_pid" 2>/dev/null || scheitern "konzertina ended by itself"
kill "$programm_pid"
wait "$programm_pid" 2>/dev/null || true
programm_pid=""
kill "$bus_pid" "$xvfb_pid"
wait "$bus_pid" "$xvfb_pid" 2>/dev/null || true
bus_pid=""
xvfb_pid=""
unset DBUS_SESSION_BUS_ADDRESS

echo "== purge"
apt_get remove --purge "$paket"
installiert=""
zustand="$(paketzustand)"
[ -z "$zustand" ] || [ "$zustand" = not-installed ] || scheitern "$paket is still known to dpkg as $zustand"
# Folders that other packages share (/usr/bin, the icon theme's) stay; anything else of ours must be gone.
uebrig=()
while read -r pfad; do
    if [ -d "$pfad" ] && [ ! -L "$pfad" ] && dpkg -S "$pfad" >/dev/null 2>&1; then
        continue
    fi
    if [ -e "$pfad" ] || [ -L "$pfad" ]; then
        uebrig+=("$pfad")
    fi
done <"$arbeit/dateien"
[ "${#uebrig[@]}" -eq 0 ] || scheitern "left behind after purging: ${uebrig[*]}"
echo "The package was built, linted, installed, started and purged without a trace."
