#!/bin/sh
# Times hurling 1,000 tagged files of 100 KB each, through the command itself:
#   - "Hurl files without changing area" to another area on the same file system (renames),
#     against `mv` of the same files;
#   - "Copy files without changing area" to a directory on another file system (tmpfs,
#     /dev/shm), against `cp --preserve=timestamps` of the same files.
# Both include kalmo's work around the files: loading the area's files.bbs, the transfer window
# shown for every file, and the descriptions appended to the target's files.bbs. The times are
# printed as minimum, median and maximum; the figures are the ratios of the means.
# Targets: at most 1.1 x mv for the move, 1.5 x cp for the copy.
#
# Usage: bench/hurl_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target make_board hurl_bench_driver
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
driver="$build/bench/hurl_bench_driver"
need_built "$build" bench/hurl_bench_driver make_board
need_tools hyperfine
[ -d /dev/shm ] || { echo "no tmpfs at /dev/shm" >&2; exit 1; }

make_work_dir 'rm -rf "${shm:-}"'
shm=$(mktemp -d /dev/shm/kalmo-hurl.XXXXXX)

# A board of two areas; area 1 gets 1,000 files of 100 KB and a files.bbs listing them.
"$build/make_board" --kind 5 --areas 2 --files 1 "$work/board" >/dev/null
source=$(ls -d "$work"/board/FILES/*/ | sed -n 1p)
target=$(ls -d "$work"/board/FILES/*/ | sed -n 2p)
rm -f "$source"* "$target"*
head -c 100000 /dev/urandom > "$work/block"
i=0
while [ $i -lt 1000 ]; do
  i=$((i + 1))
  name=$(printf 'F%07d.DAT' $i)
  cp "$work/block" "$source$name"
  printf '%-13s Benchmark file number %d\r\n' "$name" $i
done > "$work/FILES.BBS"
cp "$work/FILES.BBS" "$source/FILES.BBS"
printf 'TARGET.ZIP   The target area\r\n' > "$work/TARGET.BBS"

# Before each run the files are back in the source area and the target is as it was.
restore="mv $target/F*.DAT $source 2>/dev/null || true; cp $work/FILES.BBS $source/FILES.BBS; cp $work/TARGET.BBS $target/FILES.BBS"
KALMO_DRIVE_C="$work/board" hyperfine --warmup 2 --min-runs 10 --export-json "$work/move.json" \
  --prepare "$restore" -n "hurl (move) of 1000 files to another area" "$driver move" \
  --prepare "$restore" -n "mv of the same files" "mv $source/F*.DAT $target"
sh -c "$restore"
spread() { echo "min $(hyperfine_ms "$1" "$2" min) median $(hyperfine_ms "$1" "$2" median) max $(hyperfine_ms "$1" "$2" max)"; }
echo "hurl (move) ms: $(spread "$work/move.json" 1); mv ms: $(spread "$work/move.json" 2)"
echo "move 1000 x 100 KB = $(hyperfine_ratio "$work/move.json") x mv (means; medians: $(hyperfine_ratio "$work/move.json" median); target: at most 1.1)"

clear="rm -f $shm/*"
KALMO_DRIVE_C="$work/board" hyperfine --warmup 2 --min-runs 10 --export-json "$work/copy.json" \
  --prepare "$clear" -n "copy of 1000 files to tmpfs" "$driver copy $shm/" \
  --prepare "$clear" -n "cp --preserve=timestamps" "cp --preserve=timestamps $source/F*.DAT $shm/"
echo "copy ms: $(spread "$work/copy.json" 1); cp ms: $(spread "$work/copy.json" 2)"
echo "copy 1000 x 100 KB to tmpfs = $(hyperfine_ratio "$work/copy.json") x cp (means; medians: $(hyperfine_ratio "$work/copy.json" median); target: at most 1.5)"
status=0
figure hurl-move "$(hyperfine_ratio "$work/move.json")" 1.1 "x mv" "hurl (move) of 1,000 files of 100 KB to another area" || status=1
figure hurl-copy "$(hyperfine_ratio "$work/copy.json")" 1.5 "x cp --preserve" "copy of 1,000 files of 100 KB to tmpfs" || status=1
exit $status
