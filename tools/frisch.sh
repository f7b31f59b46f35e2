#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command on a machine that has nothing but what a newcomer has: a fresh Debian root
# (debootstrap's minimal variant, plus git, sudo and ca-certificates), made from the package mirror this
# machine's apt already uses, with this checkout's HEAD cloned into it and ../shared beside the clone.
#
# Usage: tools/frisch.sh 12|13 [root|user] [PRESET...]        (default: root, preset ci)
#
#   root  the suite runs as root, the clone in /root (mode 0700), with no LANG set;
#   user  it runs as the user "lerner", who has sudo, the clone in that user's home.
#
# Each PRESET is one run of `tools/test.sh PRESET`; CI and KONZERTINA_PAKET_TEST are passed on. The root lives
# in a private mount and process namespace, so its mounts and every process started in it end with the run,
# also when a step fails; the root itself is removed afterwards (KONZERTINA_FRISCH_BEHALTEN=1 keeps it).
# Needs root; where it is not run as root it asks sudo.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"

case "${1:-}" in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *)
        echo "usage: tools/frisch.sh 12|13 [root|user] [PRESET...]" >&2
        exit 2
        ;;
esac
version="$1"
shift
wer=root
if [ "$#" -gt 0 ] && { [ "$1" = root ] || [ "$1" = user ]; }; then
    wer="$1"
    shift
fi
presets=("$@")
[ "${#presets[@]}" -gt 0 ] || presets=(ci)

if [ "$(id -u)" -ne 0 ]; then
    exec sudo env CI="${CI:-}" KONZERTINA_PAKET_TEST="${KONZERTINA_PAKET_TEST:-}" \
        KONZERTINA_FRISCH_BEHALTEN="${KONZERTINA_FRISCH_BEHALTEN:-}" "$0" "$version" "$wer" "${presets[@]}"
fi

. "$quelle/tools/setup.sh"
konzertina_installieren debootstrap

# The mirror apt uses for this machine's own Debian release (not its security or updates archive): the
# same archive serves every release.
spiegel=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' |
    awk -v s="$(. /etc/os-release && echo "$VERSION_CODENAME")" '$2 == s && $3 == "main" { print $1; exit }')
if [ -z "$spiegel" ]; then
    echo "frisch.sh: no Debian mirror for this release in apt's sources" >&2
    exit 1
fi

commit=$(git -C "$quelle" rev-parse HEAD)
if [ -n "$(git -C "$quelle" status --porcelain --untracked-files=no)" ]; then
    echo "frisch.sh: note: uncommitted changes are not part of the test; it runs $commit"
fi

wurzel=$(mktemp -d "${KONZERTINA_FRISCH_ORDNER:-/var/tmp}/konzertina-frisch-$version-$wer.XXXXXX")
aufraeumen() {
    # Nothing is mounted in the root outside the namespace that ended; refuse to delete through a mount.
    if grep -qF " $wurzel/" /proc/self/mountinfo; then
        echo "frisch.sh: $wurzel still has mounts; left in place" >&2
    elif [ "${KONZERTINA_FRISCH_BEHALTEN:-}" = 1 ]; then
        echo "frisch.sh: root kept in $wurzel"
    else
        rm -rf --one-file-system "$wurzel"
    fi
}
trap aufraeumen EXIT
# mktemp makes the folder for its owner alone; as the root's "/" it must be open to every user.
chmod 0755 "$wurzel"

beginn=$SECONDS
echo "== Debian $version ($suite) from $spiegel into $wurzel"
debootstrap --variant=minbase --include=git,sudo,ca-certificates "$suite" "$wurzel" "$spiegel" \
    >"$wurzel.debootstrap.log" 2>&1 || {
    tail -n 30 "$wurzel.debootstrap.log" >&2
    rm -f "$wurzel.debootstrap.log"
    exit 1
}
rm -f "$wurzel.debootstrap.log"
echo "== root made in $((SECONDS - beginn)) s"

# Where the clone goes and who runs it.
if [ "$wer" = root ]; then
    heim=/root
else
    heim=/home/lerner
fi
git clone -q --no-local --no-checkout "$quelle" "$wurzel$heim/konzertina"
git -C "$wurzel$heim/konzertina" checkout -q --detach "$commit"
if [ -d "$quelle/../shared" ]; then
    cp -a "$quelle/../shared" "$wurzel$heim/shared"
fi

# The run inside: a fresh shell's environment, nothing of this one's but CI and the package test's switch;
# the test command is started from another folder than the clone.
innen=$(
    cat <<'INNEN'
set -euo pipefail
if [ "$WER" = user ]; then
    useradd -m -s /bin/bash lerner 2>/dev/null || true
    echo 'lerner ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/lerner
    chmod 0440 /etc/sudoers.d/lerner
    chown -R lerner:lerner /home/lerner
    als=(runuser -u lerner --)
else
    chmod 0700 /root
    als=()
fi
status=0
for preset in $PRESETS; do
    echo "== tools/test.sh $preset ($WER, in $HEIM/konzertina)"
    anfang=$SECONDS
    if ! (cd / && "${als[@]}" env -i HOME="$HEIM" USER="${WER/user/lerner}" LOGNAME="${WER/user/lerner}" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin CI="$CI" KONZERTINA_PAKET_TEST="$PAKET" \
        bash "$HEIM/konzertina/tools/test.sh" "$preset"); then
        status=1
    fi
    echo "== tools/test.sh $preset: $([ "$status" = 0 ] && echo passed || echo FAILED) in $((SECONDS - anfang)) s"
    if [ -f "$HEIM/konzertina/build-paket/lintian.txt" ]; then
        echo "lintian on the package:"
        cat "$HEIM/konzertina/build-paket/lintian.txt"
    fi
    [ "$status" = 0 ] || break
done
exit "$status"
INNEN
)

# A private mount and process namespace: proc of its own, the machine's devices and sysfs, an empty /tmp,
# /run and /dev/shm of its own. When its first process ends, every process in it is killed and its mounts
# are gone.
unshare --mount --propagation private --pid --fork -- /bin/bash -euc '
    w="$1"
    shift
    mount -t proc proc "$w/proc"
    mount --rbind /sys "$w/sys"
    mount --rbind /dev "$w/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$w/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$w/tmp"
    mount -t tmpfs -o mode=0755 tmpfs "$w/run"
    exec chroot "$w" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
' frisch "$wurzel" WER="$wer" HEIM="$heim" PRESETS="${presets[*]}" CI="${CI:-}" \
    PAKET="${KONZERTINA_PAKET_TEST:-}" /bin/bash -c "$innen" || status=$?
status=${status:-0}
echo "== Debian $version, $wer: $([ "$status" = 0 ] && echo passed || echo FAILED) in $((SECONDS - beginn)) s"
exit "$status"
