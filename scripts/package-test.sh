#!/usr/bin/env bash
# Checks the Windows package as a user gets it: scripts/package-windows.sh makes the ZIP, which is
# unpacked into a clean folder with its names read in code page 932, as Japanese Windows reads
# them; then
#   1. it holds exactly qx.exe, the batch files, 説明書.txt, 変更点.txt, the bundled examples and
#      the guide's pictures, and every text file is code page 932 with CR LF;
#   2. the unpacked qx.exe prints the package's version;
#   3. each batch file runs the way the host runs it: in a working folder of its own that holds
#      the host's selection as jwc_temp.txt (and QX2d.ini), started there from the unpacked
#      folder, on every example of the package; the files it leaves (jwc_temp.txt, QX2d.ini,
#      temp.txt) and its exit status must equal those of the Linux build started with the same
#      argument on the same files, and the package's expected answers must be what it wrote;
#   4. qx-settings.bat opens the settings window, titled with the version, under Xvfb; Cancel
#      closes it, and the working folder is left as the Linux build leaves it.
# Runs in the Wine prefix that scripts/windows-test.sh prepared (and calls it from there).
#
# Usage: package-test.sh LINUX_QX
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
qx_linux=$1
work=$top/build/windows/package-test
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
finish() { echo "package: $passed passed, $failed failed"; [ "$failed" -eq 0 ]; exit; }

. "$top/scripts/wine-window.sh"
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT

echo "== the Windows package (scripts/package-windows.sh)"
zip=$("$top/scripts/package-windows.sh" 2>"$work.log") \
  || { cat "$work.log" >&2; fail "scripts/package-windows.sh failed"; finish; }
version=$(basename "$zip" | sed -n 's/^QX-\(.*\)-windows\.zip$/\1/p')
echo "   $zip"
rm -rf "$work" && mkdir -p "$work/unpacked"
python3 - "$zip" "$work/unpacked" <<'EOF' || { fail "the ZIP could not be unpacked"; finish; }
import sys
import zipfile
with zipfile.ZipFile(sys.argv[1], metadata_encoding="cp932") as archive:
    broken = archive.testzip()
    if broken is not None:
        sys.exit("damaged entry: " + broken)
    flagged = [info.filename for info in archive.infolist() if info.flag_bits & 0x800]
    if flagged:
        sys.exit("names marked UTF-8, which Japanese Windows may not read: %s" % flagged)
    archive.extractall(sys.argv[2])
EOF
package=$work/unpacked/QX-$version
[ -d "$package" ] || { fail "the ZIP has no top folder QX-$version"; finish; }

# ---- 1. contents ------------------------------------------------------------------------------
expected=$work/expected-contents.txt
{
  echo qx.exe; echo 説明書.txt; echo 変更点.txt
  for bat in "$top"/examples/windows/*.bat; do basename "$bat"; done
  for folder in "$top"/examples/*/; do
    [ -f "$folder/temp.txt" ] || continue
    for file in temp.txt QX2d.ini expected-jwc_temp.txt; do
      [ -f "$folder/$file" ] && echo "examples/$(basename "$folder")/$file"
    done
  done
  grep -o '!\[[^]]*\]([^)]*)' "$top/docs/ja/使い方.md" | sed 's/.*(\(.*\))/\1/' \
    | while read -r picture; do echo "pictures/$(basename "$picture")"; done
} | LC_ALL=C sort -u >"$expected"
(cd "$package" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/contents.txt"
if diff "$expected" "$work/contents.txt" >"$work/contents.diff"; then pass; else
  fail "the package does not hold what it should (< missing, > extra):"; cat "$work/contents.diff" >&2
fi
if python3 "$top/scripts/package-text.py" check "$package" >"$work/text-check.log"; then pass; else
  cat "$work/text-check.log" >&2; fail "a text file of the package is no code page 932 with CR LF"
fi
# The guide's every heading is in 説明書.txt, and this version's in 変更点.txt.
guide_text=$(iconv -f CP932 -t UTF-8 "$package/説明書.txt" 2>/dev/null | tr -d '\r')
missing=0
while read -r heading; do
  grep -qxF -- "■ $heading" <<<"$guide_text" || { fail "説明書.txt lacks the section '$heading'"; missing=1; }
done < <(sed -n 's/^## //p' "$top/docs/ja/使い方.md")
iconv -f CP932 -t UTF-8 "$package/変更点.txt" 2>/dev/null | tr -d '\r' | grep -qxF "■ $version" \
  || { fail "変更点.txt has no section for $version"; missing=1; }
[ "$missing" -eq 0 ] && pass

# ---- 2. the version ---------------------------------------------------------------------------
printed=$(cd "$work" && timeout 60 wine "$package/qx.exe" --version 2>/dev/null | tr -d '\r')
if [ "$printed" = "QX $version" ]; then pass; else
  fail "the package's qx.exe --version printed '$printed', not 'QX $version'"
fi

# ---- 3. the batch files as the host runs them -------------------------------------------------
# Wine's own remarks on standard error, which are no message of QX.
wine_noise_removed() {
  grep -v -E '^(wine: |[0-9a-f]{4}:(fixme|err|warn):)|wine32|multiarch|dpkg --add-architecture' || true
}
host_folder() {  # folder, example: the host has just written its selection as jwc_temp.txt
  rm -rf "$1" && mkdir -p "$1"
  cp "$package/examples/$2/temp.txt" "$1/jwc_temp.txt"
  [ -f "$package/examples/$2/QX2d.ini" ] && cp "$package/examples/$2/QX2d.ini" "$1/"
}
linux_folder() {  # folder, example: the same selection, already moved, for the Linux build
  rm -rf "$1" && mkdir -p "$1"
  cp "$package/examples/$2/temp.txt" "$1/"
  [ -f "$package/examples/$2/QX2d.ini" ] && cp "$package/examples/$2/QX2d.ini" "$1/"
}
run_batch() {  # folder, batch file: started in the working folder, from the unpacked folder
  (cd "$1" && timeout 60 wine cmd /c "$(winepath -w "$package/$2" 2>/dev/null)" \
     </dev/null >/dev/null 2>"$1.messages")
}
same_files() {  # name, linux folder, windows folder
  local file ok=1
  for file in jwc_temp.txt QX2d.ini temp.txt; do
    if [ -f "$2/$file" ] || [ -f "$3/$file" ]; then
      cmp -s "$2/$file" "$3/$file" || { fail "$1: $file differs from the Linux run"; ok=0; }
    fi
  done
  return $((1 - ok))
}

for entry in "qx.bat:" "qx-continue.bat:/T" "qx-start-at.bat:/NA"; do
  bat=${entry%%:*}
  option=${entry#*:}
  for folder in "$package"/examples/*/; do
    example=$(basename "$folder")
    name=${bat%.bat}-$example
    l=$work/$name/linux w=$work/$name/host
    linux_folder "$l" "$example"
    (cd "$l" && timeout 60 "$qx_linux" ${option:+"$option"} </dev/null >/dev/null 2>"$l.messages")
    linux_status=$?
    host_folder "$w" "$example"
    run_batch "$w" "$bat"
    windows_status=$?
    # Wine that failed to start a program says so itself, or the batch file never ran at all
    # (the host's selection still lies where the host put it, and nothing else is there): the
    # run is made once more.
    untouched=0
    if [ ! -e "$w/temp.txt" ] && cmp -s "$package/examples/$example/temp.txt" "$w/jwc_temp.txt"; then
      untouched=1
    fi
    if [ "$linux_status" -ne "$windows_status" ] &&
       { grep -q '^wine' "$w.messages" || [ "$untouched" -eq 1 ]; }; then
      echo "   ($name: Wine did not start the batch file; run again)"
      host_folder "$w" "$example"
      run_batch "$w" "$bat"
      windows_status=$?
    fi
    ok=1
    if [ "$linux_status" -ne "$windows_status" ]; then
      fail "$name: exit status $windows_status, $linux_status on Linux"; ok=0
    fi
    if ! cmp -s <(tr -d '\r' <"$l.messages") <(tr -d '\r' <"$w.messages" | wine_noise_removed); then
      fail "$name: the messages differ (see $l.messages, $w.messages)"; ok=0
    fi
    same_files "$name" "$l" "$w" || ok=0
    if [ -z "$option" ] && ! cmp -s "$folder/expected-jwc_temp.txt" "$w/jwc_temp.txt"; then
      fail "$name: jwc_temp.txt is not the package's examples/$example/expected-jwc_temp.txt"; ok=0
    fi
    [ "$ok" -eq 1 ] && pass
  done
done

# ---- 4. the settings batch file ---------------------------------------------------------------
settings_batch() {
  local l=$work/settings/linux w=$work/settings/host display_file=$work/settings/display
  linux_folder "$l" plan
  (cd "$l" && timeout 60 "$qx_linux" /s </dev/null >/dev/null 2>/dev/null)  # no window: status 4
  host_folder "$w" plan
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$display_file" 2>/dev/null 9>&- &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { fail "qx-settings.bat: Xvfb did not start"; return; }
  export DISPLAY=":$(head -n1 "$display_file")"
  # Wine's processes of an earlier display would keep the window from this one; the window is a
  # plain X window of the form alone, as in scripts/gui-test.sh.
  timeout 30 wineserver -k 2>/dev/null; timeout 30 wineserver -w 2>/dev/null
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
  run_batch "$w" qx-settings.bat &
  local batch_pid=$! window title="Varnok  設定  QX $version"
  if ! window=$(wait_for_window "$title" 200); then
    fail "qx-settings.bat: no window titled '$title'"
  else
    local width height
    read -r width height < <(window_size "$window")
    # Cancel: 33, 161, 51, 13 in dialog units of the form's 164 by 180, which fills the window.
    xdotool mousemove --window "$window" $(( (33 * 2 + 51) * width / 328 )) \
      $(( (161 * 2 + 13) * height / 360 )) click 1
  fi
  for _ in $(seq 100); do kill -0 "$batch_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$batch_pid" 2>/dev/null; then
    fail "qx-settings.bat: the window did not close on Cancel"
    timeout 30 wineserver -k 2>/dev/null
  fi
  wait "$batch_pid"
  local status=$?
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
  local ok=1
  [ "$status" -eq 0 ] || { fail "qx-settings.bat: exit status $status"; ok=0; }
  # The selection is moved, and nothing is written for the host to draw.
  [ -f "$w/jwc_temp.txt" ] && { fail "qx-settings.bat left a jwc_temp.txt"; ok=0; }
  same_files qx-settings "$l" "$w" || ok=0
  [ "$ok" -eq 1 ] && pass
}
settings_batch
finish
