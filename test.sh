#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit tests in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, the monkey on the real window in that
# build, a short run of each fuzz target, a smoke test of the real window in the optimised build
# (which also builds the benchmarks), and the Debian package made from that build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)

echo "== sanitizer build and tests"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVORTELIN_SANITIZE=ON -DVORTELIN_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/system_leaks.supp ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== the browser version: its build and its tests in headless Chromium"
# The reference pictures come from the sanitizer build (the optimised one has no test programs).
ASAN_OPTIONS=detect_leaks=0 VORTELIN_NATIVE_BUILD=build-asan scripts/web.sh test

echo "== monkey: random user input to the real window for 3 minutes"
scripts/monkey.sh "${VORTELIN_MONKEY_SECONDS:-180}"

echo "== fuzz targets"
scripts/fuzz.sh "${VORTELIN_FUZZ_SECONDS:-15}"

echo "== optimised build and window smoke test"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTELIN_TESTS=OFF -DVORTELIN_BENCH=ON
scripts/smoke.sh build
scripts/hidpi.sh build

echo "== Debian package"
scripts/check_package.sh "$(scripts/package.sh build)"
echo "All tests passed."
