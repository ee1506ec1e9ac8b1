#!/usr/bin/env bash
# Configures and builds one preset (dev by default) after installing what is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-dev}
"$top/scripts/install-deps.sh"
cmake --preset "$preset" -S "$top" > /dev/null
cmake --build --preset "$preset"
