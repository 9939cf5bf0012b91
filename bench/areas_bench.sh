#!/bin/sh
# Times reading the area database of large boards: a RemoteAccess 1.1x board and a Maximus
# board of 10,000 areas each, read through the area list by tools/area_dump.
#
#   bench/areas_bench.sh [BUILD_DIR]     (default: build; make_board and area_dump must be built)
#
# Uses hyperfine when it is installed, otherwise GNU time.
set -e
build=${1:-build}
work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-areas-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

for kind in 5 0; do
  "$build/make_board" --kind "$kind" --areas 10000 --files 0 "$work/kind$kind" >/dev/null
done

export KALMO_DRIVE_C="$work/kind5"
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 2 --runs 20 -N \
    -n "RemoteAccess 1.1x, 10000 areas" "$build/area_dump $work/kind5/BBS/ 5" \
    -n "Maximus 2.0x, 10000 areas" "$build/area_dump $work/kind0/BBS/ 0"
else
  for kind in 5 0; do
    /usr/bin/time -f "kind $kind: %e s, %M KB" "$build/area_dump" "$work/kind$kind/BBS/" "$kind" >/dev/null
  done
fi
