# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that need a virtual X server (bench/messen.sh, tools/bildschirmfoto.sh): Debian's
# xvfb-run under dbus-run-session, the one way they start one. Source it; do not run it.

# konzertina_auf_xvfb ORDNER BREITExHOEHE BEFEHL...: runs the command on an X server and a session bus of
# its own, on a free display with one screen of that size at 24 bits; both end with the command. Without
# the bus, Qt's accessibility bridge would launch one that outlives the server. The server's log goes to
# ORDNER, which the caller removes; when the command fails, the end of what the server said follows its own
# messages (with -a, xvfb-run tries up to ten displays, and a server that cannot start says so each time).
konzertina_auf_xvfb() {
    local protokoll="$1/xvfb.log"
    local schirm="$2"
    shift 2
    local status=0
    : >"$protokoll"
    dbus-run-session -- xvfb-run -a -e "$protokoll" -s "-screen 0 ${schirm}x24" "$@" || status=$?
    if [ "$status" -ne 0 ] && [ -s "$protokoll" ]; then
        echo "xvfb-run: the X server said, at the end:" >&2
        tail -n 12 "$protokoll" >&2
    fi
    return "$status"
}
