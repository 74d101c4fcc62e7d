#!/usr/bin/env bash
# accessibility_tree.sh PROGRAM: runs accessibility_tree.py in a virtual display with a private
# session bus (the accessibility bus starts on it), with the system's Python (where python3-pyatspi
# is). Exits 77 (skipped) when a tool is missing.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if ! command -v Xvfb > /dev/null || ! command -v dbus-run-session > /dev/null ||
  ! /usr/bin/python3 -c 'import pyatspi' 2> /dev/null; then
  echo "(Xvfb, dbus-run-session or pyatspi missing; accessibility test skipped)"
  exit 77
fi
# No desktop setting may turn the accessibility bus off.
unset NO_AT_BRIDGE
export GTK_A11Y=atspi
# The X server picks a free display itself (-displayfd), which a display number chosen
# beforehand (xvfb-run -a) cannot promise. Servers starting at the same moment can still meet on
# a display: one can end up with the socket file and another with the abstract socket that the
# program's X library tries first. So the display is tried on both sockets before use, and a run
# whose program could not reach its display is made again on a new server (the test's own
# checks are never repeated). -noreset: the probe leaving must not reset the server while the
# program connects.
work=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2> /dev/null; wait $xvfb 2> /dev/null; rm -rf "$work"' EXIT

stop_server() {
  kill "$xvfb" 2> /dev/null || true
  wait "$xvfb" 2> /dev/null || true
  xvfb=
}

start_server() {  # sets number and xvfb
  local attempt
  for attempt in 1 2 3 4 5; do
    rm -f "$work/display"
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" \
      2> "$work/xvfb.log" &
    xvfb=$!
    read -r -t 30 number < "$work/display" ||
      { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    /usr/bin/python3 "$here/x_display_probe.py" "$number" 2> /dev/null && return 0
    echo "(display :$number was not ours, attempt $attempt)"
    stop_server
  done
  echo "FAIL: no display of our own"
  cat "$work/xvfb.log"
  exit 1
}

for run in 1 2 3; do
  start_server
  status=0
  DISPLAY=:$number timeout 100 dbus-run-session -- \
    /usr/bin/python3 "$here/accessibility_tree.py" "$1" > "$work/out" 2>&1 || status=$?
  cat "$work/out"
  if [[ $status -ne 0 ]] && grep -q 'could not connect to display' "$work/out"; then
    echo "(the program could not reach display :$number; Xvfb said:)"
    cat "$work/xvfb.log"
    stop_server
    continue
  fi
  break
done
# What the X server said, for a run that failed.
[[ $status -eq 0 ]] || { echo "(Xvfb on :$number said:)"; cat "$work/xvfb.log"; }
exit "$status"
