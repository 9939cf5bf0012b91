#!/bin/bash
# Times the full unattended list run "kalmo F N C" (total, news and condensed lists, all six
# statistics lists, the area directory list and the missing-files report) on a synthetic board
# of 200 areas x 1,000 files, against the I/O floor of the same data: a cat of every files.bbs
# plus find -printf '%s %T@' over every download directory. Both are run alternately, several
# times, on a warm cache; the ratio of the medians must be at most 1.3.
#
#   bench/lists_bench.sh [BUILD_DIR] [RUNS]     (default: build and 15; make_board and kalmo
#                                                must be built there, without sanitizers)
#
# Prints every time, the medians, the ratio and the peak memory of one run; exits 1 when the
# ratio is above 1.3.
set -eu
build=${1:-build}
runs=${2:-15}
. "$(dirname "$0")/figures.sh"
kalmo="$build/kalmo"
need_built "$build" kalmo make_board
make_work_dir
board="$work/board"
"$build/make_board" --areas 200 --files 1000 "$board" >/dev/null

export KALMO_HOME="$board" KALMO_DRIVE_C="$board"
unset TERM

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

floor_once() {
  local start
  sync
  start=$(now_ms)
  cat "$board"/FILES/*/FILES.BBS > /dev/null
  find "$board"/FILES/*/ -printf '%s %T@\n' > /dev/null
  echo $(( $(now_ms) - start ))
}

# As from cron night after night: the lists of the run before are overwritten. They are
# written to disk first (outside the time taken), as they would be by the next night: a run
# that truncates lists still being written back would wait for the disk.
run_once() {
  local start
  sync
  start=$(now_ms)
  setsid -w "$kalmo" F N C < /dev/null > "$work/out" 2>&1 || { echo "kalmo failed" >&2; exit 2; }
  echo $(( $(now_ms) - start ))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Warm the cache and check that the run writes what it should, silently.
floor_once > /dev/null
run_once > /dev/null
[ -s "$work/out" ] && { echo "kalmo printed something:" >&2; cat "$work/out" >&2; exit 2; }
for f in ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT BESTDL.ASC BESTDL.ANS BESTDL.AVT \
         AREAS.ASC AREAS.ANS AREAS.AVT DIRLIST.TXT MISSING.TXT KALMO.LOG; do
  [ -s "$board/LISTS/$f" ] || { echo "the run did not write $f" >&2; exit 2; }
done

: > "$work/floor"
: > "$work/run"
for _ in $(seq "$runs"); do
  floor_once >> "$work/floor"
  run_once >> "$work/run"
done
floor=$(median < "$work/floor")
run=$(median < "$work/run")
/usr/bin/time -o "$work/memory" -f '%M' setsid -w "$kalmo" F N C < /dev/null > /dev/null 2>&1
memory=$(cat "$work/memory")

echo "I/O floor (ms):  $(tr '\n' ' ' < "$work/floor")-> median $floor"
echo "kalmo F N C (ms): $(tr '\n' ' ' < "$work/run")-> median $run"
echo "lists written: $(du -sh "$board/LISTS" | cut -f1); peak memory of a run: ${memory} KB"
ratio=$(awk -v r="$run" -v f="$floor" 'BEGIN { printf "%.2f", r / f }')
echo "ratio: $ratio (at most 1.30)"
figure lists "$ratio" 1.3 "x the I/O floor" "kalmo F N C on 200 areas x 1,000 files"
