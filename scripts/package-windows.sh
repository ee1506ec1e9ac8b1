#!/usr/bin/env bash
# Makes the Windows package dist/QX-<version>-windows.zip: qx.exe built with the windows preset,
# the four batch files of examples/windows/, the guide docs/ja/使い方.md as 説明書.txt, this
# version's part of docs/ja/変更点.md as 変更点.txt, the bundled examples (their temp.txt,
# QX2d.ini and expected-jwc_temp.txt) and the guide's pictures.  Every text file is code page 932
# with CR LF line ends; the script refuses to pack one that is not.  Prints the ZIP's path.
#
# Usage: package-windows.sh   (the version is the project's VERSION of CMakeLists.txt)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build/windows

(cd "$top" && cmake --preset windows >"$build.package-configure.log" 2>&1) \
  || { cat "$build.package-configure.log" >&2; exit 1; }
(cd "$top" && cmake --build --preset windows --target qx >"$build.package-build.log" 2>&1) \
  || { tail -40 "$build.package-build.log" >&2; exit 1; }
version=$(sed -n 's/^#define QX_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/qx_version.h")
[ -n "$version" ] || { echo "package-windows: no version in $build/generated/qx_version.h" >&2; exit 1; }

name=QX-$version
stage=$top/build/package/$name
rm -rf "$top/build/package" && mkdir -p "$stage/examples" "$stage/pictures"
cp "$build/src/qx.exe" "$stage/"
cp "$top"/examples/windows/*.bat "$stage/"
python3 "$top/scripts/package-text.py" guide "$top/docs/ja/使い方.md" "$stage/説明書.txt"
python3 "$top/scripts/package-text.py" changes "$top/docs/ja/変更点.md" "$version" "$stage/変更点.txt"
for folder in "$top"/examples/*/; do
  example=$(basename "$folder")
  [ -f "$folder/temp.txt" ] || continue
  mkdir -p "$stage/examples/$example"
  for file in temp.txt QX2d.ini expected-jwc_temp.txt; do
    [ -f "$folder/$file" ] && cp "$folder/$file" "$stage/examples/$example/"
  done
done
# The pictures the guide shows, by the names 説明書.txt gives them.
for picture in $(grep -o '!\[[^]]*\]([^)]*)' "$top/docs/ja/使い方.md" | sed 's/.*(\(.*\))/\1/'); do
  cp "$top/docs/ja/$picture" "$stage/pictures/"
done
python3 "$top/scripts/package-text.py" check "$stage" >&2

mkdir -p "$top/dist"
zip=$top/dist/$name-windows.zip
# Dated by the last commit, so that the same sources make the same archive.
stamp=$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)
python3 "$top/scripts/package-zip.py" "$stage" "$zip" "$stamp"
echo "$zip"
