#!/usr/bin/env bash
# check_package.sh DEB: checks the Debian package: its file list, its library dependencies, the
# sizes of its icons and its desktop entry (desktop-file-validate).
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./||' | sort > "$work/files"
expected=(usr/bin/vortelin usr/share/applications/vortelin.desktop usr/share/doc/vortelin/help.md)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vortelin.png")
done
for example in examples/*.DAT; do
  expected+=("usr/share/doc/vortelin/examples/$(basename "$example")")
done
printf '%s\n' "${expected[@]}" | sort > "$work/expected"
# The renderer is installed too once it is built; nothing else.
grep -vx 'usr/bin/vortelin-render' "$work/files" > "$work/files.main" || true
diff -u "$work/expected" "$work/files.main" || fail "unexpected file list"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libfreetype6 libfontconfig1 fonts-liberation2; do
  [[ "$depends" == *"$library"* ]] || fail "no dependency on $library ($depends)"
done

dpkg-deb -x "$deb" "$work/root"
for size in 16 32 48 64 128 256; do
  png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/vortelin.png"
  # Width and height: the first two 4-byte fields of the IHDR chunk, at byte 16.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$width" == "$size" && "$height" == "$size" ]] || fail "icon $size is ${width}x$height"
done

entry="$work/root/usr/share/applications/vortelin.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; fail "invalid desktop entry"; }
if grep -E ' (error|warning): ' <<< "$report"; then fail "desktop entry has warnings"; fi
grep -qx 'Exec=vortelin' "$entry" || fail "the entry does not start vortelin"
grep -qx 'Icon=vortelin' "$entry" || fail "the entry does not name the icon"
for category in Education Science Math Graphics; do
  grep -q "^Categories=.*\b$category;" "$entry" || fail "category $category missing"
done
echo "package: $(basename "$deb"): files, dependencies, icons and desktop entry as expected"
