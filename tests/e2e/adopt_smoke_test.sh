#!/usr/bin/env bash
# End-to-end: on the demo board, "Area Maintenance" -> "General Utilities" -> Alt-A ("Adopt
# missing files") adds the one unlisted file with the "Adopted Files" description; F2 saves it
# into FILES.BBS on disk, and the files that were listed already are not added again.
# Usage: adopt_smoke_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin adopt

board="$work/board"
e2e_make_board "$board"
files_bbs="$board/FILES/UTILS/FILES.BBS"
adopted='NEWTOOL.ZIP  [00] Description Missing'

e2e_start_kalmo
e2e_open_first_area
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

e2e_end "adopt smoke test"
