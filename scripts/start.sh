#!/usr/bin/env bash
# start.sh BUILDDIR: starts the program from BUILDDIR (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
if [[ -x "$dir/app/vortelin" ]]; then
  program=("$dir/app/vortelin" "$@")
else
  # No main window yet: draw the drawing layer's demonstration sheet.
  program=("$dir/app/gdi_demo_sheet" demo-sheet.png)
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -x "$dir/app/vortelin" ]]; then
  echo "No display: starting under Xvfb."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "${program[@]}"
fi
exec "${program[@]}"
