#!/usr/bin/env bash
# monkey.sh SECONDS [SEED]: runs the real program (the sanitizer build, or the build folder in
# VORTELIN_MONKEY_BUILD) in a virtual display for SECONDS and sends it random but plausible user
# input from SEED (a fresh one when none is given; it is printed). The program must not crash,
# must keep answering, and must end with as many live objects as it started with. A failure
# prints the seed and the last 100 events. With VORTELIN_MONKEY_STAY=1 the input never ends the
# program, and its resident memory is reported minute by minute (for a leak hunt, use a build
# without sanitizers: their quarantine of freed memory grows the resident size by itself).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: monkey.sh SECONDS [SEED]}
seed=${2:-$(( $(od -An -N4 -tu4 /dev/urandom) ))}
build=${VORTELIN_MONKEY_BUILD:-build-asan}
program=$(realpath "$build/app/vortelin")
[[ -x "$program" ]] || { echo "monkey: no program in $build"; exit 1; }
echo "monkey: seed $seed, ${seconds}s, $program"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings of a first start (no note about a missing file), the example data files, and
# things that are no data files: a named pipe and a 1 GB sparse file.
printf '%s\n' "0 14 13 12 11 10 9 8 7 6 5 " "1101 1 1 1 1 1 1 1 1 1 1 " 5.000000 \
  15 1 15 1 1 1 1 1 1 531 2 4 1 1 0 > "$work/vortelin.cfg"
cp examples/*.DAT "$work/"
mkfifo "$work/PIPE.DAT"
truncate -s 1G "$work/HUGE.DAT"
mkdir -p "$work/home"
# Whatever the program writes (profile, prints, images) stays in the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/system_leaks.supp
timeout $(( ${seconds%.*} + 300 )) xvfb-run -a -s "-screen 0 1024x768x24" \
  /usr/bin/python3 scripts/monkey.py "$program" "$work" "$seconds" "$seed"
