#!/bin/sh
# Times the terminal emulator on a 1 MB ANSI file of mixed text and sequences (colours, bold,
# saved and restored cursor, cursor moves, erase to the end of the line, a clear screen every 24
# lines, block characters) against ansilove rendering the same file to a PNG, in the same run.
# The emulator is driven by ansi_dump without output: the file read into an 80 x 25 window, as
# the screen viewer does. The target: the emulator takes at most half of ansilove's time, so
# that showing a screen is bound by the terminal, not by kalmo.
#
# Usage: bench/emulator_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target ansi_dump
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
dump="$build/ansi_dump"
need_built "$build" ansi_dump
need_tools hyperfine ansilove
make_work_dir
LC_ALL=C awk 'BEGIN {
  n = 0; bytes = 0
  while (bytes < 1048576) {
    if (n % 24 == 0) { s = "\033[2J\033[H"; printf "%s", s; bytes += length(s) }
    s = sprintf("\033[0;%s%d;%dm%-20s\033[1;%dm", (n % 3 == 0 ? "1;" : ""), 30 + n % 8, 40 + (n * 3) % 8,
                "Area " n, 30 + (n + 4) % 8)
    s = s sprintf("Files %05d \033[s\033[%dC\033[0;37m|\033[u\033[K", n, 1 + n % 30)
    for (i = 0; i < 3; i++) s = s sprintf("\033[%dm%c%c%c%c ", 31 + (n + i) % 7, 176 + i, 219, 220, 223)
    s = s "\r\n"
    printf "%s", s; bytes += length(s); n++
  }
}' > "$work/MIXED.ANS"
echo "input: $(wc -c < "$work/MIXED.ANS") bytes"

hyperfine -N --warmup 5 --min-runs 60 --export-json "$work/times.json" \
  -n "emulator (ansi_dump)" "$dump $work/MIXED.ANS" \
  -n "ansilove to PNG" "ansilove -q -o $work/MIXED.png $work/MIXED.ANS"

# The medians: steadier than the means on a machine that is busy with other work.
ratio=$(hyperfine_ratio "$work/times.json" median)
echo "emulator $(hyperfine_ms "$work/times.json" 1 median) ms, ansilove $(hyperfine_ms "$work/times.json" 2 median) ms (medians):" \
     "emulator = $ratio x ansilove (target: at most 0.5)"
figure emulator "$ratio" 0.5 "x ansilove" "a 1 MB ANSI file through the screen emulator"
