#!/bin/sh
# Times the editor's commands against the disk on generated boards, each against its I/O floor:
#   - "Adopt missing files" on a directory of 2,000 files against a 2,000-line files.bbs (1,600
#     lines name files on disk, 400 do not; 400 files get adopted), against listing the
#     directory with each entry's size and time (find -printf);
#   - a global search over a board of 1,000 areas of 100 files each for a name that is nowhere,
#     so that every files.bbs is read to its end, against reading every files.bbs with cat.
# Target: at most 1.5 x the floor, each.
#
# Usage: bench/disk_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target make_board disk_bench_driver
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
driver="$build/bench/disk_bench_driver"
need_built "$build" bench/disk_bench_driver make_board
need_tools hyperfine
make_work_dir

# Adopt: one area of 2,000 files; its files.bbs rewritten to 2,000 lines.
"$build/make_board" --kind 5 --areas 1 --files 2000 "$work/adopt" >/dev/null
area="$work/adopt/FILES/A0000001"
awk 'BEGIN {
  for (i = 1; i <= 2000; i++) {
    if (i % 5 == 0) printf "%31s| continuation line of the file above\r\n", ""
    else printf "F%07d.TXT  [%02d] Description of file %d for the board\r\n", ++n, i % 97, n
  }
}' > "$area/FILES.BBS"
KALMO_DRIVE_C="$work/adopt" "$driver" adopt 0
KALMO_DRIVE_C="$work/adopt" hyperfine --warmup 3 --min-runs 20 --export-json "$work/adopt.json" \
  -n "adopt (load + compare + append)" "$driver adopt 0" \
  -n "find -printf of the directory" "find $area -maxdepth 1 -printf '%f %s %T@\n' > /dev/null"
echo "adopt = $(hyperfine_ratio "$work/adopt.json") x the floor (means)"

# Global search: 1,000 areas.
"$build/make_board" --kind 5 --areas 1000 --files 100 "$work/search" >/dev/null
KALMO_DRIVE_C="$work/search" "$driver" search NOSUCH
KALMO_DRIVE_C="$work/search" hyperfine --warmup 3 --min-runs 20 --export-json "$work/search.json" \
  -n "global search, 1000 areas" "$driver search NOSUCH" \
  -n "cat of every files.bbs" "cat $work/search/FILES/*/FILES.BBS > /dev/null"
echo "global search = $(hyperfine_ratio "$work/search.json") x the floor (means; target: at most 1.5)"
status=0
figure adopt "$(hyperfine_ratio "$work/adopt.json")" 1.5 "x find -printf" "adopt on 2,000 files against a 2,000-line files.bbs" || status=1
figure search "$(hyperfine_ratio "$work/search.json")" 1.5 "x cat" "global search over 1,000 areas" || status=1
exit $status
