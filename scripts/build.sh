#!/usr/bin/env bash
# Configures and builds one preset (dev by default) after installing what it needs: the release
# preset (qx alone) needs only the packages of qx, the bench preset those of the benchmarks and
# of their comparison with the arrangement, the others those of the tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-dev}
case "$preset" in
  release) lists=(qx) ;;
  bench) lists=(qx bench arrangement) ;;
  *) lists=(qx tests) ;;
esac
"$top/scripts/install-deps.sh" "${lists[@]}"
cmake --preset "$preset" -S "$top" > /dev/null
cmake --build --preset "$preset"
