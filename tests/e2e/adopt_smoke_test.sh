#!/usr/bin/env bash
# End-to-end: on the demo board, "Area Maintenance" -> "General Utilities" -> Alt-A ("Adopt
# missing files") adds the one unlisted file with the "Adopted Files" description; F2 saves it
# into FILES.BBS on disk, and the files that were listed already are not added again.
# Usage: adopt_smoke_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
export LC_ALL=C.UTF-8
kalmo=$1
make_board=$2
command -v tmux > /dev/null || { echo "tmux is not installed"; exit 77; }
. "$(dirname "$0")/tmux_lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-adopt.XXXXXX")
trap 'tmux_stop; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

board="$work/board"
"$make_board" "$board" > /dev/null || { echo "make_board failed"; exit 1; }
files_bbs="$board/FILES/UTILS/FILES.BBS"
adopted='NEWTOOL.ZIP  [00] Description Missing'

tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$kalmo" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Lets you choose an area to work on" || exit 1
tmux_send Enter
tmux_wait_for "General Utilities" || exit 1
tmux_send Enter
tmux_wait_for "DEMOUTIL.ZIP" || exit 1
tmux_pane_shows "NEWTOOL.ZIP" && fail "NEWTOOL.ZIP is shown before adopting"

tmux_send M-a
tmux_wait_for "$adopted" 10 || fail "the unlisted file was not adopted"
[ "$(tmux_capture | grep -c 'DEMOUTIL.ZIP')" = 1 ] || fail "a listed file was adopted again"

tmux_send F2
tmux_poll 10 grep -qF "$adopted" "$files_bbs" || fail "FILES.BBS on disk does not hold the adopted line"
grep -q "OLDTOOL.ZIP" "$files_bbs" || fail "the line of the missing file was lost"
[ "$(grep -c 'DEMOUTIL.ZIP' "$files_bbs")" = 1 ] || fail "FILES.BBS lists DEMOUTIL.ZIP twice"

tmux_send M-x
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0 after Alt-X"

[ "$failures" = 0 ] || exit 1
echo "adopt smoke test: all checks passed"
