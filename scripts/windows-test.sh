#!/usr/bin/env bash
# Builds qx.exe and the core test suite for Windows with MinGW-w64 and tests them under Wine:
#   1. qx.exe imports no DLL beyond those of Windows itself;
#   2. the tests of the windows preset (the core suite, the golden cases and the fuzz replays,
#      each its own test, as on Linux) pass under Wine;
#   3. the bundled examples, the batch files and the drawing generator's random plans give
#      byte-identical "jwc_temp.txt" and "QX2d.ini" (and the same exit status and messages)
#      with qx.exe under Wine and with the Linux build;
#   4. `qx.exe /s` under Xvfb: the settings window is driven by scripts/gui-test.sh as the Linux
#      one is, and a screenshot of it is taken (docs/settings-windows.png with --screenshot);
#   5. the Windows package, dist/QX-<version>-windows.zip, unpacked into a clean folder, its
#      batch files run as the host runs them (scripts/package-test.sh).
# Installs nothing (scripts/install-deps.sh does); builds into build/windows; every step is
# bounded in time; exits non-zero on any failure.
#
# Usage: windows-test.sh [--screenshot]   (QX_WINDOWS_PLANS=N sets the number of random plans)
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build/windows
linux=$build/linux-reference
work=$build/test-work
plans=${QX_WINDOWS_PLANS:-60}
update_screenshot=0
[ "${1:-}" = "--screenshot" ] && update_screenshot=1

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
die() { echo "windows-test: $*" >&2; echo "windows: $passed passed, $((failed + 1)) failed"; exit 1; }

# One run at a time per checkout: two runs would share the build folder and the Wine prefix, and
# each would end the other's Wine processes.
mkdir -p "$build"
exec 9>"$build.lock"
if ! flock -w 1500 9; then echo "windows-test: another run holds $build.lock" >&2; exit 1; fi

export WINEPREFIX=$build/wineprefix
export WINEARCH=win64
export WINEDEBUG=-all
# No download prompts for the .NET and HTML engines, which QX does not use.
export WINEDLLOVERRIDES="mscoree,mshtml="
export QX_MESSAGES=stderr

. "$top/scripts/wine-window.sh"
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # The prefix's own server, started by this script's Wine runs.
  [ -d "$WINEPREFIX" ] && timeout 20 wineserver -k 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# ---- builds -----------------------------------------------------------------------------------
echo "== building qx.exe and the tests for Windows (the windows preset)"
(cd "$top" && timeout 900 cmake --preset windows) >"$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; die "configuring the Windows build failed"; }
(cd "$top" && timeout 1200 cmake --build --preset windows) >"$build.build.log" 2>&1 \
  || { tail -50 "$build.build.log"; die "the Windows build failed"; }

echo "== building the Linux reference"
timeout 900 cmake -S "$top" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BUILD_GUI=OFF \
  >"$linux.configure.log" 2>&1 || { cat "$linux.configure.log"; die "configuring Linux failed"; }
timeout 1200 cmake --build "$linux" --target qx qx_plan_files >"$linux.build.log" 2>&1 \
  || { tail -50 "$linux.build.log"; die "the Linux reference build failed"; }

qx_exe=$build/src/qx.exe
qx_linux=$linux/src/qx

# ---- 1. imports -------------------------------------------------------------------------------
echo "== DLLs that qx.exe imports"
dlls=$(x86_64-w64-mingw32-objdump -p "$qx_exe" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
echo "$dlls" | tr '\n' ' '; echo
system_dlls=" kernel32.dll user32.dll gdi32.dll comdlg32.dll shell32.dll msvcrt.dll advapi32.dll "
foreign=0
for dll in $dlls; do
  case "$system_dlls" in
    *" $dll "*) ;;
    *) fail "qx.exe needs $dll, which is no DLL of Windows itself"; foreign=1 ;;
  esac
done
[ "$foreign" -eq 0 ] && pass

# ---- Wine -------------------------------------------------------------------------------------
# A prefix of its own, with the form's font "ＭＳ Ｐゴシック" (and its relatives) replaced by IPA
# Gothic so that the captions render, and the windows drawn by Wine with their title bars.
setup_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot -i >"$build/wineboot.log" 2>&1 || return 1
  fi
  # Wine's own symbol font draws the buttons of the title bar; this Wine does not find it itself.
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  [ -f /usr/share/wine/fonts/marlett.ttf ] && mkdir -p "$fonts" && cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  python3 - "$build/qx-wine.reg" <<'EOF' || return 1
import sys
text = '''Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"\uff2d\uff33 \uff30\u30b4\u30b7\u30c3\u30af"="IPAPGothic"
"\uff2d\uff33 \u30b4\u30b7\u30c3\u30af"="IPAGothic"
"MS PGothic"="IPAPGothic"
"MS Gothic"="IPAGothic"
"MS UI Gothic"="IPAPGothic"

'''
with open(sys.argv[1], 'wb') as reg:
    reg.write(b'\xff\xfe' + text.replace('\n', '\r\n').encode('utf-16-le'))
EOF
  timeout 120 wine regedit /S "$(winepath -w "$build/qx-wine.reg" 2>/dev/null)" \
    >>"$build/wineboot.log" 2>&1 || return 1
  return 0
}
set_managed() {  # Y: plain X windows (the client area alone); N: Wine draws the frame and title
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1
}
echo "== preparing the Wine prefix"
# A first start of Wine on a busy machine now and then fails to make the prefix whole (seen as
# "failed to open ... rundll32.exe"); a second try from a fresh prefix is what a person would do.
if ! setup_prefix; then
  echo "   the first try failed (see $build/wineboot.log); once more from a fresh prefix"
  timeout 20 wineserver -k 2>/dev/null
  rm -rf "$WINEPREFIX"
  setup_prefix || die "the Wine prefix could not be prepared (see $build/wineboot.log)"
fi

# ---- 2. the tests, case by case --------------------------------------------------------------
# The same tests as on Linux, each its own CTest test under Wine (the windows test preset): the
# core suite, the golden cases and the fuzz replays.
echo "== the tests under Wine (ctest --preset windows)"
# A persistent server: one that shuts down between two test programs races with the next start,
# and a program that loses the race ends before it runs anything.
timeout 20 wineserver -p >/dev/null 2>&1
(cd "$top" && timeout 1500 ctest --preset windows --timeout 300) >"$build/ctest.log" 2>&1
status=$?
grep -E "tests passed|tests failed" "$build/ctest.log"
if [ "$status" -eq 0 ]; then pass; else
  grep -E "\*\*\*Failed|\*\*\*Timeout|Not Run" "$build/ctest.log" | head -30 >&2
  # What the failed programs printed, so that a failure on a CI machine can be read off its log.
  sed -n '/\*\*\*Failed\|\*\*\*Timeout/,/^ *[0-9]*\/[0-9]* Test  *#/p' "$build/ctest.log" | head -80 >&2
  # A test whose program reported a failed check has failed. Programs that reported none never
  # ran their tests (Wine did not start them, or not the one that lists them): the suite, a
  # quarter of a minute, is run once more and must pass then.
  if grep -q -E "^\[  FAILED  \]|Failure$" "$build/ctest.log"; then
    fail "ctest --preset windows: exit status $status (see $build/ctest.log)"
  elif (cd "$top" && timeout 1500 ctest --preset windows --timeout 300) \
         >"$build/ctest-rerun.log" 2>&1; then
    echo "   (Wine did not start every test program; the suite passed when run again)"
    pass
  else
    cat "$build/ctest-rerun.log" | tail -40 >&2
    fail "ctest --preset windows: exit status $status, and again on the rerun (see $build/ctest-rerun.log)"
  fi
fi

# ---- 3. the same runs on both builds ----------------------------------------------------------
# Runs both builds in twin folders that start with the same files; compares the exit status, the
# messages (line ends aside: the Windows run-time writes CR LF on standard error) and the bytes
# of every file that either run left behind.
# Wine's own remarks on standard error, which are no message of QX.
wine_noise_removed() {
  grep -v -E '^(wine: |[0-9a-f]{4}:(fixme|err|warn):)|wine32|multiarch|dpkg --add-architecture' || true
}

run_twins() {  # name, argument ("" for none); the folders $work/NAME/{linux,windows} exist
  local name=$1 argument=$2 l=$work/$1/linux w=$work/$1/windows
  local -a args=()
  [ -n "$argument" ] && args=("$argument")
  (cd "$l" && timeout 60 "$qx_linux" "${args[@]}" </dev/null 2>"$work/$name/linux.messages" >/dev/null)
  local linux_status=$?
  rm -rf "$w.before" && cp -a "$w" "$w.before"
  (cd "$w" && timeout 60 wine "$qx_exe" "${args[@]}" </dev/null 2>"$work/$name/windows.messages" >/dev/null)
  local windows_status=$?
  # Wine that failed to start the program says so itself and ends with a status of its own; the
  # run is made once more from the same files, so that only QX's own results are compared.
  if [ "$linux_status" -ne "$windows_status" ] && grep -q '^wine' "$work/$name/windows.messages"; then
    echo "   ($name: Wine did not start qx.exe; run again)"
    rm -rf "$w" && cp -a "$w.before" "$w"
    (cd "$w" && timeout 60 wine "$qx_exe" "${args[@]}" </dev/null 2>"$work/$name/windows.messages" >/dev/null)
    windows_status=$?
  fi
  rm -rf "$w.before"
  local ok=1
  if [ "$linux_status" -ne "$windows_status" ]; then
    fail "$name '$argument': exit status $windows_status on Windows, $linux_status on Linux"; ok=0
  fi
  if ! cmp -s <(tr -d '\r' <"$work/$name/linux.messages") \
              <(tr -d '\r' <"$work/$name/windows.messages" | wine_noise_removed); then
    fail "$name '$argument': the messages differ (see $work/$name/*.messages)"; ok=0
  fi
  for file in jwc_temp.txt QX2d.ini; do
    if [ -f "$l/$file" ] || [ -f "$w/$file" ]; then
      if ! cmp -s "$l/$file" "$w/$file"; then
        fail "$name '$argument': $file differs between Linux and Windows (see $work/$name)"; ok=0
      fi
    fi
  done
  [ "$ok" -eq 1 ] && pass
  return $((1 - ok))
}

new_twins() {  # name, source folder of temp.txt and QX2d.ini (either may be missing)
  rm -rf "${work:?}/$1"
  mkdir -p "$work/$1/linux" "$work/$1/windows"
  local input
  for input in temp.txt QX2d.ini; do
    if [ -f "$2/$input" ]; then
      cp "$2/$input" "$work/$1/linux/" && cp "$2/$input" "$work/$1/windows/"
    fi
  done
}

mkdir -p "$work"
echo "== the bundled examples"
for folder in "$top"/examples/*/; do
  example=$(basename "$folder")
  [ -f "$folder/temp.txt" ] || continue
  new_twins "example-$example" "$top/examples/$example"
  run_twins "example-$example" ""
  if [ -f "$top/examples/$example/expected-jwc_temp.txt" ]; then
    cmp -s "$top/examples/$example/expected-jwc_temp.txt" "$work/example-$example/windows/jwc_temp.txt" \
      || fail "example-$example: jwc_temp.txt differs from examples/$example/expected-jwc_temp.txt"
  fi
done

echo "== $plans random plans of the drawing generator"
rm -rf "$work/plans"
timeout 120 "$linux/tests/qx_plan_files" "$work/plans" 1 "$plans" || fail "qx_plan_files failed"
# Every plan runs with the defaults (no settings file), with the example's settings showing raw
# values and side lengths, or with three decimals rounded up; and with no option, "/T" or "/N5".
variant=0
for plan in "$work"/plans/seed-*; do
  [ -d "$plan" ] || continue
  name=$(basename "$plan")
  case $((variant % 3)) in
    1) [ -f "$top/examples/plan/QX2d.ini" ] && sed -e 's/^ShowRawValues .*/ShowRawValues 1\r/' \
         -e 's/^ShowSideLengths .*/ShowSideLengths 1\r/' "$top/examples/plan/QX2d.ini" >"$plan/QX2d.ini" ;;
    2) [ -f "$top/examples/plan/QX2d.ini" ] && sed -e 's/^FactorDigits .*/FactorDigits 3\r/' \
         -e 's/^FactorRounding .*/FactorRounding 1\r/' "$top/examples/plan/QX2d.ini" >"$plan/QX2d.ini" ;;
  esac
  arguments=("" "/T" "/N5")
  new_twins "$name" "$plan"
  run_twins "$name" "${arguments[$((variant / 3 % 3))]}"
  variant=$((variant + 1))
done

echo "== the batch files of examples/windows, as the host starts them"
# The host leaves its selection as "jwc_temp.txt" in the working directory and starts the batch
# file there; qx.exe lies beside the batch files.
bin=$work/batch-bin
rm -rf "$bin" && mkdir -p "$bin"
cp "$qx_exe" "$top"/examples/windows/*.bat "$bin/"
for entry in "qx.bat:" "qx-continue.bat:/T" "qx-start-at.bat:/NA"; do
  bat=${entry%%:*}
  option=${entry#*:}
  name=batch-${bat%.bat}
  new_twins "$name" "$top/examples/plan"
  w=$work/$name/windows
  mv "$w/temp.txt" "$w/jwc_temp.txt"
  (cd "$work/$name/linux" && timeout 60 "$qx_linux" ${option:+"$option"} </dev/null >/dev/null 2>&1)
  (cd "$w" && timeout 60 wine cmd /c "$(winepath -w "$bin/$bat" 2>/dev/null)" </dev/null >/dev/null 2>&1)
  ok=1
  for file in jwc_temp.txt QX2d.ini temp.txt; do
    cmp -s "$work/$name/linux/$file" "$w/$file" || { fail "$bat: $file differs from the Linux run of qx $option"; ok=0; }
  done
  [ "$ok" -eq 1 ] && pass
done

# ---- 4. the settings window -------------------------------------------------------------------
echo "== the settings window under Xvfb"
# Started as the Linux test starts qx; Wine is the window's toolkit here.
wrapper=$build/qx-under-wine
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$qx_exe" >"$wrapper"
chmod +x "$wrapper"
# A desktop process that Wine started for an earlier display (or for none) would keep the window
# from being created: the prefix's processes end before every display of their own.
fresh_desktop() { timeout 30 wineserver -k 2>/dev/null; timeout 30 wineserver -w 2>/dev/null; }
set_managed Y
fresh_desktop
timeout 300 "$top/scripts/gui-test.sh" "$wrapper" "$work/gui" "$work/gui/settings-windows-client.png" 9>&-
status=$?
if [ "$status" -eq 0 ]; then pass; else fail "the settings window test (scripts/gui-test.sh): status $status"; fi

# The screenshot: the whole window with the title bar that Wine draws, after the same clicks as
# the Linux screenshot, then Cancel.
screenshot() {
  local dir=$work/screenshot display_file
  rm -rf "$dir" && mkdir -p "$dir"
  local names=(FactorDigits FactorRounding ProductDigits ProductRounding TotalDigits
               TotalRounding TextKind ShowRawValues ShowSideLengths)
  local values=(2 1 4 2 4 2 3 0 1) i
  for i in $(seq 0 8); do printf '%s %s\r\n' "${names[$i]}" "${values[$i]}" >>"$dir/QX2d.ini"; done
  display_file=$dir/display
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$display_file" 2>"$dir/xvfb.log" 9>&- &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { fail "screenshot: Xvfb did not start"; return; }
  export DISPLAY=":$(head -n1 "$display_file")"
  set_managed N
  fresh_desktop
  local title
  title="Varnok  設定  $(timeout 60 wine "$qx_exe" --version 2>/dev/null | tr -d '\r')"
  (cd "$dir" && exec timeout 120 wine "$qx_exe" /s >"$dir/qx.log" 2>&1) &
  local qx_pid=$! window
  if ! window=$(wait_for_window "$title" 150); then
    fail "screenshot: no window titled '$title'"
  else
    # Wine's frame: 4 pixels of border around the client area and a 19-pixel title bar above it.
    local width height
    read -r width height < <(window_size "$window")
    width=$(( width - 8 )); height=$(( height - 27 ))
    click() { xdotool mousemove --window "$window" $(( 4 + ($1 * 2 + $3) * width / 328 )) \
                $(( 23 + ($2 * 2 + $4) * height / 408 )) click 1; sleep 0.3; }
    click 45 99 33 13    # factor digits
    click 45 112 33 13   # factor rounding
    click 84 129 11 13   # text kind 5
    click 13 147 66 10   # show raw values
    sleep 0.5
    timeout 20 import -window "$window" "$build/settings-windows.png" || fail "screenshot: import"
    click 33 187 51 13   # cancel
  fi
  for _ in $(seq 100); do kill -0 "$qx_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$qx_pid" 2>/dev/null; then fail "screenshot: qx.exe did not close"; kill "$qx_pid"; fi
  wait "$qx_pid" 2>/dev/null
  set_managed Y
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
  if [ -s "$build/settings-windows.png" ]; then
    pass
    echo "   screenshot: $build/settings-windows.png"
    [ "$update_screenshot" -eq 1 ] && cp "$build/settings-windows.png" "$top/docs/settings-windows.png"
  fi
}
mkdir -p "$top/docs"
screenshot

# ---- 5. the package ---------------------------------------------------------------------------
# dist/QX-<version>-windows.zip unpacked as a user unpacks it, each batch file run as the host
# runs it and compared with the Linux build (scripts/package-test.sh).
timeout 900 "$top/scripts/package-test.sh" "$qx_linux" 9>&-
status=$?
if [ "$status" -eq 0 ]; then pass; else fail "the package test (scripts/package-test.sh): status $status"; fi

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
