#!/usr/bin/env bash
# Time and peak memory of whole qx runs on drawings of one million segments, measured with
# /usr/bin/time -v on an optimised build.  Every run is bounded by QX_RUN_LIMIT seconds (600 by
# default); a run that hits the limit is reported, not waited for.
# Usage: scripts/bounded-resources.sh [drawing...]   (rooms, squares, unwalked, endless; all by
# default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/robust-release"
limit=${QX_RUN_LIMIT:-600}
drawings=("$@")
[ ${#drawings[@]} -gt 0 ] || drawings=(rooms squares unwalked endless)

"$top/scripts/install-deps.sh"
options=(-DQX_BUILD_BENCH=OFF) program=src/qx
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BUILD_TESTS=OFF \
  -DQX_BUILD_GUI=OFF -DQX_WARNINGS_AS_ERRORS=ON "${options[@]}" > /dev/null
cmake --build "$build" --target "$(basename "$program")" > /dev/null
echo "program: $program"

work="$top/scratch/bounded-resources"
mkdir -p "$work"

# One million segments, written as the host writes them (host units, CR LF).
#  rooms:    16 layers, each a strip of 62,497 rooms 1000 wide: one bottom and one top wall,
#            solid end walls and division lines between the rooms (62,500 segments a layer).
#  squares:  250,000 squares 1000 wide, each drawn on its own, 15,625 on each of the 16 layers.
#  unwalked: the squares, all under layer 16, which the reader keeps and the walk never visits.
#  endless:  no segment at all: one line of 2 GiB without a line end (a sparse file), which the
#            reader skips without storing it.
generate() {
  awk -v drawing="$1" 'BEGIN {
    ORS = "\r\n"
    print "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100"
    print "hcw 2 2.5 3 4 5 6 7 8 9 10"; print "hch 2 2.5 3 4 5 6 7 8 9 10"
    print "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1"; print "hp1 0 -5000"
    print "lg0"; print "lc1"; print "cn1"
    split("0 1 2 3 4 5 6 7 8 9 a b c d e f", code, " ")
    for (layer = 1; layer <= 16; ++layer) {
      print "ly" (drawing == "unwalked" ? "16" : code[layer])
      if (drawing == "rooms") {
        rooms = 62497; width = rooms * 1000
        print "lt1"
        print 0, 0, width, 0; print width, 1000, 0, 1000
        print 0, 0, 0, 1000; print width, 0, width, 1000
        print "lt2"
        for (r = 1; r < rooms; ++r) print r * 1000, 0, r * 1000, 1000
      } else {
        print "lt1"
        for (s = 0; s < 15625; ++s) {
          x = (s % 125) * 2000; y = int(s / 125) * 2000
          print x, y, x + 1000, y; print x + 1000, y, x + 1000, y + 1000
          print x + 1000, y + 1000, x, y + 1000; print x, y + 1000, x, y
        }
      }
    }
  }'
}

printf '%-9s %9s %10s %12s %12s %7s\n' drawing segments "file MB" "seconds" "peak MB" status
for drawing in "${drawings[@]}"; do
  dir="$work/$drawing"
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ "$drawing" = endless ]; then
    truncate -s 2G "$dir/temp.txt"
    segments=0
  else
    generate "$drawing" > "$dir/temp.txt"
    segments=$(grep -c '^[0-9]' "$dir/temp.txt")
  fi
  status=0
  (cd "$dir" && QX_MESSAGES=stderr timeout "$limit" /usr/bin/time -v -o time.txt \
     "$build/$program" > /dev/null 2> messages.txt) || status=$?
  seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/time.txt" |
            awk -F: '{ s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; printf "%.2f", s }')
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time.txt" |
         awk '{ printf "%.0f", $1 / 1024 }')
  [ "$status" -eq 124 ] && { seconds=">$limit"; peak="?"; }
  printf '%-9s %9s %10s %12s %12s %7s\n' "$drawing" "$segments" \
    "$(du -m --apparent-size "$dir/temp.txt" | cut -f1)" "${seconds:-?}" "${peak:-?}" "$status"
done
echo "Files and messages of each run are in $work"
