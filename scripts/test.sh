#!/usr/bin/env bash
# The whole test suite: install every package list, build with warnings as errors and run every
# test (the slow ones in an optimised build), then the suite under the sanitizers, the fuzz
# targets for a bounded time, and the Windows build under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" dev
ctest --preset dev --timeout 600 -j "$(nproc)"
"$top/scripts/build.sh" tests-release
ctest --preset slow --timeout 600 -j "$(nproc)"
for step in sanitize.sh fuzz.sh windows-test.sh; do
  if [ -x "$top/scripts/$step" ]; then
    echo "==== scripts/$step ===="
    "$top/scripts/$step"
  fi
done
echo "All tests passed."
