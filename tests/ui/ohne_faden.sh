#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program where the process may start no thread at all: RLIMIT_NPROC at 1 refuses every new
# thread of a user who already runs a process. The limit binds no one who holds CAP_SYS_RESOURCE, as root
# does, so root runs the program as nobody.
set -eu
# LeakSanitizer looks for leaks at the end from a thread of its own, which cannot start here either.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all prlimit --nproc=1 -- "$@"
fi
exec prlimit --nproc=1 -- "$@"
