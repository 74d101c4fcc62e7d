#!/usr/bin/env bash
# Times vortelin-render against gnuplot on the same work, each a whole process writing a
# 1024 x 768 PNG, and prints our time as a fraction of gnuplot's:
#   surface   G(X,Y) = sin(x)*cos(y), ours at high accuracy; gnuplot hidden3d, 101 x 201 samples
#   explicit  four explicit functions of 250 samples
#   implicit  x^2+y^2-25 = 0, ours at 250 points; gnuplot a zero contour on a 126 x 126 grid
# and the renderer's start-up on an empty graph.
#
# Usage: bench/render_vs_gnuplot.sh [BUILD_DIR] [RUNS]     (defaults: build, 20)
# Needs scripts/bench-deps.sh (hyperfine, gnuplot-nox) and a built vortelin-render. Pictures go
# to a folder on tmpfs when /dev/shm exists, so that the renderer's flush to disk (it replaces
# its output file safely) is not what is timed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
render=$(realpath "$build/app/vortelin-render")
command -v hyperfine > /dev/null && command -v gnuplot > /dev/null ||
  { echo "run scripts/bench-deps.sh first" >&2; exit 2; }
[[ -x "$render" ]] || { echo "build $build/app/vortelin-render first" >&2; exit 2; }

base=/dev/shm
[[ -d $base && -w $base ]] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/vortelin-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# gnuplot's own PNG terminal (libgd); pngcairo antialiases and is slower.
gp_surface='set terminal png size 1024,768; set output "gs.png"; set hidden3d;
  set isosamples 101,201; set samples 101,201; splot [-10:10][-10:10] sin(x)*cos(y)'
gp_explicit='set terminal png size 1024,768; set output "ge.png"; set samples 250;
  plot [-10:10] sin(x), cos(x), x**2/10, x/2'
gp_implicit='set terminal png size 1024,768; set output "gi.png"; set view map; unset surface;
  set contour base; set cntrparam levels discrete 0; set isosamples 126,126; set samples 126,126;
  splot [-10:10][-10:10] x**2+y**2-25'

ours_surface="$render --graph g3d --expr sin(x)*cos(y) --accuracy high --size 1024x768 -o os.png"
ours_explicit="$render --expr sin(x) --expr cos(x) --expr x^2/10 --expr x/2 --points 250 --size 1024x768 -o oe.png"
ours_implicit="$render --expr x^2+y^2-25 --points 250 --size 1024x768 -o oi.png"
ours_empty="$render --graph xy --size 1024x768 -o empty.png"

# Mean wall and CPU (user + system) seconds of command number $2 in hyperfine's CSV $1.
mean() { awk -F, -v n="$2" 'NR > 1 && NR - 1 == n { print $2 }' "$1"; }
cpu() { awk -F, -v n="$2" 'NR > 1 && NR - 1 == n { print $5 + $6 }' "$1"; }

printf '%-9s %10s %10s %7s %6s   %s\n' work "ours ms" "gnuplot ms" ratio goal "(CPU ms: ours gnuplot ratio)"
for w in surface explicit implicit; do
  ours_var="ours_$w" gp_var="gp_$w"
  hyperfine -N --warmup 3 --runs "$runs" --export-csv "$w.csv" --style none \
    -n ours "${!ours_var}" -n gnuplot "gnuplot -e '${!gp_var//$'\n'/ }'" > /dev/null
  o=$(mean "$w.csv" 1) g=$(mean "$w.csv" 2) oc=$(cpu "$w.csv" 1) gc=$(cpu "$w.csv" 2)
  goal=0.5
  [[ $w == surface ]] && goal=0.1
  awk -v w="$w" -v o="$o" -v g="$g" -v oc="$oc" -v gc="$gc" -v goal="$goal" 'BEGIN {
    printf "%-9s %10.1f %10.1f %7.3f %6s   (%.1f %.1f %.3f)\n", w, o * 1000, g * 1000, o / g,
      "<=" goal, oc * 1000, gc * 1000, oc / gc }'
done
hyperfine -N --warmup 5 --runs "$runs" --export-csv empty.csv --style none -n empty "$ours_empty" > /dev/null
awk -v o="$(mean empty.csv 1)" -v oc="$(cpu empty.csv 1)" 'BEGIN {
  printf "%-9s %10.1f %10s %7s %6s   (%.1f)\n", "start-up", o * 1000, "-", "-", "<15ms", oc * 1000 }'
