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
work=$(mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null; wait "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
read -r -t 30 number < "$work/display" || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
status=0
DISPLAY=:$number timeout 100 \
  dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$1" || status=$?
# What the X server said, for a run that failed.
[[ $status -eq 0 ]] || { echo "(Xvfb on :$number said:)"; cat "$work/xvfb.log"; }
exit "$status"
