#!/usr/bin/env bash
# check_package.sh DEB: checks the Debian package: its file list, its library dependencies, the
# sizes of its icons, its desktop entry (desktop-file-validate), its AppStream metadata
# (appstreamcli), lintian (no error, no warning), the command lines of both programs without a
# display, and their manual pages (every option of --help, listed by man -k).
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./||' | sort > "$work/files"
expected=(usr/bin/vortelin usr/bin/vortelin-render usr/share/applications/vortelin.desktop
          usr/share/doc/vortelin/help.md usr/share/doc/vortelin/copyright
          usr/share/doc/vortelin/changelog.gz usr/share/metainfo/org.vortelin.vortelin.metainfo.xml
          usr/share/man/man1/vortelin.1.gz usr/share/man/man1/vortelin-render.1.gz
          usr/share/mime/packages/vortelin.xml etc/xdg/vortelin/vortelin.cfg)
# vortelin-render's PDF and SVG writers, a private module.
expected+=("usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vortelin/vortelin-vector.so")
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vortelin.png")
done
for example in examples/*.DAT; do
  expected+=("usr/share/doc/vortelin/examples/$(basename "$example")")
done
printf '%s\n' "${expected[@]}" | sort > "$work/expected"
diff -u "$work/expected" "$work/files" || fail "unexpected file list"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libfreetype6 libfontconfig1 fonts-liberation2; do
  [[ "$depends" == *"$library"* ]] || fail "no dependency on $library ($depends)"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || fail "qt6-wayland not recommended"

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
grep -qx 'Exec=vortelin %f' "$entry" || fail "the entry does not start vortelin with a file"
grep -qx 'Icon=vortelin' "$entry" || fail "the entry does not name the icon"
for category in Education Science Math Graphics; do
  grep -q "^Categories=.*\b$category;" "$entry" || fail "category $category missing"
done
[[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles)" == /etc/xdg/vortelin/vortelin.cfg ]] ||
  fail "the default settings are not a conffile"

# A file manager's view of the installed files: the data type is found by its #GRAPH line (not
# by the .dat ending), and VORTELIN is the program for it and for PCX pictures.
# (update-mime-database notes that the tree is outside the search path: it is meant to be.)
update-mime-database "$work/root/usr/share/mime" > /dev/null 2>&1
update-desktop-database "$work/root/usr/share/applications"
# Named as data files are (examples/*.DAT): a name with a type of its own, such as .txt, is
# taken by that type's glob before any contents are looked at.
printf '#GRAPH = PIE\n10\n20\n' > "$work/PIE.DAT"
printf '1 2 3\n' > "$work/other.dat"
export XDG_DATA_DIRS="$work/root/usr/share:/usr/share" XDG_DATA_HOME="$work/data-home"
type=$(gio info -a standard::content-type "$work/PIE.DAT" | awk '/content-type/ { print $2 }')
[[ "$type" == application/x-vortelin-data ]] || fail "a data file is $type"
type=$(gio info -a standard::content-type "$work/other.dat" | awk '/content-type/ { print $2 }')
[[ "$type" != application/x-vortelin-data ]] || fail "every .dat is taken for a VORTELIN file"
for type in application/x-vortelin-data image/vnd.zbrush.pcx; do
  [[ "$(XDG_CURRENT_DESKTOP= xdg-mime query default "$type")" == vortelin.desktop ]] ||
    fail "VORTELIN is not the program for $type"
done
unset XDG_DATA_DIRS XDG_DATA_HOME

metainfo="$work/root/usr/share/metainfo/org.vortelin.vortelin.metainfo.xml"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$report"; fail "invalid AppStream metadata"; }
if grep -E '^[EW]: ' <<< "$report"; then fail "AppStream metadata has warnings"; fi
grep -q '<launchable type="desktop-id">vortelin.desktop</launchable>' "$metainfo" ||
  fail "the AppStream metadata does not name the desktop entry"

report=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$report"; fail "lintian failed"; }
if grep -E '^[EW]: ' <<< "$report"; then fail "lintian reports errors or warnings"; fi

# The programs carry Debian's hardening: position independent, read-only relocations bound at
# start, the stack protector and fortified functions.
for program in vortelin vortelin-render; do
  binary="$work/root/usr/bin/$program"
  readelf -d "$binary" | grep -q 'Flags:.*NOW.*PIE' || fail "$program is not PIE with BIND_NOW"
  readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no RELRO"
  symbols=$(readelf --dyn-syms -W "$binary")
  grep -q __stack_chk_fail <<< "$symbols" || fail "$program has no stack protector"
  grep -qE '__[a-z]+_chk' <<< "$symbols" || fail "$program uses no fortified functions"
done

# Both programs answer --help and --version without a display, and refuse an unknown option in
# one line with status 2.
run() {  # run PROGRAM ARGS...: sets out, err and status
  local program=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/$program" "$@" \
    > "$work/out" 2> "$work/err" || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}
for program in vortelin vortelin-render; do
  run "$program" --version
  [[ $status == 0 && "$out" == "$program 2.8" && -z "$err" ]] ||
    fail "$program --version: status $status, output '$out', errors '$err'"
  run "$program" --help
  [[ $status == 0 && "$out" == Usage:* && -z "$err" ]] ||
    fail "$program --help: status $status, errors '$err'"
  grep -oE '(^|[ ,|(])--?[a-z0-9][a-z0-9-]*' "$work/out" | sed 's/^[ ,|(]//' | sort -u \
    > "$work/$program.options"
  run "$program" --no-such-option
  [[ $status == 2 && -z "$out" && $(wc -l < "$work/err") == 1 ]] ||
    fail "$program --no-such-option: status $status, errors '$err'"

  # Every option of --help is in the manual page.
  page=$(LC_ALL=C MANWIDTH=200 man -l "$work/root/usr/share/man/man1/$program.1.gz" 2> "$work/err")
  [[ ! -s "$work/err" ]] || { cat "$work/err"; fail "$program.1 has warnings"; }
  [[ $(wc -l < "$work/$program.options") -ge 2 ]] || fail "no options found in $program --help"
  while read -r option; do
    grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|\$)" <<< "$page" ||
      fail "$program.1 does not describe $option"
  done < "$work/$program.options"
done

# vortelin-render loads no Qt library for a PNG file, and finds its PDF and SVG writers where
# the package put them.
if readelf -d "$work/root/usr/bin/vortelin-render" | grep -q 'NEEDED.*libQt'; then
  fail "vortelin-render needs Qt for every picture"
fi
for output in graph.png graph.pdf graph.svg; do
  run vortelin-render --expr 'sin(x)' --size 320x200 -o "$work/$output"
  [[ $status == 0 && -z "$err" && -s "$work/$output" ]] ||
    fail "vortelin-render -o $output: status $status, errors '$err'"
done
[[ $(head -c 5 "$work/graph.pdf") == %PDF- ]] || fail "graph.pdf is not a PDF file"
grep -q '<svg' "$work/graph.svg" || fail "graph.svg is not an SVG file"

# man -k finds both pages in an index of the package's manual pages.
mandb -q "$work/root/usr/share/man" > /dev/null 2>&1 || fail "mandb cannot index the manual pages"
listed=$(MANPATH="$work/root/usr/share/man" man -k vortelin)
for program in vortelin vortelin-render; do
  grep -q "^$program (1) " <<< "$listed" || fail "man -k vortelin does not list $program ($listed)"
done
echo "package: $(basename "$deb"): files, dependencies, icons, desktop entry, AppStream metadata,"
echo "package: lintian, hardening, --help and --version, manual pages and man -k as expected"
