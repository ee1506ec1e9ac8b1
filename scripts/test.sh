#!/usr/bin/env bash
# The whole test suite: installs every package list, then the workflow presets build with
# warnings as errors and run every test (the slow ones in an optimised build, then all of them
# under the sanitizers), then the fuzz targets run for a bounded time and the Windows build is
# tested under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
"$top/scripts/install-deps.sh"
# Every core runs tests (the test presets leave the number to whoever runs them).
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for workflow in dev slow asan; do
  echo "==== cmake --workflow --preset $workflow ===="
  cmake --workflow --preset "$workflow"
done
for step in fuzz.sh windows-test.sh; do
  echo "==== scripts/$step ===="
  "$top/scripts/$step"
done
echo "All tests passed."
