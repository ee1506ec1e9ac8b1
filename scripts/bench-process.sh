#!/usr/bin/env bash
# Whole-process timings of qx on generated plans: the median of 30 or more runs (hyperfine), that
# median as a multiple of the limit program's (bench/run_limit.cpp: reading the plan, parsing
# its numbers and writing as many bytes as qx wrote, timed in the same hyperfine run), and the
# peak memory of one run (/usr/bin/time -v), as a Markdown table on standard output.
#
#   scripts/bench-process.sh [BUILD_DIR] [QX_BINARY]
#
# A plan whose single trial run takes longer than QX_BENCH_LIMIT seconds (default 10) is listed
# as too slow instead of being timed; QX_BENCH_ONLY=REGEX times only the plans it matches
# ("shared-staggered 320", say).
# BUILD_DIR defaults to build/fast-release (configured with -DQX_BUILD_BENCH=ON, which also
# builds the plan writer); QX_BINARY defaults to the qx of that build.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/fast-release}")
qx=$(realpath "${2:-$build/src/qx}")
make_plan=$build/bench/qx_make_plan
run_limit=$build/bench/qx_run_limit
for tool in hyperfine /usr/bin/time "$qx" "$make_plan" "$run_limit"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

limit=${QX_BENCH_LIMIT:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=(
  "strip 10" "strip 100" "strip 1000" "strip 10000" "strip 100000"
  "staggered 10" "staggered 40" "staggered 160" "staggered 320"
  "grid 4" "grid 8" "grid 12"
  # The speed targets of the faces recognition: rows sharing one line with T-junctions from both
  # sides, a grid of whole crossing division lines, one wall drawn a million times, separate
  # squares.
  "shared-staggered 40" "shared-staggered 320"
  "grid 40" "grid 320"
  "repeated 1000000"
  "squares-grid 250000"
  # A hatching selected with its outline: parallel obliques that overlap in x in every pair.
  "hatched 2000" "hatched 20000" "hatched 32000"
  # Every layer in use: the rows of all layers in one table.
  "layered-strip 20000"
  # Obliques again: one diagonal drawn 80,000 times; division lines through one point; a regular
  # polygon divided into triangles by lines through its centre.
  "diagonal-copies 80000" "through-a-point 1000" "through-a-point 10000" "divided-polygon 10000"
)

echo "| plan | lines | median | min | max | limit | × limit | peak memory |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
for entry in "${cases[@]}"; do
  [[ "$entry" =~ ${QX_BENCH_ONLY:-.} ]] || continue
  read -r family size <<<"$entry"
  dir=$work/$family-$size
  mkdir -p "$dir"
  "$make_plan" "$family" "$size" >"$dir/temp.txt"
  cp "$root/examples/plan/QX2d.ini" "$dir/QX2d.ini"
  lines=$(grep -c '^[0-9-]' "$dir/temp.txt")
  # A plan the recognition in this build cannot do in reasonable time is reported as such, not
  # run thirty times.
  status=0
  (cd "$dir" && timeout "$limit" "$qx" >/dev/null 2>&1) || status=$?
  if [ "$status" -eq 124 ]; then
    printf '| %s %s | %s | over %s s | | | | | |\n' "$family" "$size" "$lines" "$limit"
    continue
  fi
  # The limit program writes as many bytes as this run wrote (an error report, say).
  bytes=$(stat -c %s "$dir/jwc_temp.txt" 2>/dev/null || echo 0)
  # Each run starts from the same settings file, since a run writes it back, and, as the host
  # starts QX, without a "jwc_temp.txt": the batch file has just moved the host's selection,
  # which the host writes under that name, to "temp.txt".  With QX_BENCH_REPLACE_OUTPUT=1 every run replaces the last one's output
  # instead, which on ext4 adds freeing the old file's blocks and, since the settings are then
  # flushed, waiting for the new output to reach the disk.  qx is started without a shell,
  # whose own start would be part of every time, and often enough that the disk's moods even
  # out.
  {
    echo "cp '$root/examples/plan/QX2d.ini' '$dir/QX2d.ini'"
    [ "${QX_BENCH_REPLACE_OUTPUT:-0}" = 1 ] || echo "rm -f '$dir/jwc_temp.txt'"
  } >"$dir/prepare.sh"
  (cd "$dir" && hyperfine -N -i --warmup 3 --min-runs 30 --style none --export-json "$dir/times.json" \
    --prepare "sh '$dir/prepare.sh'" "$qx" "$run_limit $bytes" >/dev/null)
  read -r median low high bound < <(python3 -c "
import json, sys
r, b = json.load(open('$dir/times.json'))['results']
print(r['median'] * 1000, r['min'] * 1000, r['max'] * 1000, b['median'] * 1000)")
  peak=$(cd "$dir" && { /usr/bin/time -v "$qx" 2>&1 >/dev/null || true; } | awk -F': ' '/Maximum resident/ {print $2}')
  printf '| %s %s | %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.1f | %.1f MB |\n' "$family" \
    "$size" "$lines" "$median" "$low" "$high" "$bound" "$(echo "$median / $bound" | bc -l)" \
    "$(echo "$peak / 1024" | bc -l)"
done
