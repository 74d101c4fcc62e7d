#!/usr/bin/env bash
# wayland_smoke.sh BUILDDIR: starts the real program as a native Wayland client of a headless
# compositor (weston) and checks from the compositor's own screenshot that the window shows the
# drawn start screen, not a blank area. Exits 77 (skipped) when weston or Qt's Wayland plugin is
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
program=$(realpath "$dir/app/vortelin" 2> /dev/null || true)
if [[ ! -x "$program" ]] || ! command -v weston > /dev/null || ! command -v weston-screenshooter > /dev/null ||
  ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so > /dev/null 2>&1; then
  echo "(no program, weston or Qt Wayland plugin; Wayland smoke test skipped)"
  exit 77
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# The settings of a first start, so that no note about a missing file waits for an answer.
printf '%s\n' "0 14 13 12 11 10 9 8 7 6 5 " "1101 1 1 1 1 1 1 1 1 1 1 " 5.000000 \
  15 1 15 1 1 1 1 1 1 531 2 4 1 1 0 > "$work/vortelin.cfg"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=vortelin-smoke
# --debug lets any client take screenshots; pixman gives the headless output real pixels.
weston --backend=headless-backend.so --use-pixman --shell=desktop-shell.so --idle-time=0 \
  --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" --debug > "$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 40); do
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break
  sleep 0.25
done
[[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || { echo "wayland: weston did not start"; cat "$work/weston.log"; exit 1; }

(cd "$work" && unset DISPLAY && QT_QPA_PLATFORM=wayland exec "$program" --smoke-test > "$work/log" 2>&1) &
pids+=($!)
for _ in $(seq 1 120); do
  grep -q "first frame" "$work/log" && break
  kill -0 "${pids[1]}" 2> /dev/null || break
  sleep 0.25
done
sleep 1  # let the compositor show the frame
kill -0 "${pids[1]}" 2> /dev/null || { echo "wayland: the program is not running"; cat "$work/log"; exit 1; }
(cd "$work" && timeout 20 weston-screenshooter) || { echo "wayland: no screenshot"; exit 1; }
shot=$(ls "$work"/wayland-screenshot-*.png 2> /dev/null | head -1)
[[ -n "$shot" ]] || { echo "wayland: no screenshot"; exit 1; }
[[ -z "${VORTELIN_WAYLAND_SHOT:-}" ]] || cp "$shot" "$VORTELIN_WAYLAND_SHOT"

# The start screen's palette colours: (0,128,0) green, (255,0,255) magenta, (255,255,0) yellow.
histogram=$(convert "$shot" -format %c histogram:info:-)
for colour in "#008000" "#FF00FF" "#FFFF00"; do
  count=$(grep -i "$colour" <<< "$histogram" | awk '{ sum += $1 } END { print sum + 0 }' || true)
  if (( count < 50 )); then
    echo "wayland: colour $colour not on the screen ($count pixels)"; cat "$work/log"; exit 1
  fi
done
echo "wayland: the program came up as a Wayland client and drew its start screen"
