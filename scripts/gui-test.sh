#!/bin/bash
# Drives the settings window of `qx /s` under a virtual display as a person would: clicks its
# buttons, confirms or cancels, and checks what reached "QX2d.ini" line by line.
#
# Usage: gui-test.sh QX_BINARY WORK_DIR [SCREENSHOT_PNG]
# Exit status: 0 passed, 1 failed, 77 skipped (no virtual display available).
set -u

QX=$(readlink -f "$1")
WORK=$2
SCREENSHOT=${3:-$WORK/settings-linux.png}
FAILURES=0
XVFB_PID=
QX_PID=

mkdir -p "$WORK"
WORK=$(readlink -f "$WORK")

fail() { echo "FAIL: $*" >&2; FAILURES=$((FAILURES + 1)); }

cleanup() {
  [ -n "$QX_PID" ] && kill "$QX_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

start_display() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null \
    || { echo "SKIP: Xvfb, xdotool or xwininfo missing" >&2; exit 77; }
  # -displayfd picks a free display number, so parallel runs do not collide.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 50); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || { echo "SKIP: Xvfb did not start" >&2; exit 77; }
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

# Writes the settings file into folder $1: lines 1 to 9 from the remaining arguments (by default
# those every run starts from), then layout values below 10, which every line writes as digits.
write_settings() {
  local names=(FactorDigits FactorRounding ProductDigits ProductRounding TotalDigits
               TotalRounding TextKind ShowRawValues ShowSideLengths)
  local values=(2 1 4 2 4 2 3 0 1)
  [ $# -gt 1 ] && values=("${@:2}")
  : >"$1/QX2d.ini"
  for i in $(seq 0 8); do printf '%s %s\r\n' "${names[$i]}" "${values[$i]}" >>"$1/QX2d.ini"; done
  for line in $(seq 10 34); do printf 'Layout%s 5\r\n' "$line" >>"$1/QX2d.ini"; done
}

WINDOW=
WIDTH=
HEIGHT=
LEFT=
TOP=

TITLE=

# Finds the window by its title and waits until it is shown.
find_window() {
  local title="\"$TITLE\""
  for _ in $(seq 100); do
    WINDOW=$(xwininfo -root -tree 2>/dev/null | grep -F "$title" | awk '{print $1}' | head -n1)
    if [ -n "$WINDOW" ] && xwininfo -id "$WINDOW" 2>/dev/null | grep -q 'IsViewable'; then
      local info
      info=$(xwininfo -id "$WINDOW")
      LEFT=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
      TOP=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
      WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
      HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
      sleep 0.5  # let the form paint before it is clicked
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Clicks the middle of a control given in dialog units (left, top, width, height).  The form is
# 164 by 204 dialog units and fills the window.
click() {
  local x=$(( LEFT + ($1 * 2 + $3) * WIDTH / 328 ))
  local y=$(( TOP + ($2 * 2 + $4) * HEIGHT / 408 ))
  timeout 5 xdotool mousemove "$x" "$y" click 1 || fail "click at $x,$y"
  sleep 0.3
}

FACTOR_DIGITS="45 99 33 13"
FACTOR_ROUNDING="45 112 33 13"
TEXT_KIND_5="84 129 11 13"
SHOW_RAW_VALUES="13 147 66 10"
SHOW_SIDE_LENGTHS="87 147 63 10"
GRAND_TOTAL="13 159 66 10"
TABLE_HEADINGS="87 159 70 10"
AUTO_DIVISION="13 171 66 10"
APPLICATION_ROUNDING="99 170 51 13"
CANCEL="33 187 51 13"
CONFIRM="99 187 51 13"
FREE_AREA="2 196 6 6"  # a spot of the form without a control

# Starts `qx /s` in a fresh directory; sets DIR.
start_qx() {
  DIR="$WORK/$1"
  rm -rf "$DIR" && mkdir -p "$DIR"
  write_settings "$DIR"
  (cd "$DIR" && exec env QX_MESSAGES=stderr NO_AT_BRIDGE=1 "$QX" /s >"$DIR/qx.log" 2>&1) &
  QX_PID=$!
  find_window || { fail "$1: no window titled $TITLE"; return 1; }
}

# Waits for qx to end by itself after Confirm or Cancel, and checks its exit status.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$QX_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$QX_PID" 2>/dev/null; then
    fail "$1: qx did not close its window"
    kill "$QX_PID"
  fi
  wait "$QX_PID"
  local status=$?
  QX_PID=
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# Compares lines 1 to 9 of the saved file and lines 14 to 16 (the last three values given, "1 1 1"
# by default), and that the other layout lines came through unchanged but line 32, whose gap
# tolerance a file without its name gets the default of.
check_settings() {
  local run=$1
  shift
  local expected=("$@")
  local sheet=(1 1 1)
  [ "${#expected[@]}" -gt 9 ] && sheet=("${expected[@]:9:3}")
  local sheet_names=(GrandTotal TableHeadings AutoDivision)
  local names=(FactorDigits FactorRounding ProductDigits ProductRounding TotalDigits
               TotalRounding TextKind ShowRawValues ShowSideLengths)
  mapfile -t lines < <(sed 's/\r$//' "$DIR/QX2d.ini")
  [ "${#lines[@]}" -eq 34 ] || fail "$run: QX2d.ini has ${#lines[@]} lines, not 34"
  for i in $(seq 0 8); do
    local want="${names[$i]} ${expected[$i]}"
    [ "${lines[$i]:-}" = "$want" ] || fail "$run: line $((i + 1)) is '${lines[$i]:-}', not '$want'"
  done
  for line in $(seq 10 34); do
    local kept="Layout$line 5"
    [ "$line" -eq 32 ] && kept="GapTolerance 10"
    [ "$line" -ge 14 ] && [ "$line" -le 16 ] && kept="${sheet_names[$((line - 14))]} ${sheet[$((line - 14))]}"
    [ "${lines[$((line - 1))]:-}" = "$kept" ] || fail "$run: line $line changed"
  done
  grep -q $'\r$' "$DIR/QX2d.ini" || fail "$run: QX2d.ini lacks CR LF line ends"
}

start_display
# The title ends with the version that `qx --version` prints, so that a user who reports a
# problem can read it off the window.  Asked on the display the windows will use: under Wine a
# program started without one would leave a desktop that keeps later windows from opening.
VERSION_LINE=$("$QX" --version 2>/dev/null | tr -d '\r')
[ -n "$VERSION_LINE" ] || fail "qx --version printed nothing"
TITLE="Varnok  設定  $VERSION_LINE"

# Confirm: factor digits 2 -> 3 pulls product and total digits to 6 in the followed state (their
# rounding none); factor rounding 1 -> 2; then text kind 5 and show raw values.
if start_qx confirm; then
  click $FACTOR_DIGITS
  click $FACTOR_ROUNDING
  click $TEXT_KIND_5
  click $SHOW_RAW_VALUES
  timeout 10 import -window "$WINDOW" "$SCREENSHOT" || fail "screenshot"
  click $CONFIRM
  wait_for_exit confirm
  check_settings confirm 3 2 6 0 6 0 5 1 1
fi

# Cancel: the digits shown on the buttons are saved at the end of the run, the text kind and the
# check boxes are not.
if start_qx cancel; then
  click $FACTOR_DIGITS
  click $TEXT_KIND_5
  click $SHOW_SIDE_LENGTHS
  click $CANCEL
  wait_for_exit cancel
  check_settings cancel 3 1 6 0 6 0 3 0 1
fi

# The application's rounding in one press, and the sheet's check boxes: grand total and headings
# off, division on as it was.
if start_qx application; then
  click $APPLICATION_ROUNDING
  click $GRAND_TOTAL
  click $TABLE_HEADINGS
  click $CONFIRM
  wait_for_exit application
  check_settings application 3 0 6 0 2 3 3 0 1 0 0 1
fi

# Ctrl+N reloads the settings file, changed behind the form's back, and refills the form.
if start_qx reload; then
  write_settings "$DIR" 1 3 2 2 1 1 7 1 0
  click $FREE_AREA
  timeout 5 xdotool key ctrl+n || fail "reload: key"
  sleep 0.5
  click $CONFIRM
  wait_for_exit reload
  check_settings reload 1 3 2 0 1 1 7 1 0
fi

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed; logs in $WORK" >&2
  exit 1
fi
echo "settings window: all checks passed"
