#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every one for a bounded time (QX_FUZZ_SECONDS, 60 by
# default).  Fails on any crash, leak, sanitizer report,
# broken property or timeout, and prints the executions each target reached.
# The targets run side by side, so the whole step takes about QX_FUZZ_SECONDS.
# Usage: scripts/fuzz.sh [target...]   (exchange_reader, settings, calculation, figure_search, faces)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${QX_FUZZ_SECONDS:-60}
build="$top/build/fuzz"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(exchange_reader settings calculation figure_search faces)

"$top/scripts/install-deps.sh"
(cd "$top" && cmake --preset fuzz > /dev/null && cmake --build --preset fuzz --target "${targets[@]/#/qx_fuzz_}")

source "$top/scripts/fuzz-options.sh"
fuzz() {
  local target=$1
  # Fuzzing grows a working corpus outside the source tree from the kept one (fuzz/corpus, which
  # the campaigns of scripts/fuzz-campaign.sh grow); the kept corpus stays as it is.
  local work="$build/corpus/$target" artifacts="$build/artifacts/$target"
  mkdir -p "$work" "$artifacts"
  "$build/fuzz/qx_fuzz_$target" "$work" "$top/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len="${max_len[$target]}" \
    -dict="$top/fuzz/exchange.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    > "$build/$target.log" 2>&1
}

declare -A pids
for target in "${targets[@]}"; do
  fuzz "$target" &
  pids[$target]=$!
done
failed=()
for target in "${targets[@]}"; do
  status=0
  wait "${pids[$target]}" || status=$?
  log="$build/$target.log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|property broken' "$log"; then
    echo "FAIL $target (status $status); log: $log; reproducer in $build/artifacts/$target"
    grep -E 'ERROR:|runtime error:|property broken|SUMMARY:' "$log" | head -5 || true
    failed+=("$target")
  else
    echo "ok   $target: ${executions:-?} executions in ${seconds} s, ${coverage:-cov ?}"
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzzing found problems in: ${failed[*]}"; exit 1; }
