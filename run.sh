#!/usr/bin/env bash
# Installs what is missing, builds VORTELIN and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTELIN_TESTS=OFF -DVORTELIN_BENCH=OFF
exec scripts/start.sh build "$@"
