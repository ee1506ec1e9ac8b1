#!/usr/bin/env bash
# A fuzzing campaign for one target: libFuzzer in fork mode on JOBS cores (under nice) until it
# has run RUNS inputs, with the bounds of scripts/fuzz.sh.  It grows a working corpus in
# build/fuzz/campaign/TARGET from the kept corpus, then merges into fuzz/corpus/TARGET only the
# inputs that reach code the kept ones do not (-merge=1), so the kept corpus stays small.
# Crashes, timeouts and broken properties are kept in build/fuzz/campaign/TARGET-artifacts and
# fuzzing goes on; the script fails when there are any.  Build the targets with scripts/fuzz.sh.
# Usage: scripts/fuzz-campaign.sh TARGET [JOBS [RUNS]]   (JOBS 6, RUNS 10000000 by default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=$1
jobs=${2:-6}
runs=${3:-10000000}
build="$top/build/fuzz"
fuzzer="$build/fuzz/qx_fuzz_$target"
[ -x "$fuzzer" ] || { echo "no $fuzzer: build it with scripts/fuzz.sh $target" >&2; exit 2; }
source "$top/scripts/fuzz-options.sh"

work="$build/campaign/$target" artifacts="$build/campaign/$target-artifacts"
log="$build/campaign/$target.log"
mkdir -p "$work" "$artifacts"
start=$(date +%s)
nice -n 10 "$fuzzer" "$work" "$top/fuzz/corpus/$target" -fork="$jobs" -ignore_crashes=1 \
  -runs="$runs" -timeout=25 -rss_limit_mb=2048 -max_len="${max_len[$target]}" \
  -dict="$top/fuzz/exchange.dict" -artifact_prefix="$artifacts/" > "$log" 2>&1
seconds=$(( $(date +%s) - start ))

# Only new edges count for the kept corpus (-use_counters=0): inputs that merely run a known
# loop more often would make it several times larger for the replay tests and nothing more.
before=$(ls "$top/fuzz/corpus/$target" | wc -l)
nice -n 10 "$fuzzer" -merge=1 -use_counters=0 -max_len="${max_len[$target]}" -timeout=25 \
  -rss_limit_mb=2048 "$top/fuzz/corpus/$target" "$work" >> "$log" 2>&1
after=$(ls "$top/fuzz/corpus/$target" | wc -l)

last=$(grep -E '^#[0-9]+: cov' "$log" | tail -1)
found=$(ls "$artifacts" | wc -l)
echo "$target: ${last%% dft_time*}; $seconds s on $jobs cores; corpus $before -> $after inputs" \
  "($(du -sh "$top/fuzz/corpus/$target" | cut -f1)); $found findings in $artifacts"
[ "$found" -eq 0 ]
