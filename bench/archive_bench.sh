#!/bin/sh
# Lists archives of 10,000 members through kalmo's archive readers alone (every entry printed,
# without the viewer's cap of 300 lines), each against the system's own lister of the same file
# in the same run: a ZIP and a ZIP written to a pipe (listed from its central directory) against
# unzip -l, an LZH against lha -l (lhasa), and, through libarchive, a 7z against 7zz l (7zip)
# and a tar.gz against tar tzf. Target: at most 1 x the lister.
#
# Usage: bench/archive_bench.sh [build directory]   (default: build; an optimised build)
#   cmake --build build --target archive_list_driver
set -eu
build=${1:-build}
. "$(dirname "$0")/figures.sh"
driver="$build/bench/archive_list_driver"
need_built "$build" bench/archive_list_driver
need_tools hyperfine zip unzip jlha lhasa 7zz tar gzip
make_work_dir

# 10,000 small text files in 100 directories.
mkdir "$work/src"
(cd "$work/src" && awk 'BEGIN {
  for (d = 0; d < 100; d++) {
    dir = sprintf("D%02d", d); system("mkdir " dir)
    for (f = 0; f < 100; f++) printf "member %d of %s\r\n", f, dir > sprintf("%s/F%04d.TXT", dir, d * 100 + f)
  }
}')
(cd "$work/src" && zip -q -r -D "$work/big.zip" D* && jlha a1 "$work/big.lzh" D* > /dev/null)
(cd "$work/src" && zip -q -r -D - D* | cat > "$work/big.streamed")
(cd "$work/src" && 7zz a -bd -bso0 "$work/big.7z" D* && tar -czf "$work/big.tgz" D*)

for kind in zip streamed lzh 7z tgz; do
  case $kind in
    zip | streamed) lister="unzip -l $work/big.$kind" ;;
    lzh) lister="lhasa -l $work/big.lzh" ;;
    7z) lister="7zz l $work/big.7z" ;;
    tgz) lister="tar tzf $work/big.tgz" ;;
  esac
  [ "$("$driver" "$work/big.$kind" | grep -c '\.TXT')" = 10000 ] || { echo "the reader did not list 10,000 members of big.$kind" >&2; exit 1; }
  hyperfine --warmup 3 --min-runs 20 --export-json "$work/$kind.json" \
    -n "kalmo's reader, $kind of 10,000 members" "$driver $work/big.$kind > /dev/null" \
    -n "$lister" "$lister > /dev/null"
  echo "$kind listing = $(hyperfine_ratio "$work/$kind.json") x the lister (means; target: at most 1)"
done
status=0
figure archive-zip "$(hyperfine_ratio "$work/zip.json")" 1 "x unzip -l" "listing a ZIP of 10,000 members" || status=1
figure archive-lzh "$(hyperfine_ratio "$work/lzh.json")" 1 "x lha -l" "listing an LZH of 10,000 members" || status=1
figure archive-streamed-zip "$(hyperfine_ratio "$work/streamed.json")" 1 "x unzip -l" \
  "listing a ZIP written to a pipe, 10,000 members" || status=1
figure archive-7z "$(hyperfine_ratio "$work/7z.json")" 1 "x 7zz l" "listing a 7z of 10,000 members" || status=1
figure archive-tgz "$(hyperfine_ratio "$work/tgz.json")" 1 "x tar tzf" "listing a tar.gz of 10,000 members" || status=1
exit $status
