#!/usr/bin/env bash
# start.sh BUILDDIR: starts the program from BUILDDIR (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
program=("$dir/app/vortelin" "$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: starting under Xvfb."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "${program[@]}"
fi
exec "${program[@]}"
