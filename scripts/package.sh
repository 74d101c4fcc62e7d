#!/usr/bin/env bash
# package.sh [BUILDDIR]: builds the program in BUILDDIR (default: build, configured if new) and
# makes the Debian package vortelin_<version>_<arch>.deb in the current folder's top
# (the repository), printing its path.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTELIN_TESTS=OFF \
    -DVORTELIN_BENCH=OFF > /dev/null
fi
# cpack installs what is built, and builds nothing itself: the whole build (every program and
# generated file the install rules name) is brought up to date first.
cmake --build "$dir" -j "$(nproc)" > /dev/null
rm -rf "$dir/package"
(cd "$dir" && cpack -G DEB -D CPACK_CMAKE_GENERATOR=Ninja > cpack.log 2>&1) ||
  { cat "$dir/cpack.log"; exit 1; }
deb=$(ls "$dir"/package/vortelin_*.deb)
cp "$deb" .
echo "$(pwd)/$(basename "$deb")"
