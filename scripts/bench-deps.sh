#!/usr/bin/env bash
# Installs what the by-hand timing scripts in bench/ need beyond the build: hyperfine (times
# whole processes) and gnuplot-nox (the program the renderer is compared with). Not part of
# run.sh or test.sh.
set -euo pipefail
exec "$(dirname "$0")/deps.sh" hyperfine gnuplot-nox
