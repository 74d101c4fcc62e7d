#!/usr/bin/env bash
# web.sh [build|serve|test]: VORTELIN as a static web page.
#   build (default)  installs the Debian packages it needs, builds zlib, libpng and FreeType
#                    from Debian's source packages once into a cache folder, then build-web/
#                    (index.html, vortelin.js, vortelin.wasm, vortelin.data with the fonts).
#   serve            serves build-web/ on 127.0.0.1 and prints the address.
#   test             builds, then runs the browser tests in headless Chromium; the reference
#                    pictures come from a desktop build with tests (VORTELIN_NATIVE_BUILD,
#                    default build/). Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
action=${1:-build}

cache=${VORTELIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vortelin-web}
out=$root/build-web
objdir=$root/build-web-obj
jobs=${VORTELIN_WEB_JOBS:-$(nproc)}

# Debian's emscripten needs Debian's node modules (acorn) even when another node is first on
# PATH.
export NODE_PATH=/usr/share/nodejs

install_packages() {
  scripts/deps.sh emscripten chromium gperf dpkg-dev python3 fonts-dejavu-core \
    fonts-dejavu-extra fonts-liberation2
}

# The mirror apt already uses: the first URI of a deb822 .sources file, else of a one-line
# "deb" entry.
debian_mirror() {
  local uri
  uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [[ -n $uri ]] || uri=$(awk '$1 == "deb" {for (i = 2; i <= NF; ++i) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | head -1 || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

# deb-src lines for that mirror's bookworm suites, in a file of our own; the package lists are
# read again when apt does not know the sources yet.
add_source_lines() {
  local list=/etc/apt/sources.list.d/vortelin-web-src.sources
  local as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  if [[ ! -f $list ]]; then
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
      "$(debian_mirror)" "bookworm bookworm-updates" \
      /usr/share/keyrings/debian-archive-keyring.gpg | "${as_root[@]}" tee "$list" > /dev/null
  fi
  [[ -n $(source_version zlib) ]] || "${as_root[@]}" apt-get update -q
}

# The version apt would fetch for a source package of bookworm.
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

fetch_source() {  # package -> prints the unpacked folder
  local package=$1 version dir
  version=$(source_version "$package")
  [[ -n $version ]] || { echo "web.sh: no source for $package" >&2; exit 1; }
  dir=$cache/src/$package-${version//[:+~]/_}
  if [[ ! -d $dir ]]; then
    mkdir -p "$dir.tmp"
    (cd "$dir.tmp" && apt-get source -q "$package=$version" > /dev/null)
    local unpacked
    unpacked=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
    mv "$unpacked" "$dir"
    rm -rf "$dir.tmp"
  fi
  echo "$dir"
}

# zlib, libpng and FreeType for WebAssembly, installed into $cache/prefix-<versions>.
build_libraries() {
  add_source_lines
  local zv pv fv
  zv=$(source_version zlib); pv=$(source_version libpng1.6); fv=$(source_version freetype)
  prefix=$cache/prefix-zlib$zv-png$pv-ft$fv
  prefix=${prefix//[:+~]/_}  # configure scripts take no colons in paths
  [[ -f $prefix/done ]] && return 0
  rm -rf "$prefix"
  local src work
  work=$cache/work
  rm -rf "$work"; mkdir -p "$work" "$prefix"

  src=$(fetch_source zlib)
  cp -r "$src" "$work/zlib"
  # zlib's CMake build wants a file Debian's tarball lacks; its own configure works.
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" > /dev/null &&
    emmake make -j "$jobs" libz.a > /dev/null && emmake make install > /dev/null)

  local cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DBUILD_SHARED_LIBS=OFF)
  src=$(fetch_source libpng1.6)
  emcmake cmake -S "$src" -B "$work/png" "${cmake_common[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$prefix" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" > /dev/null
  cmake --build "$work/png" -j "$jobs" > /dev/null
  cmake --install "$work/png" > /dev/null

  src=$(fetch_source freetype)
  emcmake cmake -S "$src" -B "$work/ft" "${cmake_common[@]}" -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" > /dev/null
  cmake --build "$work/ft" -j "$jobs" > /dev/null
  cmake --install "$work/ft" > /dev/null
  rm -rf "$work"
  touch "$prefix/done"
}

build_program() {
  local whole='-Wl,--whole-archive <LINK_ITEM> -Wl,--no-whole-archive'
  if [[ ! -f $objdir/build.ninja ]]; then
    PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig emcmake cmake -S . -B "$objdir" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DVORTELIN_WEB=ON -DVORTELIN_QT=OFF -DVORTELIN_TESTS=OFF \
      -DVORTELIN_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
      -DCMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE="$whole" \
      -DCMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED=TRUE \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" > /dev/null
  fi
  cmake --build "$objdir" -j "$jobs" --target vortelin_web
  mkdir -p "$out"
  cp "$objdir"/app/vortelin.{js,wasm,data} "$out/"
  cp platform/web/page/index.html platform/web/page/vortelin.css platform/web/page/vortelin_page.js "$out/"
}

serve() {
  local port=${VORTELIN_WEB_PORT:-8629}
  echo "VORTELIN: http://127.0.0.1:$port/"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "$port"
}

trap 'echo "web.sh $action: FAILED (line $LINENO)" >&2' ERR

case $action in
  libraries)
    install_packages; build_libraries ;;
  build)
    install_packages; build_libraries; build_program ;;
  serve)
    [[ -f $out/index.html ]] || { install_packages; build_libraries; build_program; }
    serve ;;
  test)
    install_packages; build_libraries; build_program
    # The desktop build draws the reference pictures.
    native=${VORTELIN_NATIVE_BUILD:-$root/build}
    [[ -f $native/build.ninja ]] || cmake -S . -B "$native" -G Ninja > /dev/null
    grep -q 'start_screen_png' "$native/build.ninja" || {
      echo "web.sh test: $native is built without tests; point VORTELIN_NATIVE_BUILD at a" \
        "build with them (e.g. build-asan)" >&2
      exit 1
    }
    cmake --build "$native" -j "$jobs" --target start_screen_png vortelin-render
    python3 tests/platform/web/browser_test.py "$out" "$native" \
      "${VORTELIN_WEB_SHOTS:-}" ;;
  *)
    echo "usage: scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
