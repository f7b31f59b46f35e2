#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program where the process may start no thread at all: RLIMIT_NPROC at 1 refuses every new
# thread of a user who already runs a process. The limit binds no one who holds CAP_SYS_RESOURCE, and never
# the user root, so root runs the program as nobody.
# Usage: ohne_faden.sh PROGRAM [ARGUMENT...]
set -eu
# LeakSanitizer looks for leaks at the end from a thread of its own, which cannot start here either.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
if [ "$(id -u)" -ne 0 ]; then
    exec prlimit --nproc=1 -- "$@"
fi
# nobody need not reach the build: a clone under root's home (mode 0700), or one built under umask 077,
# is closed to it. It runs a copy of the program in a folder under /tmp whose modes are set here, not by
# the caller's umask, with a home, working folder and runtime folder of its own there, since root's are
# closed to it too and Qt would otherwise make a runtime folder under /tmp that outlives the test.
programm="$1"
shift
ordner="$(mktemp -d /tmp/ohne_faden.XXXXXX)"
trap 'rm -rf "$ordner"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
chmod 0755 "$ordner"
install -m 0755 "$programm" "$ordner/"
install -d -m 0700 -o nobody -g nogroup "$ordner/heim" "$ordner/laufzeit"
cd "$ordner/heim"
status=0
HOME="$ordner/heim" XDG_RUNTIME_DIR="$ordner/laufzeit" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
    prlimit --nproc=1 -- "$ordner/$(basename "$programm")" "$@" || status=$?
exit "$status"
