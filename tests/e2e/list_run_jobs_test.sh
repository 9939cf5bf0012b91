#!/bin/bash
# The lists of kalmo F N C are the same bytes whatever the number of scanning threads
# (KALMO_JOBS 1, 2 and 8): on the demo board and on a generated board of 200 areas.
#
#   tests/e2e/list_run_jobs_test.sh KALMO MAKE_BOARD
set -eu
kalmo=$1 make_board=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-jobs.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
for board in demo synthetic; do
  dir="$work/$board"
  if [ $board = demo ]; then "$make_board" "$dir" > /dev/null
  else "$make_board" --areas 200 --files 50 "$dir" > /dev/null; fi
  for jobs in 1 2 8; do
    rm -f "$dir"/LISTS/*
    KALMO_HOME="$dir" KALMO_DRIVE_C="$dir" KALMO_JOBS=$jobs "$kalmo" F N C < /dev/null > "$work/out" 2>&1 ||
      { echo "$board, KALMO_JOBS=$jobs: kalmo ended with $?"; cat "$work/out"; status=1; continue; }
    rm -f "$dir/LISTS/KALMO.LOG"  # its lines carry the time
    mkdir -p "$work/lists-$board-$jobs"
    cp "$dir"/LISTS/* "$work/lists-$board-$jobs/"
  done
  for jobs in 2 8; do
    if ! diff -r "$work/lists-$board-1" "$work/lists-$board-$jobs" > "$work/diff"; then
      echo "$board: the lists of KALMO_JOBS=$jobs differ from those of KALMO_JOBS=1"; head -20 "$work/diff"; status=1
    fi
  done
  count=$(ls "$work/lists-$board-1" | wc -l)
  [ "$count" -ge 11 ] || { echo "$board: only $count lists written"; status=1; }
done
[ $status = 0 ] && echo "the lists are the same with 1, 2 and 8 jobs on both boards"
exit $status
