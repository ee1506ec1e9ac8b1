#!/usr/bin/env bash
# Builds qx.exe and its tests for Windows with MinGW-w64 and tests them under Wine, in a prefix of
# its own that this script prepares (what CMake and CTest cannot do):
#   1. the tests of the windows preset, each its own CTest test: the core suite, the golden cases
#      and the fuzz replays as on Linux; qx.exe imports no DLL beyond those of Windows itself; and
#      the twins (tests/twins): the bundled examples, the batch files and the drawing generator's
#      random plans give byte-identical "jwc_temp.txt" and "QX2d.ini" (and the same exit status
#      and messages) with qx.exe under Wine and with the Linux build, which the windows build
#      preset builds beside it;
#   2. `qx.exe /s` under Xvfb: the settings window is driven by scripts/gui-test.sh as the Linux
#      one is, and a screenshot of it is taken (docs/settings-windows.png with --screenshot);
#   3. the Windows package, dist/QX-<version>-windows.zip, unpacked into a clean folder, its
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
echo "== building qx.exe and its tests for Windows, and the Linux build to compare it with"
(cd "$top" && timeout 900 cmake --preset windows -DQX_TWIN_PLANS="$plans") >"$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; die "configuring the Windows build failed"; }
(cd "$top" && timeout 1200 cmake --build --preset windows) >"$build.build.log" 2>&1 \
  || { tail -50 "$build.build.log"; die "the Windows build failed"; }

qx_exe=$build/src/qx.exe
qx_linux=$linux/src/qx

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

# ---- 1. the tests, case by case --------------------------------------------------------------
echo "== the tests under Wine and the twins (ctest --preset windows)"
# A persistent server: one that shuts down between two test programs races with the next start,
# and a program that loses the race ends before it runs anything.
timeout 20 wineserver -p >/dev/null 2>&1
(cd "$top" && timeout 1500 ctest --preset windows) >"$build/ctest.log" 2>&1
status=$?
grep -E "tests passed|tests failed" "$build/ctest.log"
if [ "$status" -eq 0 ]; then pass; else
  grep -E "\*\*\*Failed|\*\*\*Timeout|Not Run" "$build/ctest.log" | head -30 >&2
  # What the failed programs printed, so that a failure on a CI machine can be read off its log.
  sed -n '/\*\*\*Failed\|\*\*\*Timeout/,/^ *[0-9]*\/[0-9]* Test  *#/p' "$build/ctest.log" | head -80 >&2
  # A test whose program reported a failed check has failed. Programs that reported none never
  # ran their tests (Wine did not start them, or not the one that lists them): the suite, a
  # quarter of a minute, is run once more and must pass then.
  if grep -q -E "^\[  FAILED  \]|Failure$|^TWIN FAILURE|which are no DLLs" "$build/ctest.log"; then
    fail "ctest --preset windows: exit status $status (see $build/ctest.log)"
  elif (cd "$top" && timeout 1500 ctest --preset windows) \
         >"$build/ctest-rerun.log" 2>&1; then
    echo "   (Wine did not start every test program; the suite passed when run again)"
    pass
  else
    cat "$build/ctest-rerun.log" | tail -40 >&2
    fail "ctest --preset windows: exit status $status, and again on the rerun (see $build/ctest-rerun.log)"
  fi
fi

# ---- 2. the settings window -------------------------------------------------------------------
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

# ---- 3. the package ---------------------------------------------------------------------------
# dist/QX-<version>-windows.zip unpacked as a user unpacks it, each batch file run as the host
# runs it and compared with the Linux build (scripts/package-test.sh).
timeout 900 "$top/scripts/package-test.sh" "$qx_linux" 9>&-
status=$?
if [ "$status" -eq 0 ]; then pass; else fail "the package test (scripts/package-test.sh): status $status"; fi

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
