#!/usr/bin/env bash
# Bad places and bad settings files, as the real programs meet them at start: each gives its own
# line on standard error that names the variable or file and the fix, the exit status of a
# failed start, and nothing is written anywhere (the work tree and the current directory are
# the same afterwards).
# Usage: bad_input_test.sh KALMO KALSET(or "") MAKE_BOARD.
set -u
kalmo=$1
kalset=$2
make_board=$3
top=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-bad-input.XXXXXX") || exit 1
trap 'rm -rf "$top"' EXIT
work="$top/tree"   # everything the programs could write to; compared before and after
mkdir "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$make_board" "$work/board" > /dev/null || { echo "make_board failed"; exit 1; }
mkdir "$work/empty" "$work/cwd" "$work/junk" "$work/old"
: > "$work/afile"
printf 'not a settings file' > "$work/junk/KALMO.CTL"
# The demo board's settings with the format version word (offset 21) of version 404.
cp "$work/board/KALMO.CTL" "$work/old/KALMO.CTL"
printf '\224\001' | dd of="$work/old/KALMO.CTL" bs=1 seek=21 conv=notrunc status=none

# program | KALMO_HOME | arguments | the line on standard error
cases=(
  "kalmo|$work/missing|F|kalmo: KALMO_HOME=$work/missing does not exist: make that directory or point KALMO_HOME at the directory of KALMO.CTL"
  "kalmo|$work/afile|F|kalmo: KALMO_HOME=$work/afile is not a directory: point KALMO_HOME at the directory of KALMO.CTL"
  "kalmo|$work/empty|F|kalmo: $work/empty/KALMO.CTL does not exist: run kalset to make it, or set KALMO_HOME to the directory that holds it"
  "kalmo|$work/junk|F|kalmo: $work/junk/KALMO.CTL is not a kalmo settings file: run kalset to make a new one"
  "kalmo|$work/old|F|kalmo: $work/old/KALMO.CTL is a settings file of version 404, not 405: run kalset to make a new one"
  "kalmo|$work/board|F /S:E:\\KALMO\\KALMO.CTL|kalmo: E:\\KALMO\\KALMO.CTL: drive E: is not mapped: set KALMO_DRIVE_E to its directory"
  "kalset|$work/missing||kalset: KALMO_HOME=$work/missing does not exist: make that directory or point KALMO_HOME at the directory of KALMO.CTL"
  "kalset|$work/afile||kalset: KALMO_HOME=$work/afile is not a directory: point KALMO_HOME at the directory of KALMO.CTL"
  "kalset|/proc||kalset: KALMO_HOME=/proc is not writable: the settings are saved there; make it writable or point KALMO_HOME at another directory"
)

before=$(find "$work" -printf '%p %s %T@\n' | sort)
for entry in "${cases[@]}"; do
  IFS='|' read -r program home arguments expected <<< "$entry"
  if [ "$program" = kalset ]; then
    [ -n "$kalset" ] || continue
    binary=$kalset
  else
    binary=$kalmo
  fi
  # shellcheck disable=SC2086 # the arguments are words without blanks
  (cd "$work/cwd" && env -u KALMO_DRIVE_E KALMO_HOME="$home" KALMO_DRIVE_C="$work/board" setsid "$binary" \
    $arguments < /dev/null > "$top/out" 2> "$top/err")
  status=$?
  [ "$status" = 1 ] || fail "$program with KALMO_HOME=$home $arguments ended with $status"
  [ "$(cat "$top/err")" = "$expected" ] ||
    fail "$program with KALMO_HOME=$home $arguments said on standard error: $(cat "$top/err")"
done
after=$(find "$work" -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "files were written: $(diff <(echo "$before") <(echo "$after"))"

[ "$failures" = 0 ] || exit 1
echo "bad input: all checks passed"
