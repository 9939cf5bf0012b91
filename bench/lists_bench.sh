#!/bin/bash
# Times the full unattended list run "kalmo F N C" (total, news and condensed lists, all six
# statistics lists, the area directory list and the missing-files report) on synthetic boards
# of 200 areas x 1,000 files and of 2,000 x 1,000 (2 million files; the board takes about 11 GB
# in TMPDIR and a few minutes to make; SIZES=200 measures the smaller one only), against two floors
# of the same data measured in the same run:
#   - the read floor: a cat of every files.bbs and find -printf '%s %T@' over every download
#     directory (what any program must read);
#   - the durable floor: the read floor plus writing the same bytes of lists as a run writes
#     them and making them durable (each file written, flushed with fsync, the directory
#     flushed), single-threaded: what any program must do for the same output.
# kalmo runs with KALMO_JOBS=1 (one thread) and with the default (one scanning thread per
# core). Warm cache: the runs alternate, RUNS times each; the figures are medians. Cold cache
# (200 areas): `sync; echo 3 > /proc/sys/vm/drop_caches` before each run, where the machine
# allows it (said so where it does not).
# Targets: KALMO_JOBS=1 at most 1.05 x the durable floor; the default at most 0.8 x that same
# floor; cold, the default at most 0.4 x the cold durable floor; peak memory at most 16 MB.
#
#   bench/lists_bench.sh [BUILD_DIR] [RUNS]     (default: build and 11; make_board and kalmo
#                                                must be built there, without sanitizers)
set -eu
build=${1:-build}
runs=${2:-11}
sizes=${SIZES:-200 2000}
. "$(dirname "$0")/figures.sh"
kalmo=$(realpath "$build/kalmo")
need_built "$build" kalmo make_board
make_work_dir
unset TERM
status=0

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
stats() { sort -n | awk '{ a[NR] = $1 } END { printf "%s %s %s", a[1], a[int((NR + 1) / 2)], a[NR] }'; }
median_of() { stats < "$1" | cut -d' ' -f2; }

read_floor() {
  cat "$board"/FILES/*/FILES.BBS > /dev/null
  find "$board"/FILES/*/ -printf '%s %T@\n' > /dev/null
}
# The lists of a run written again by cat and made durable by sync FILE... (fsync of each, in
# one process) and sync DIR (the directory's fsync).
durable_floor_once() {
  local start
  sync
  start=$(now_ms)
  read_floor
  rm -rf "$work/floorlists"; mkdir "$work/floorlists"
  for f in "$work/reference"/*; do cat "$f" > "$work/floorlists/${f##*/}"; done
  sync "$work/floorlists"/* "$work/floorlists"
  echo $(( $(now_ms) - start ))
}
read_floor_once() {
  local start
  sync
  start=$(now_ms)
  read_floor
  echo $(( $(now_ms) - start ))
}
run_once() {  # JOBS
  local start
  sync
  start=$(now_ms)
  KALMO_JOBS=$1 setsid -w "$kalmo" F N C < /dev/null > "$work/out" 2>&1 || { echo "kalmo failed" >&2; exit 2; }
  echo $(( $(now_ms) - start ))
}
cold() { sync; echo 3 > /proc/sys/vm/drop_caches 2> /dev/null; }

for size in $sizes; do
  board="$work/board$size"
  "$build/make_board" --areas "$size" --files 1000 "$board" > /dev/null
  export KALMO_HOME="$board" KALMO_DRIVE_C="$board"
  default_jobs=$(nproc)
  # Warm the cache and check that the run writes what it should, silently, the same with
  # either number of jobs.
  read_floor_once > /dev/null
  run_once 1 > /dev/null
  [ -s "$work/out" ] && { echo "kalmo printed something:" >&2; cat "$work/out" >&2; exit 2; }
  rm -rf "$work/reference"; mkdir "$work/reference"
  for f in ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT BESTDL.ASC BESTDL.ANS BESTDL.AVT \
           AREAS.ASC AREAS.ANS AREAS.AVT DIRLIST.TXT MISSING.TXT; do
    [ -s "$board/LISTS/$f" ] || { echo "the run did not write $f" >&2; exit 2; }
    cp "$board/LISTS/$f" "$work/reference/"
  done
  run_once "$default_jobs" > /dev/null
  for f in "$work/reference"/*; do
    cmp -s "$f" "$board/LISTS/${f##*/}" || { echo "KALMO_JOBS=$default_jobs wrote another ${f##*/}" >&2; exit 2; }
  done

  : > "$work/read"; : > "$work/durable"; : > "$work/one"; : > "$work/many"
  n=$runs; [ "$size" -gt 200 ] && n=3
  for _ in $(seq "$n"); do
    read_floor_once >> "$work/read"
    durable_floor_once >> "$work/durable"
    run_once 1 >> "$work/one"
    run_once "$default_jobs" >> "$work/many"
  done
  /usr/bin/time -o "$work/memory1" -f '%M' env KALMO_JOBS=1 setsid -w "$kalmo" F N C < /dev/null > /dev/null 2>&1
  /usr/bin/time -o "$work/memoryN" -f '%M' setsid -w "$kalmo" F N C < /dev/null > /dev/null 2>&1
  durable=$(median_of "$work/durable")
  echo "== $size areas x 1,000 files, warm cache, $n runs each (ms: min median max)"
  echo "read floor (cat + find):        $(stats < "$work/read")"
  echo "durable floor (+ lists, fsync): $(stats < "$work/durable")"
  echo "kalmo F N C, KALMO_JOBS=1:      $(stats < "$work/one")"
  echo "kalmo F N C, KALMO_JOBS=$default_jobs:     $(stats < "$work/many")"
  echo "lists written: $(du -sh "$board/LISTS" | cut -f1); peak memory: $(cat "$work/memory1") KB (1 job), $(cat "$work/memoryN") KB ($default_jobs jobs)"
  one=$(awk -v r="$(median_of "$work/one")" -v f="$durable" 'BEGIN { printf "%.2f", r / f }')
  many=$(awk -v r="$(median_of "$work/many")" -v f="$durable" 'BEGIN { printf "%.2f", r / f }')
  readratio=$(awk -v r="$(median_of "$work/one")" -v f="$(median_of "$work/read")" 'BEGIN { printf "%.2f", r / f }')
  memory=$(awk -v a="$(cat "$work/memory1")" -v b="$(cat "$work/memoryN")" 'BEGIN { m = a > b ? a : b; printf "%.1f", m / 1000 }')
  echo "KALMO_JOBS=1: $one x the durable floor ($readratio x the read floor); default: $many x the durable floor"
  key=lists; [ "$size" != 200 ] && key=lists$size
  figure "$key" "$one" 1.05 "x the durable floor" "kalmo F N C, $size areas x 1,000 files, KALMO_JOBS=1" || status=1
  figure "$key-jobs" "$many" 0.8 "x the durable floor" "the same with a scanning thread per core" || status=1
  figure "$key-memory" "$memory" 16 "MB" "peak memory of that run" || status=1

  if [ "$size" = 200 ]; then
    if cold 2> /dev/null && [ "$(id -u)" = 0 ] && echo 3 > /proc/sys/vm/drop_caches 2> /dev/null; then
      : > "$work/coldfloor"; : > "$work/coldrun"; : > "$work/coldone"
      for _ in 1 2 3; do
        cold; durable_floor_once >> "$work/coldfloor"
        cold; run_once 1 >> "$work/coldone"
        cold; run_once "$default_jobs" >> "$work/coldrun"
      done
      echo "== cold cache, 3 runs each (ms: min median max)"
      echo "durable floor:              $(stats < "$work/coldfloor")"
      echo "kalmo F N C, KALMO_JOBS=1:  $(stats < "$work/coldone")"
      echo "kalmo F N C, KALMO_JOBS=$default_jobs: $(stats < "$work/coldrun")"
      coldratio=$(awk -v r="$(median_of "$work/coldrun")" -v f="$(median_of "$work/coldfloor")" 'BEGIN { printf "%.2f", r / f }')
      figure lists-cold "$coldratio" 0.4 "x the cold durable floor" "kalmo F N C from a cold cache, 200 x 1,000" || status=1
    else
      echo "cold cache: this machine does not let the caches be dropped (/proc/sys/vm/drop_caches); not measured"
    fi
  fi
done
exit $status
