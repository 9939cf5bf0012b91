#!/bin/bash
# files.bbs in the editor, from small to the biggest areas boards have:
#   1. one load + normalise + save of a 2,448-line files.bbs by the benchmark driver, against
#      cp + mv of the same file: the whole driver process (target: at most 3 times cp + mv), and
#      the editor's work alone, measured inside one process over 50 rounds (target: at most
#      1 x cp + mv);
#   2. the same inside one process for the real listing of 6,249 lines and a generated one of
#      200,000 lines (target: at most 1 x cp + mv; cp + sync + mv, the floor of a save that is on
#      the disk before it takes the file's place, is shown beside it), and the growth of the
#      process's peak memory over them (target: at most 3 x the file's size);
#   3. single keys (Down, a typed character, Alt-T) in the editor on the 200,000-line file: the
#      processor time of each press inside one process (target: at most 1 ms), and in kalmo in a
#      tmux pane the bytes each press writes to the terminal against the same press in a
#      100-line file (target: at most 2 x).
#
# Usage: bench/filesbbs_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target filesbbs_bench_driver editor_key_bench_driver make_board kalmo
set -eu
build=${1:-build}
. "$(dirname "$0")/pane.sh"
driver="$build/bench/filesbbs_bench_driver"
keys="$build/bench/editor_key_bench_driver"
need_built "$build" bench/filesbbs_bench_driver bench/editor_key_bench_driver make_board kalmo
need_tools hyperfine tmux
make_work_dir tmux_stop
kalmo="$build/kalmo"
status=0

# 1. 612 entries of one file line (lower-case name, so the load rewrites it) and three
# continuation lines: 2,448 lines, about 150 KB.
awk 'BEGIN {
  for (i = 1; i <= 612; i++) {
    printf "file%04d.zip  [%d] Description of file number %d, version 1.%d for the board\r\n", i, i % 97, i, i % 10
    for (j = 1; j <= 3; j++) printf "%31s| continuation line %d of the description of file %d\r\n", "", j, i
  }
}' > "$work/FILES.BBS"

hyperfine --warmup 5 --min-runs 50 --export-json "$work/times.json" \
  -n "load + normalise + save" "$driver $work/FILES.BBS" \
  -n "cp + mv" "cp $work/FILES.BBS $work/COPY.BBS && mv $work/COPY.BBS $work/FILES.BBS"

ratio=$(hyperfine_ratio "$work/times.json")
echo "load + normalise + save = $ratio x cp + mv (means; target: at most 3)"
read -r _ low mid high < <("$driver" "$work/FILES.BBS" 50)
cpmv=$(hyperfine_ms "$work/times.json" 2 median)
echo "in process (ms): min $low median $mid max $high; cp + mv: median $cpmv ms"
inproc=$(awk -v a="$mid" -v b="$cpmv" 'BEGIN { printf "%.2f", a / b }')
echo "in-process load + normalise + save = $inproc x cp + mv (medians; target: at most 1)"
figure filesbbs "$ratio" 3 "x cp + mv" "load + normalise + save of a 2,448-line files.bbs" || status=1
figure filesbbs-inprocess "$inproc" 1 "x cp + mv" "the same inside one process (the editor's own work)" || status=1

# 2. The real listing, and 50,000 entries of a file line and three continuation lines (names of
# 11 characters, lower-case): 200,000 lines, about 17 MB.
cp "$(dirname "$0")/../tests/realdata/filesbbs/bfds-FILES.BBS" "$work/REAL.BBS"
chmod u+w "$work/REAL.BBS"
awk 'BEGIN {
  for (i = 1; i <= 50000; i++) {
    printf "fl%05d.zip  [%d] Description of file number %d, version 1.%d for the board\r\n", i, i % 97, i, i % 10
    for (j = 1; j <= 3; j++) printf "%31s| continuation line %d of the description of file %d\r\n", "", j, i
  }
}' > "$work/BIG.BBS"

# big_listing KEY FILE WHAT: the in-process figures of FILE.
big_listing() {
  local file=$2 copy="$work/COPY.BBS"
  hyperfine --warmup 3 --min-runs 20 --export-json "$work/big.json" \
    -n "cp + mv" "cp $file $copy && mv $copy $file" \
    -n "cp + sync + mv" "cp $file $copy && sync $copy && mv $copy $file" > /dev/null
  local cpmv durable size
  cpmv=$(hyperfine_ms "$work/big.json" 1 median)
  durable=$(hyperfine_ms "$work/big.json" 2 median)
  size=$(stat -c %s "$file")
  "$driver" "$file" 20 > "$work/big.out"
  read -r _ low mid high < <(grep '^ms ' "$work/big.out")
  read -r _ _ lmin lmid lmax < <(grep '^load ms ' "$work/big.out")
  read -r _ _ smin smid smax < <(grep '^save ms ' "$work/big.out")
  read -r _ _ growth < <(grep '^rss-growth KB ' "$work/big.out")
  echo "$3 ($(wc -l < "$file") lines, $size bytes), in process (ms):"
  echo "  load + save min $low median $mid max $high (load $lmin / $lmid / $lmax, save $smin / $smid / $smax)"
  echo "  cp + mv median $cpmv ms, cp + sync + mv median $durable ms"
  local ratio floor memory
  ratio=$(awk -v a="$mid" -v b="$cpmv" 'BEGIN { printf "%.2f", a / b }')
  floor=$(awk -v a="$mid" -v b="$durable" 'BEGIN { printf "%.2f", a / b }')
  memory=$(awk -v g="$growth" -v s="$size" 'BEGIN { printf "%.2f", g * 1024 / s }')
  echo "  = $ratio x cp + mv, $floor x cp + sync + mv; peak memory grew by $growth KB = $memory x the file"
  figure "$1" "$ratio" 1 "x cp + mv" "load + save of $3, in process" || status=1
  figure "$1-memory" "$memory" 3 "x the file's size" "peak memory growth of that load + save" || status=1
}
big_listing filesbbs-real "$work/REAL.BBS" "the real 6,249-line listing"
big_listing filesbbs-200k "$work/BIG.BBS" "a 200,000-line files.bbs"

# 3. Two boards: area 1 holds the 200,000 lines on one, their first 100 on the other.
"$build/make_board" --kind 5 --areas 2 --files 1 "$work/big" > /dev/null
"$build/make_board" --kind 5 --areas 2 --files 1 "$work/small" > /dev/null
cp "$work/BIG.BBS" "$work/big/FILES/A0000001/FILES.BBS"
head -n 100 "$work/BIG.BBS" > "$work/small/FILES/A0000001/FILES.BBS"

KALMO_DRIVE_C="$work/small" KALMO_HOME="$work/small" "$keys" 500 > "$work/keys-small.out"
KALMO_DRIVE_C="$work/big" KALMO_HOME="$work/big" "$keys" 500 > "$work/keys.out"
echo "processor time of one key in the middle of the file, in process (us):"
while read -r name lines low mid high; do
  echo "  $name: min $low median $mid max $high ($lines lines)"
done < "$work/keys-small.out"
worst=0
while read -r name lines low mid high; do
  echo "  $name: min $low median $mid max $high ($lines lines)"
  worst=$(awk -v a="$worst" -v b="$mid" 'BEGIN { print (b > a ? b : a) }')
done < "$work/keys.out"
figure key-cpu-200k "$(awk -v us="$worst" 'BEGIN { printf "%.3f", us / 1000 }')" 1 "ms of CPU" \
  "a key in a 200,000-line file (the slowest key's median)" || status=1

# press_bytes BOARD: kalmo on BOARD in the pane, area 1 open at its last line; then 20 times Up,
# 10 typed characters and 10 times Alt-T, each group's terminal bytes into $work/BOARD.bytes
# and the processor time of all of them in ticks into $work/BOARD.ticks.
press_bytes() {
  board="$work/$1"
  e2e_start_kalmo
  tmux_send Enter
  tmux_wait_for "Synthetic area 1" || exit 1
  tmux_send Enter
  tmux_wait_for "FL00001.ZIP" || exit 1
  tmux_send C-PgDn
  sleep 0.5
  local pid before start
  pid=$(tmux_command_pid)
  rm -f "$work/out"
  start=$(record_pane)
  before=$(cpu_ticks "$pid")
  : > "$work/$1.bytes"
  for group in "Up 20" "x 10" "M-t 10"; do
    read -r key times <<< "$group"
    for _ in $(seq "$times"); do tmux_send "$key"; sleep 0.02; done
    sleep 0.5
    end=$(stat -c %s "$work/out")
    echo "$key $((end - start))" >> "$work/$1.bytes"
    start=$end
  done
  echo $(( $(cpu_ticks "$pid") - before )) > "$work/$1.ticks"
  tmux_e2e pipe-pane -t "$TMUX_E2E_SESSION"
  tmux_stop
}
press_bytes small
press_bytes big
echo "terminal bytes at the end of area 1 (100 lines / 200,000 lines):"
worst=0
while read -r key small && read -r _ big <&3; do
  ratio=$(awk -v a="$big" -v b="$small" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 1) }')
  echo "  $key: $small / $big bytes = $ratio x"
  worst=$(awk -v a="$worst" -v b="$ratio" 'BEGIN { print (b > a ? b : a) }')
done < "$work/small.bytes" 3< "$work/big.bytes"
echo "  processor time of the 40 presses in kalmo: $(ticks_as_seconds "$(cat "$work/small.ticks")") s / $(ticks_as_seconds "$(cat "$work/big.ticks")") s"
figure key-bytes-200k "$worst" 2 "x a 100-line file" "terminal bytes of a key in a 200,000-line file" || status=1
exit $status
