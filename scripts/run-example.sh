#!/usr/bin/env bash
# The main job on the bundled example: a calculation run of qx in a scratch working directory,
# then the resulting jwc_temp.txt shown as UTF-8.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
example=${1:-$top/examples/plan}
"$top/scripts/install-deps.sh" qx > /dev/null
(cd "$top" && cmake --workflow --preset release > /dev/null)
work="$top/scratch/example"
rm -rf "$work"
mkdir -p "$work"
cp "$example"/temp.txt "$work"/
[ -f "$example/QX2d.ini" ] && cp "$example/QX2d.ini" "$work"/
cd "$work"
status=0
QX_MESSAGES=stderr "$top/build/release/src/qx" || status=$?
echo "qx exited with status $status"
if [ -f jwc_temp.txt ]; then
  echo "---- jwc_temp.txt (code page 932, shown as UTF-8) ----"
  iconv -f CP932 -t UTF-8 jwc_temp.txt | tr -d '\r'
  echo "------------------------------------------------------"
else
  echo "no jwc_temp.txt was written (no layer processed)"
fi
echo "The run's files (temp.txt, QX2d.ini, jwc_temp.txt) are in $work"
