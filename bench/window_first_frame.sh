#!/usr/bin/env bash
# Times the window's start from the X server's own drawing events: from just before exec to
# the last drawing of the first frame (no drawing follows for QUIET ms), and the resident
# memory of the idle program after that, on a 1024 x 768 screen. KmPlot is measured beside it
# when it is installed.
#
# Usage: bench/window_first_frame.sh [BUILD_DIR] [RUNS]      (defaults: build, 11)
# Runs in its own Xvfb (xvfb-run) unless VORTELIN_BENCH_DISPLAY names a display to use. Needs
# python3-xlib (scripts/deps.sh). Every figure is the median over the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-11}
program=$(realpath "$build/app/vortelin")
[[ -x "$program" ]] || { echo "build $build/app/vortelin first" >&2; exit 2; }

if [[ -z ${VORTELIN_BENCH_DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env VORTELIN_BENCH_DISPLAY=inside "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
cd "$work"  # the program reads and writes its settings file in the current folder
# The settings of a first start (as scripts/smoke.sh writes them), so that the start screen is
# what comes up, not a note about a missing file.
printf '%s\n' "0 14 13 12 11 10 9 8 7 6 5 " "1101 1 1 1 1 1 1 1 1 1 1 " 5.000000 \
  15 1 15 1 1 1 1 1 1 531 2 4 1 1 0 > vortelin.cfg
programs=("vortelin=$program")
kmplot=$(command -v kmplot || true)
[[ -n $kmplot ]] && programs+=("kmplot=$kmplot") || echo "(KmPlot is not installed: not measured)"
exec /usr/bin/python3 - "$runs" "${programs[@]}" << 'EOF'
import os, signal, statistics, subprocess, sys, time
from Xlib import X, display
from Xlib.ext import damage

QUIET_MS = 600       # no drawing for this long: the first frame has settled
GIVE_UP_S = 20
IDLE_S = 1.0         # then idle this long before reading the resident memory

runs = int(sys.argv[1])
d = display.Display()
root = d.screen().root
if not d.has_extension("DAMAGE"):
    sys.exit("the X server has no DAMAGE extension")
d.damage_query_version()
# One damage record on the root window sees every drawing on the screen.
dmg = root.damage_create(damage.DamageReportRawRectangles)
probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
stamp = d.intern_atom("VORTELIN_BENCH_STAMP")
d.sync()

def drain():
    while d.pending_events():
        d.next_event()

def server_now():
    """The X server's time in ms, from a property change of our own window."""
    probe.change_property(stamp, stamp, 8, b"x")
    d.flush()
    while True:
        e = d.next_event()
        if e.type == X.PropertyNotify and e.window.id == probe.id:
            return e.time

def resident_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def one_run(argv):
    drain()
    start = server_now()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    last = None
    deadline = time.monotonic() + GIVE_UP_S
    while time.monotonic() < deadline:
        if d.pending_events():
            e = d.next_event()
            if e.type == d.extension_event.DamageNotify:
                last = e.timestamp
            continue
        if last is not None and server_now() - last >= QUIET_MS:
            break
        time.sleep(0.002)
    time.sleep(IDLE_S)
    rss = resident_kb(child.pid)
    child.send_signal(signal.SIGTERM)
    try:
        child.wait(5)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
    time.sleep(0.2)
    if last is None:
        sys.exit(f"{argv[0]} drew nothing within {GIVE_UP_S} s")
    return last - start, rss / 1024

goals = {"vortelin": (30, 30)}
print(f"{'program':<9} {'first frame ms':>14} {'idle RSS MB':>12}   goal      (median of {runs} runs)")
failed = False
for item in sys.argv[2:]:
    name, path = item.split("=", 1)
    one_run([path])  # warm the page cache
    frames, memory = zip(*(one_run([path]) for _ in range(runs)))
    frame, rss = statistics.median(frames), statistics.median(memory)
    goal = goals.get(name)
    verdict = ""
    if goal:
        ok = frame <= goal[0] and rss <= goal[1]
        failed |= not ok
        verdict = f"<={goal[0]} ms, <={goal[1]} MB  {'ok' if ok else 'MISSED'}"
    print(f"{name:<9} {frame:14.1f} {rss:12.1f}   {verdict}")
    print(f"{'':<9} first frames ms: {' '.join(str(f) for f in sorted(frames))}")
sys.exit(1 if failed else 0)
EOF
