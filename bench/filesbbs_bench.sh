#!/bin/sh
# Times one load + normalise + save of a 2,448-line files.bbs (the most the editor loads) by
# the benchmark driver, against cp + mv of the same file. The target: at most 3 times cp + mv.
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
figure filesbbs "$ratio" 3 "x cp + mv" "load + normalise + save of a 2,448-line files.bbs"
