#!/usr/bin/env bash
# fresh-debian.sh: proves the README's two commands on a bare Debian 12.
#
# Makes (once) a minimal Debian 12 root with debootstrap from the mirror this machine's apt
# uses, cached in $VORTELIN_FRESH_CACHE (default /var/tmp/vortelin-fresh-debian/base). Each run
# copies that root, clones this repository's committed HEAD into the copy, runs ./test.sh there,
# then ./run.sh in a virtual display until the program reports its first painted frame.
# Needs root (debootstrap, chroot, mounts). Not part of ./test.sh: it takes half an hour.
# Package files this machine's apt has already downloaded are shared with the root.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
cache=${VORTELIN_FRESH_CACHE:-/var/tmp/vortelin-fresh-debian}
base=$cache/base
root=$cache/run
started=$(date +%s)
say() { printf 'fresh-debian: %s (%ds)\n' "$*" $(($(date +%s) - started)); }

[[ $(id -u) -eq 0 ]] || { echo "fresh-debian: run as root (debootstrap and chroot)"; exit 2; }
scripts/deps.sh debootstrap git

# The mirror apt already uses: the first URI of a deb822 source or of a one-line source.
mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/*.sources \
           2>/dev/null | grep -v security | head -n 1 || true)
if [[ -z "$mirror" ]]; then
  mirror=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' \
             /etc/apt/sources.list 2>/dev/null || true)
fi
mirror=${mirror:-http://deb.debian.org/debian}

if [[ ! -f "$base/.complete" ]]; then
  say "making a minimal Debian 12 root from $mirror in $base"
  rm -rf "$base"
  mkdir -p "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror" > "$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log"; exit 1; }
  touch "$base/.complete"
fi

mounted=()
cleanup() {
  local m p
  # Whatever still runs in the copy (a service a package started, an interrupted test).
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/root" 2> /dev/null) == "$root"* ]] && kill -9 "${p#/proc/}" 2> /dev/null
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    m=${mounted[i]}
    umount -l "$m" 2> /dev/null || true
  done
}
trap cleanup EXIT
mount_into() {  # mount_into TARGET ARGS...: mounts and remembers it for the clean-up
  local target=$root$1; shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

say "copying the root"
rm -rf "$root"
cp -a "$base" "$root"
# The same package sources and name service as this machine; no service starts in the root.
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2> /dev/null ||
  cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

say "cloning $(git rev-parse --short HEAD) into the root"
git clone -q --no-local "$repo" "$root/work/vortelin"

mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --rbind /dev
mount_into /dev/shm -t tmpfs tmpfs
mount_into /tmp -t tmpfs tmpfs
# Package files already downloaded on this machine are not fetched again (the root still installs
# every package itself); the package lists start from this machine's, and apt refreshes them.
mount_into /var/cache/apt/archives --bind /var/cache/apt/archives
cp -a /var/lib/apt/lists/. "$root/var/lib/apt/lists/"

in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
              LANG=C.UTF-8 TERM=dumb "$@"; }

say "./test.sh"
in_root /bin/bash -c 'cd /work/vortelin && ./test.sh' 2>&1 | tee "$cache/test.log" | tail -n 40
[[ ${PIPESTATUS[0]} -eq 0 ]] || { say "./test.sh FAILED (log: $cache/test.log)"; exit 1; }
say "./test.sh passed"

say "./run.sh until the first frame"
# A first start shows a note about the missing settings file and waits for an answer before the
# first frame; the settings of a first start (as scripts/smoke.sh writes them) let it draw.
in_root /bin/bash -c '
  cd /work/vortelin
  [[ -f vortelin.cfg ]] || printf "%s\n" "0 14 13 12 11 10 9 8 7 6 5 " "1101 1 1 1 1 1 1 1 1 1 1 " \
    5.000000 15 1 15 1 1 1 1 1 1 531 2 4 1 1 0 > vortelin.cfg
  mkdir -p /tmp/first-start && cd /tmp/first-start
  /work/vortelin/run.sh --smoke-test > run.log 2>&1 &
  for _ in $(seq 1 600); do
    grep -q "first frame" run.log && break
    sleep 0.5
  done
  cat run.log
  pkill -x vortelin || true  # by its name: a pattern would match this shell too
  wait || true
  grep -q "first frame after .* circle shown" run.log' | tail -n 5
[[ ${PIPESTATUS[0]} -eq 0 ]] || { say "./run.sh showed no first frame"; exit 1; }
say "both commands passed on a fresh Debian 12"
