#!/usr/bin/env bash
# Draws the two icons of the Windows build (16 and 32 pixels each) into resources/:
# qx.ico, the program (a rectangle and a right triangle with their areas marked), and
# qx_document.ico, the document (a sheet with the same two figures).  Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../resources"
convert=/usr/bin/convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

program() {  # size
  local s=$1
  "$convert" -size "${s}x${s}" xc:none -scale 100% \
    -fill '#1f4e9c' -draw "roundrectangle 0,0 $((s-1)),$((s-1)) $((s/8)),$((s/8))" \
    -fill '#ffffff' -stroke '#ffffff' \
    -draw "rectangle $((s*3/16)),$((s*3/16)) $((s*9/16)),$((s*13/16))" \
    -fill '#ffd54a' -stroke '#ffd54a' \
    -draw "polygon $((s*10/16)),$((s*13/16)) $((s*14/16)),$((s*13/16)) $((s*10/16)),$((s*5/16))" \
    -fill '#1f4e9c' -stroke none \
    -draw "circle $((s*6/16)),$((s*8/16)) $((s*6/16+s/10)),$((s*8/16))" \
    "PNG32:$work/program-$s.png"
}

document() {  # size
  local s=$1
  "$convert" -size "${s}x${s}" xc:none \
    -fill '#ffffff' -stroke '#5a5a5a' \
    -draw "polygon $((s*3/16)),0 $((s*11/16)),0 $((s*14/16)),$((s*3/16)) $((s*14/16)),$((s-1)) $((s*3/16)),$((s-1))" \
    -fill '#1f4e9c' -stroke '#1f4e9c' \
    -draw "rectangle $((s*5/16)),$((s*6/16)) $((s*8/16)),$((s*12/16))" \
    -fill '#e0a800' -stroke '#e0a800' \
    -draw "polygon $((s*9/16)),$((s*12/16)) $((s*12/16)),$((s*12/16)) $((s*9/16)),$((s*7/16))" \
    "PNG32:$work/document-$s.png"
}

for size in 16 32 48; do
  program "$size"
  document "$size"
done
"$convert" "$work/program-16.png" "$work/program-32.png" "$work/program-48.png" qx.ico
"$convert" "$work/document-16.png" "$work/document-32.png" "$work/document-48.png" qx_document.ico
"$convert" "$work/program-48.png" -scale 400% "$work/preview-program.png"
echo "wrote resources/qx.ico and resources/qx_document.ico"
