#!/usr/bin/env bash
# smoke.sh BUILDDIR: starts the real program in a virtual X display and checks that it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
if [[ ! -x "$dir/app/vortelin" ]]; then
  echo "(no program yet; smoke test skipped)"
  exit 0
fi
xvfb-run -a -s "-screen 0 1024x768x24" "$dir/app/vortelin" --smoke-test
