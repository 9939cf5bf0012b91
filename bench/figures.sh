# Shared by the benchmark scripts (sourced): the figure lines that bench/all reads, and the
# ratio of two hyperfine runs.
#
# Every script ends with one line per figure it measured, tab-separated:
#   figure  KEY  VALUE  TARGET  UNIT  WHAT
# VALUE and TARGET are plain numbers, VALUE at most TARGET being within target; UNIT says what
# they count ("x cp + mv", "ms", ...), WHAT what was measured. The prose before them is for
# people; bench/all reads only these lines.

# figure KEY VALUE TARGET UNIT WHAT: prints the line; status 1 when VALUE is above TARGET.
figure() {
  printf 'figure\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5"
  awk -v value="$2" -v target="$3" 'BEGIN { exit !(value <= target) }'
}

# hyperfine_ratio JSON [mean|median]: the first command's time over the second's, from a
# hyperfine JSON export (results[].mean or .median, in seconds), with two decimals.
hyperfine_ratio() {
  tr ',' '\n' < "$1" | awk -F: -v key="\"${2:-mean}\"" '$1 ~ key { t[++n] = $2 } END { printf "%.2f", t[1] / t[2] }'
}

# hyperfine_ms JSON INDEX [mean|median|min|max]: the time of the INDEX-th command (from 1) in ms.
hyperfine_ms() {
  tr ',' '\n' < "$1" | awk -F: -v key="\"${3:-mean}\"" -v i="$2" '$1 ~ key { t[++n] = $2 } END { printf "%.1f", t[i] * 1000 }'
}

# What every script does first, before it measures anything:
#   need_built BUILD PROGRAM...  each PROGRAM (a path below BUILD) is built, else the script
#                                ends with 1, naming the target to build
#   need_tools TOOL...           each TOOL is installed, else the script ends with 1
#   make_work_dir [CLEANUP]      $work, a scratch directory removed (after the shell command
#                                CLEANUP, if given) when the script ends or is interrupted
# Their variables start with an underscore: the scripts' own names stay theirs.
need_built() {
  _build=$1; shift
  for _program in "$@"; do
    [ -x "$_build/$_program" ] ||
      { echo "missing $_build/$_program: cmake --build $_build --target $(basename "$_program")" >&2; exit 1; }
  done
}

need_tools() {
  for _tool in "$@"; do
    command -v "$_tool" > /dev/null || { echo "$_tool is not installed (scripts/install-deps)" >&2; exit 1; }
  done
}

make_work_dir() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-bench.XXXXXX") || exit 1
  trap "${1:+$1; }"'rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM
}
