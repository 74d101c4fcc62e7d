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
# The X server picks a free display itself (-displayfd): a display number chosen beforehand, as
# xvfb-run -a does, can be taken by another server starting at the same moment.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$fifo" 2> /dev/null &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null; wait "$xvfb" 2> /dev/null; rm -f "$fifo"' EXIT
read -r -t 30 number < "$fifo" || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=:$number timeout 100 \
  dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$1"
