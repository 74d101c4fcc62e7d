#!/usr/bin/env bash
# accessibility_tree.sh PROGRAM: runs accessibility_tree.py in a virtual display with a private
# session bus (the accessibility bus starts on it), with the system's Python (where python3-pyatspi
# is). Exits 77 (skipped) when a tool is missing.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if ! command -v xvfb-run > /dev/null || ! command -v dbus-run-session > /dev/null ||
  ! /usr/bin/python3 -c 'import pyatspi' 2> /dev/null; then
  echo "(xvfb-run, dbus-run-session or pyatspi missing; accessibility test skipped)"
  exit 77
fi
# No desktop setting may turn the accessibility bus off.
unset NO_AT_BRIDGE
export GTK_A11Y=atspi
exec timeout 100 xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$1"
