#!/usr/bin/env bash
# hidpi.sh BUILDDIR: starts the program in a 2048 x 1536 virtual display with QT_SCALE_FACTOR=2
# and checks, in a screenshot, that the graph area shows every pixel of the drawing as an exact
# 2 x 2 block of one colour (no smoothing, no uneven scaling). HIDPI_SCALE=1.5 shows that the
# check fails when the scale is not whole.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
if [[ ! -x "$dir/app/vortelin" ]]; then
  echo "hidpi.sh: no program at $dir/app/vortelin (build it first)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[[ -n "${HIDPI_KEEP:-}" ]] && trap 'cp "$work"/screen.xwd "$HIDPI_KEEP"; rm -rf "$work"' EXIT
program=$(realpath "$dir/app/vortelin")
printf '%s\n' "0 14 13 12 11 10 9 8 7 6 5 " "1101 1 1 1 1 1 1 1 1 1 1 " 5.000000 \
  15 1 15 1 1 1 1 1 1 531 2 4 1 1 0 > "$work/vortelin.cfg"

inside() {
  local program=$1 work=$2
  cd "$work"
  QT_SCALE_FACTOR=${HIDPI_SCALE:-2} "$program" --smoke-test > "$work/log" 2>&1 &
  local pid=$!
  for _ in $(seq 1 120); do
    grep -q "first frame" "$work/log" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.25
  done
  sleep 1
  if ! kill -0 "$pid" 2> /dev/null; then
    echo "hidpi: the program is not running"; cat "$work/log"; return 1
  fi
  xwd -root -silent -out "$work/screen.xwd"
  kill "$pid"
  wait "$pid" 2> /dev/null || true
}
timeout 120 xvfb-run -a -s "-screen 0 2048x1536x24" \
  bash -c "$(declare -f inside); inside \"\$@\"" _ "$program" "$work"

xwd=$work/screen.xwd
[[ -s "$xwd" ]] || { echo "hidpi: no screenshot"; exit 1; }
field() { od -An -tu1 -j "$1" -N4 "$xwd" | awk '{print $1*16777216+$2*65536+$3*256+$4}'; }
header=$(field 0); width=$(field 16); height=$(field 20); bits=$(field 44); line=$(field 48)
colours=$(field 76)
stride=$((bits / 8))  # bytes of a pixel: 3 or 4, rows padded to `line` bytes
(( width == 2048 && height == 1536 && (stride == 3 || stride == 4) )) ||
  { echo "hidpi: unexpected screen ${width}x$height, $bits bits a pixel"; exit 1; }
# One text line per screen row, one word of hex digits per pixel, its bytes in file order.
tail -c +$((header + colours * 12 + 1)) "$xwd" | od -An -v -tx1 -w"$line" |
  awk -v width="$width" -v stride="$stride" '
    { row = ""
      for (i = 1; i <= stride * width; i += stride) {
        for (k = 0; k < stride; ++k) row = row $(i + k)
        row = row " "
      }
      print row }' > "$work/rows"
# The graph area: the box of start screen colours that appear nowhere else (magenta, cyan,
# yellow).
awk -v width="$width" '
  {
    n = split($0, px, " ")
    for (x = 1; x <= n; ++x) {
      p = px[x]
      if (p ~ /^(00)?ff00ff(00)?$/ || p ~ /^(00)?ffff00(00)?$/ || p ~ /^(00)?00ffff(00)?$/) {
        if (!found || x < left) left = x; if (!found || x > right) right = x
        if (!found) top = NR; bottom = NR; found = 1
      }
    }
    rows[NR] = $0
  }
  END {
    if (!found) { print "hidpi: no graph colours on the screen"; exit 1 }
    best = -1
    for (oy = 0; oy <= 1; ++oy) for (ox = 0; ox <= 1; ++ox) {
      bad = 0; blocks = 0
      for (y = top + oy; y + 1 <= bottom; y += 2) {
        split(rows[y], a, " "); split(rows[y + 1], b, " ")
        for (x = left + ox; x + 1 <= right; x += 2) {
          ++blocks
          if (a[x] != a[x + 1] || a[x] != b[x] || a[x] != b[x + 1]) ++bad
        }
      }
      if (best < 0 || bad < best) { best = bad; total = blocks }
    }
    printf "hidpi: graph area %dx%d px, %d of %d 2x2 blocks not of one colour\n",
      right - left + 1, bottom - top + 1, best, total
    exit best == 0 && total > 1000 ? 0 : 1
  }' "$work/rows"
