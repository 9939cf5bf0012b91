#!/usr/bin/env bash
# End-to-end: on the demo board, "Area Maintenance" -> "General Utilities" opens the files.bbs
# editor on a FILES.BBS put there for the test (one file line with a lower-case name, one bare
# name); a description typed on the bare name's line and F2 save the file, and the bytes on
# disk are the normalised lines with CR LF, the old file kept as FILES.BAK. Esc leaves the
# editor (nothing is unsaved), Esc on the main menu ends kalmo with exit code 0.
# Usage: editor_smoke_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin editor

board="$work/board"
e2e_make_board "$board"
files_bbs="$board/FILES/UTILS/FILES.BBS"
printf 'demoutil.zip   Demo Utility 1.1\r\nDISKFIX.ZIP\r\n' > "$files_bbs"
cp "$files_bbs" "$work/original"

e2e_start_kalmo
e2e_open_first_area "DEMOUTIL.ZIP Demo Utility 1.1"
tmux_pane_shows "INS" || fail "the INS mark is not on the top frame"
tmux_pane_shows "File   Text   View   Misc   move/Copy" || fail "the menu bar text is not on row 1"

# Line 2, column 14: the description column of the bare name.
tmux_send Down End Right Right
tmux_wait_for "14:2" 5 || fail "the position field does not show column 14 of line 2"
tmux_send_text "Disk repair kit"
tmux_wait_for "DISKFIX.ZIP  Disk repair kit" 5 || fail "the typed description is not shown"

tmux_send F2
tmux_wait_for "2 Lines were saved" 10 || fail "no save message"
expected=$(printf 'DEMOUTIL.ZIP Demo Utility 1.1\r\nDISKFIX.ZIP  Disk repair kit\r\n' | od -An -c)
actual=$(od -An -c "$files_bbs")
[ "$actual" = "$expected" ] || fail "FILES.BBS on disk is not what was saved:$actual"
cmp -s "$work/original" "$board/FILES/UTILS/FILES.BAK" || fail "FILES.BAK does not hold the old file"
[ -e "$board/FILES/UTILS/FILES.\$\$\$" ] && fail "the work copy FILES.\$\$\$ was left behind"

tmux_send Escape
tmux_wait_for "Lets you choose an area to work on" 10 || fail "Esc did not leave the editor"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"
tmux_terminal_restored || fail "the terminal was not restored"

e2e_end "editor smoke test"
