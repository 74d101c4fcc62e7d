#!/usr/bin/env bash
# smoke.sh BUILDDIR: starts the real program in a virtual X display and checks that it comes up
# and draws: the program reports its first painted frame, a screenshot of the display must show
# the start screen's colours, and the program must still be running; then it is closed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
if [[ ! -x "$dir/app/vortelin" ]]; then
  echo "smoke.sh: no program at $dir/app/vortelin (build it first)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$(realpath "$dir/app/vortelin")
# The settings of a first start, so that no note about a missing file waits for an answer.
printf '%s\n' "0 14 13 12 11 10 9 8 7 6 5 " "1101 1 1 1 1 1 1 1 1 1 1 " 5.000000 \
  15 1 15 1 1 1 1 1 1 531 2 4 1 1 0 > "$work/vortelin.cfg"

# Runs inside the virtual display.
inside() {
  local program=$1 work=$2
  cd "$work"  # the program's configuration file lives in its current directory
  "$program" --smoke-test > "$work/log" 2>&1 &
  local pid=$!
  for _ in $(seq 1 120); do
    grep -q "first frame" "$work/log" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.25
  done
  sleep 1  # let the window system show the frame
  if ! kill -0 "$pid" 2> /dev/null; then
    echo "smoke: the program is not running"; cat "$work/log"; return 1
  fi
  xwd -root -silent -out "$work/screen.xwd"
  grep VmRSS "/proc/$pid/status" | sed 's/^/smoke: idle /'
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  cat "$work/log"
}
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
  bash -c "$(declare -f inside); inside \"\$@\"" _ "$program" "$work"

# The start screen: sides of the squares in palette colours such as (0,128,0) green,
# (255,0,255) magenta and (0,255,255) cyan on black. Pixels are 32-bit words; whatever the byte
# order, each of these colours has a form no other colour of the picture has.
[[ -s "$work/screen.xwd" ]] || { echo "smoke: no screenshot"; exit 1; }
words=$(od -An -v -tx4 "$work/screen.xwd" | tr -s ' ' '\n')
for colour in "00008000|00800000" "00ff00ff|ff00ff00" "00ffff00|0000ffff|ffff0000"; do
  count=$(grep -cE "^($colour)$" <<< "$words" || true)
  if (( count < 50 )); then
    echo "smoke: colour $colour not on the screen ($count pixels)"; exit 1
  fi
done
echo "smoke: the program came up and drew its start screen"
