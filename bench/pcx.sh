#!/usr/bin/env bash
# pcx.sh [BUILDDIR]: times our PCX decoding and encoding of 1600 x 1200 pictures of each kind
# (monochrome, 16 colours, 256 colours) beside netpbm's pcxtoppm and ppmtopcx on the same
# pictures in the same run, and prints the throughput ratios (netpbm's time / ours; above 1
# means we are faster). Times are processor time (user + system), which a busy shared machine
# disturbs far less than wall time; wall times are printed too. netpbm's are the best of 7
# runs of the tools, process start included; ours are Google Benchmark's means. Our encoder
# is the Save PCX file command: it captures a window showing the picture and writes the
# 16-colour file (flushed to disk before it replaces the target); ppmtopcx writes each kind in
# its own form (monochrome, -planes=4, -8bit) to /dev/null.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/bench/bench_pcx
[[ -x $bench ]] || { echo "build $bench first (cmake --build $build --target bench_pcx)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One picture with flat areas, edges and gradients, in the three kinds.
convert logo: -resize '1600x1200!' "$work/rgb.ppm"
convert "$work/rgb.ppm" -monochrome gif:- | convert gif:- "$work/mono.ppm"
convert "$work/rgb.ppm" -colors 16 +dither "$work/c16.ppm"
convert "$work/rgb.ppm" -colors 256 +dither "$work/c256.ppm"
declare -A options=([mono]="" [c16]="-planes=4" [c256]="-8bit")
for kind in mono c16 c256; do
  ppmtopcx ${options[$kind]} "$work/$kind.ppm" > "$work/$kind.pcx" 2> /dev/null
done

# Best processor and wall time in milliseconds of a shell command over 7 runs: "cpu wall".
best_ms() {
  local best_cpu="" best_wall=""
  for _ in 1 2 3 4 5 6 7; do
    local start end times cpu wall
    start=$(date +%s%N)
    times=$( { TIMEFORMAT='%3U %3S'; time bash -c "$1" > /dev/null 2>&1; } 2>&1 )
    end=$(date +%s%N)
    cpu=$(awk '{ printf "%d", ($1 + $2) * 1000000 }' <<< "$times")
    wall=$(( (end - start) / 1000 ))
    [[ -z $best_cpu || $cpu -lt $best_cpu ]] && best_cpu=$cpu
    [[ -z $best_wall || $wall -lt $best_wall ]] && best_wall=$wall
  done
  awk -v c="$best_cpu" -v w="$best_wall" 'BEGIN { printf "%.2f %.2f", c / 1000, w / 1000 }'
}

PCX_BENCH_DIR=$work "$bench" --benchmark_format=csv --benchmark_repetitions=1 \
  --benchmark_min_time=0.5 2> /dev/null > "$work/ours.csv"
ours_ms() {  # benchmark name, kind index: "cpu wall"
  awk -F, -v name="\"$1/$2/real_time\"" '$1 == name { print $4, $3 }' "$work/ours.csv"
}

row() {  # label, ours "cpu wall", netpbm "cpu wall"
  awk -v label="$1" -v ours="$2" -v theirs="$3" 'BEGIN {
    split(ours, o, " "); split(theirs, t, " ")
    printf "%-14s %8.2f %8.2f %8.2f %8.2f %7.2fx %7.2fx\n", label, o[1], t[1], o[2], t[2],
      t[1] / o[1], t[2] / o[2] }'
}

printf '%-14s %8s %8s %8s %8s %8s %8s\n' "" "cpu ms" "netpbm" "wall ms" "netpbm" "cpu" "wall"
index=0
for kind in mono c16 c256; do
  row "decode $kind" "$(ours_ms BM_Decode $index)" "$(best_ms "pcxtoppm '$work/$kind.pcx'")"
  row "encode $kind" "$(ours_ms BM_Encode $index)" \
    "$(best_ms "ppmtopcx ${options[$kind]} '$work/$kind.ppm'")"
  index=$((index + 1))
done
