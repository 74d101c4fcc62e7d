#!/usr/bin/env bash
# Times vortelin-render against gnuplot on the same work, each a whole process writing a
# 1024 x 768 PNG, and prints our CPU time (user + system) as a fraction of gnuplot's:
#   surface   G(X,Y) = sin(x)*cos(y), ours at high accuracy; gnuplot hidden3d, 101 x 201 samples
#   explicit  four explicit functions of 250 samples
#   implicit  x^2+y^2-25 = 0, ours at 250 points; gnuplot a zero contour on a 126 x 126 grid
#   xy        examples/XYLINE.DAT: two curves with symbols, grid and titles
#   empty     an empty X/Y graph; gnuplot an empty plot with a grid
# The two programs run as interleaved pairs (ours, gnuplot, ours, gnuplot, ...) so that a change
# of the machine's load meets both alike; each figure is the median over the pairs, the ratio
# the median of the pairs' ratios. CPU times come from the children's resource usage (wait4).
#
# Usage: bench/render_vs_gnuplot.sh [BUILD_DIR] [PAIRS]     (defaults: build, 21)
# Needs scripts/bench-deps.sh (gnuplot-nox), python3 and a built vortelin-render. Pictures go
# to a folder on tmpfs when /dev/shm exists, so that the renderer's flush to disk (it replaces
# its output file safely) is not what is timed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pairs=${2:-21}
render=$(realpath "$build/app/vortelin-render")
command -v gnuplot > /dev/null || { echo "run scripts/bench-deps.sh first" >&2; exit 2; }
[[ -x "$render" ]] || { echo "build $build/app/vortelin-render first" >&2; exit 2; }

base=/dev/shm
[[ -d $base && -w $base ]] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/vortelin-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp examples/XYLINE.DAT "$work/"
cd "$work"

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
RENDER=$render PAIRS=$pairs exec python3 - << 'EOF'
import os, shlex, statistics, subprocess

render, pairs = os.environ["RENDER"], int(os.environ["PAIRS"])
term = "set terminal png size 1024,768; "
# gnuplot's own PNG terminal (libgd); pngcairo antialiases and is slower.
cases = [
    ("surface", 0.3, None,
     f"{render} --graph g3d --expr sin(x)*cos(y) --accuracy high --size 1024x768 -o os.png",
     term + 'set output "gs.png"; set hidden3d; set isosamples 101,201; set samples 101,201; '
            'splot [-10:10][-10:10] sin(x)*cos(y)'),
    ("explicit", 0.3, None,
     f"{render} --expr sin(x) --expr cos(x) --expr x^2/10 --expr x/2 --points 250 "
     "--size 1024x768 -o oe.png",
     term + 'set output "ge.png"; set samples 250; plot [-10:10] sin(x), cos(x), x**2/10, x/2'),
    ("implicit", 0.3, None,
     f"{render} --expr x^2+y^2-25 --points 250 --size 1024x768 -o oi.png",
     term + 'set output "gi.png"; set view map; unset surface; set contour base; '
            'set cntrparam levels discrete 0; set isosamples 126,126; set samples 126,126; '
            'splot [-10:10][-10:10] x**2+y**2-25'),
    ("xy", 0.3, None,
     f"{render} --data XYLINE.DAT --size 1024x768 -o ox.png",
     term + 'set output "gx.png"; set datafile commentschars "#!"; '
            'set title "Growth of Two Plants"; set xlabel "Week"; set ylabel "Height (cm)"; '
            'set grid; plot "XYLINE.DAT" using 1:(strcol(3) eq "*" ? $2 : NaN) with linespoints '
            'title "*", "" using 1:(strcol(3) eq "o" ? $2 : NaN) with linespoints title "o"'),
    ("empty", 0.3, 4.0,
     f"{render} --graph xy --size 1024x768 -o o0.png",
     term + 'set output "g0.png"; set xrange [-10:10]; set yrange [-10:10]; set grid; '
            'plot 1/0 notitle'),
]

def cpu_ms(argv):
    """CPU time (user + system) of one whole process, in milliseconds."""
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    err = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    if child.returncode != 0:
        raise SystemExit(f"{argv[0]} failed ({child.returncode}): {err.strip()}")
    return (usage.ru_utime + usage.ru_stime) * 1000

print(f"{'work':<9} {'ours ms':>8} {'gnuplot ms':>10} {'ratio':>6} {'goal':>7}   CPU time, "
      f"median of {pairs} interleaved pairs")
failed = False
for name, goal, goal_ms, ours, gp in cases:
    ours_argv, gp_argv = shlex.split(ours), ["gnuplot", "-e", gp]
    for _ in range(2):  # warm the page cache and our font cache
        cpu_ms(ours_argv), cpu_ms(gp_argv)
    o, g = [], []
    for _ in range(pairs):
        o.append(cpu_ms(ours_argv))
        g.append(cpu_ms(gp_argv))
    ratio = statistics.median(a / b for a, b in zip(o, g))
    om, gm = statistics.median(o), statistics.median(g)
    ok = ratio <= goal and (goal_ms is None or om <= goal_ms)
    failed |= not ok
    goals = f"<={goal}" + (f", ours <={goal_ms:g} ms" if goal_ms else "")
    print(f"{name:<9} {om:8.2f} {gm:10.2f} {ratio:6.3f} {goals:>7}   {'ok' if ok else 'MISSED'}")
raise SystemExit(1 if failed else 0)
EOF
