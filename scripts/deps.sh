#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and nothing else
# (or, given package names, those instead). Idempotent: when everything is present it only asks
# dpkg and returns.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config make
  clang libclang-rt-14-dev
  # libraries
  qt6-base-dev qt6-svg-dev libgl-dev libfreetype-dev libfontconfig-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  # fonts the drawing layer maps faces to
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  # a display for the window smoke test and screenshots
  xvfb xauth
  # screenshots of the virtual display (window smoke test)
  x11-apps
  # the monkey's input and liveness probe (scripts/monkey.py)
  python3 python3-xlib
  # the Debian package: library dependencies (dpkg-shlibdeps), the file utility CPack asks,
  # checking the desktop entry, lintian, the AppStream metadata and the manual pages' index
  dpkg-dev file desktop-file-utils lintian appstream man-db
  # the printing test's private CUPS scheduler, its PDF queue, and pdfinfo to check the output
  cups printer-driver-cups-pdf poppler-utils
  # vector pages rasterised for comparison with the window's pixels (SVG)
  librsvg2-bin
  # PCX files made and read by other programs (image tests and benchmark); the clipboard as
  # other programs see it
  netpbm imagemagick xclip
  # the accessibility test walks the program's AT-SPI tree on a private session bus
  python3-pyatspi at-spi2-core dbus
  # the program as a Wayland client under a headless compositor
  weston qt6-wayland
  # a dark desktop theme for the dialogs' contrast test (qt6ct's dark colour scheme)
  qt6ct
  # the package check's file-manager view: MIME database, desktop database, xdg-mime, gio
  shared-mime-info xdg-utils libglib2.0-bin
)

(($# > 0)) && packages=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
