#!/usr/bin/env bash
# Recognition alone, one layer: the faces recognition against the arrangement of the same lines
# (inexact constructions, caching segment traits) and against GEOS noding and polygonizing them,
# timed in one run with their repetitions interleaved (bench/faces_bench.cpp), as a Markdown
# table on standard output: the median of each and how many times the faces recognition's
# median it is.  The faces recognition runs as qx runs a run's only layer: a plan whose lines lie
# in parts far apart is recognised in parts on every core, and its time on one thread is given
# beside it.
#
#   scripts/bench-recognition.sh [BUILD_DIR] [BENCHMARK_FILTER]
#
# BUILD_DIR defaults to build/fast-release (the bench preset); QX_BENCH_REPETITIONS (default 5)
# sets the repetitions the medians are taken over.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/fast-release}")
bench=$build/bench/qx_faces_bench
[ -x "$bench" ] || { echo "missing: $bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --benchmark_filter="${2:-.}" --benchmark_repetitions="${QX_BENCH_REPETITIONS:-5}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out="$work/times.json" --benchmark_out_format=json >/dev/null 2>"$work/log" ||
  { cat "$work/log" >&2; exit 1; }
python3 - "$work/times.json" <<'PY'
import json, statistics, sys

times = {}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run["run_type"] != "iteration":
        continue
    side, family, size = run["run_name"].split("/")[:3]
    times.setdefault((side, (family, int(size))), []).append(run["real_time"])
medians = {key: statistics.median(values) for key, values in times.items()}
plans = sorted({plan for _, plan in medians})

def cell(side, plan):
    if (side, plan) not in medians:
        return "| – | –"
    time = medians[side, plan]
    return f"| {time:,.3f} ms | {time / medians['faces', plan]:.1f}"

def one_thread(plan):
    return f"{medians['faces1', plan]:,.3f} ms" if ('faces1', plan) in medians else "–"

print("| plan | faces | one thread | arrangement | × faces | GEOS | × faces |")
print("|---|---:|---:|---:|---:|---:|---:|")
for plan in plans:
    print(f"| {plan[0]} {plan[1]} | {medians['faces', plan]:,.3f} ms | {one_thread(plan)} "
          f"{cell('cgal', plan)} {cell('geos', plan)} |")
PY
