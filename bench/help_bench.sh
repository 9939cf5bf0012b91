#!/bin/sh
# Times compiling a generated help source of about 1 MB (2,000 topics of wrapped text with
# cross-references, key markers and NOWRAP tables) with compile_help, the build-time tool that
# runs the same key-name pre-pass and compiler as kalset, against gzip -9 of the same file:
# both count what they read in one pass and code it in another. The target: at most 2 times
# gzip -9.
#
# Usage: bench/help_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target compile_help
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
tool="$build/compile_help"
need_built "$build" compile_help
need_tools hyperfine
make_work_dir
# Topic names stay short: the name array (topics x longest name) must stay below 64 KB.
awk 'BEGIN {
  srand(15)
  split("the of file area list board sysop download description upload archive editor " \
        "help key line topic text directory name size date caller news total", w, " ")
  printf "!WIDTH 68\r\n"
  for (t = 1; t <= 2000; t++) {
    printf "!TOPIC %d Topic %d\r\n", t, t
    if (t % 7 == 0) printf "!INDEX %d\r\n", t % 50
    for (p = 1; p <= 3; p++) {
      for (l = 1; l <= 2; l++) {
        line = ""
        for (k = 1; k <= 9; k++) line = line w[int(rand() * 24) + 1] " "
        target = (t * 7 + p) % 2000 + 1
        printf "%s\004%d\005topic%d\005 and %s\r\n", line, target, target, w[int(rand() * 24) + 1]
      }
      printf "\r\n"
    }
    printf "!NOWRAP\r\n \023002 save    \023003 quit    \023041 adopt\r\n!WRAP\r\n"
  }
}' > "$work/BENCH.TXT"
size=$(wc -c < "$work/BENCH.TXT")
echo "help source: $size bytes, 2000 topics"
"$tool" --strict "$work/BENCH.TXT" "$work/BENCH.HLP" || { echo "the source does not compile" >&2; exit 1; }

hyperfine --warmup 3 --min-runs 20 --export-json "$work/times.json" \
  -n "compile_help" "$tool $work/BENCH.TXT $work/BENCH.HLP" \
  -n "gzip -9" "gzip -9 -c $work/BENCH.TXT > $work/BENCH.GZ"

echo "compiled: $(wc -c < "$work/BENCH.HLP") bytes; gzip -9: $(wc -c < "$work/BENCH.GZ") bytes"
ratio=$(hyperfine_ratio "$work/times.json")
echo "compile_help = $ratio x gzip -9 (means; target: at most 2)"
figure help-compiler "$ratio" 2 "x gzip -9" "compiling a 1.1 MB help source of 2,000 topics"
