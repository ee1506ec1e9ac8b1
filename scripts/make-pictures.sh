#!/usr/bin/env bash
# Makes the pictures of the README and of the guide (docs/ja/使い方.md) anew from real runs:
# every bundled example of examples/ is run with the release build of qx in a scratch folder as
# the host would start it, and scripts/draw-run.py draws its temp.txt and jwc_temp.txt into
# docs/pictures/<example>.png.  With --screenshots the two settings windows are taken too
# (docs/settings-linux.png under Xvfb, docs/settings-windows.png under Wine: the whole Windows
# test, scripts/windows-test.sh --screenshot).
#
# Usage: make-pictures.sh [--screenshots]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" qx tests >/dev/null
(cd "$top" && cmake --workflow --preset release >/dev/null)
qx=$top/build/release/src/qx
out=$top/docs/pictures
work=$top/scratch/pictures
mkdir -p "$out"
for folder in "$top"/examples/*/; do
  example=$(basename "$folder")
  [ -f "$folder/temp.txt" ] || continue
  rm -rf "${work:?}/$example" && mkdir -p "$work/$example"
  cp "$folder/temp.txt" "$work/$example/"
  [ -f "$folder/QX2d.ini" ] && cp "$folder/QX2d.ini" "$work/$example/"
  status=0
  (cd "$work/$example" && QX_MESSAGES=stderr "$qx" </dev/null >/dev/null 2>"$work/$example/messages.txt") \
    || status=$?
  if [ ! -f "$work/$example/jwc_temp.txt" ]; then
    echo "make-pictures: $example wrote no jwc_temp.txt (status $status)" >&2
    exit 1
  fi
  python3 "$top/scripts/draw-run.py" "$work/$example" "$out/$example.png"
  echo "docs/pictures/$example.png (qx exit status $status)"
done
if [ "${1:-}" = "--screenshots" ]; then
  (cd "$top" && cmake --preset dev >/dev/null && cmake --build --preset dev >/dev/null)
  "$top/scripts/gui-test.sh" "$top/build/dev/src/qx" "$work/gui" "$top/docs/settings-linux.png"
  "$top/scripts/windows-test.sh" --screenshot
fi
