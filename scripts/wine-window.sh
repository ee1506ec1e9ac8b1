# Helpers for the scripts that drive a window of qx.exe under Wine and Xvfb; sourced, not run.

# Prints the X window whose title is exactly $1 once it exists and has had a second to paint;
# waits up to $2 tenths of a second for it, then fails.
wait_for_window() {
  local window= _
  for _ in $(seq "$2"); do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$window" ] && { sleep 1; echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# Prints the width and height of window $1 in pixels.
window_size() {
  local geometry
  geometry=$(xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}')
  echo "${geometry%x*} ${geometry#*x}"
}
