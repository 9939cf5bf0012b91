#!/bin/bash
# Times one load + normalise + save of a 2,448-line files.bbs (the most the editor loads) by
# the benchmark driver, against cp + mv of the same file: the whole driver process (target: at
# most 3 times cp + mv), and the editor's work alone, measured inside one process over 50
# rounds (target: at most 1 x cp + mv).
#
# Usage: bench/filesbbs_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target filesbbs_bench_driver
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
driver="$build/bench/filesbbs_bench_driver"
need_built "$build" bench/filesbbs_bench_driver
need_tools hyperfine
make_work_dir
# 612 entries of one file line (lower-case name, so the load rewrites it) and three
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
status=0
figure filesbbs "$ratio" 3 "x cp + mv" "load + normalise + save of a 2,448-line files.bbs" || status=1
figure filesbbs-inprocess "$inproc" 1 "x cp + mv" "the same inside one process (the editor's own work)" || status=1
exit $status
