#!/bin/sh
# Times reading the area database of large boards: a RemoteAccess 1.1x board and a Maximus
# board of 10,000 areas each, read through the area list by tools/area_dump (the whole
# process). Target: a small fraction of a second, taken as at most 100 ms each.
#
#   bench/areas_bench.sh [BUILD_DIR]     (default: build; make_board and area_dump must be built)
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
need_built "$build" make_board area_dump
need_tools hyperfine
make_work_dir

for kind in 5 0; do
  "$build/make_board" --kind "$kind" --areas 10000 --files 0 "$work/kind$kind" >/dev/null
done

export KALMO_DRIVE_C="$work/kind5"
hyperfine --warmup 2 --runs 20 -N --export-json "$work/times.json" \
  -n "RemoteAccess 1.1x, 10000 areas" "$build/area_dump $work/kind5/BBS/ 5" \
  -n "Maximus 2.0x, 10000 areas" "$build/area_dump $work/kind0/BBS/ 0"

status=0
figure areas-ra "$(hyperfine_ms "$work/times.json" 1)" 100 "ms" "reading 10,000 areas of RemoteAccess 1.1x" || status=1
figure areas-maximus "$(hyperfine_ms "$work/times.json" 2)" 100 "ms" "reading 10,000 areas of Maximus 2.0x" || status=1
exit $status
