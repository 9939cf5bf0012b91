#!/usr/bin/env bash
# End-to-end: the area pick list of a board of 200 areas jumps where the sysop types: "150"
# goes to area 150; after a pause "7" starts anew and goes to area 7; "S" then goes on to the
# next area whose name starts with S (area 8), and Enter opens that area.
# Usage: area_jump_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin area-jump

board=$work/board
e2e_make_board --areas 200 --files 2 "$board"
e2e_start_kalmo
tmux_send Enter
tmux_wait_for "Synthetic area 1 " || fail "the pick list did not open"
tmux_wait_for 'C:\FILES\A0000001\' 5 || fail "the status line does not show area 1"

# The status line (the last row) names the highlighted area's download directory.
status_shows() { tmux_row 25 | grep -qF -- "$1"; }

tmux_send_text 150
tmux_poll 5 status_shows 'C:\FILES\A0000150\' || fail "150 did not go to area 150: $(tmux_row 25)"
tmux_pane_shows "Synthetic area 150" || fail "area 150 is not in view"

# A pause of more than a second starts a new prefix: "7" is area 7, not 1507.
sleep 1.5
tmux_send_text 7
tmux_poll 5 status_shows 'C:\FILES\A0000007\' || fail "7 after a pause did not go to area 7: $(tmux_row 25)"

sleep 1.5
tmux_send_text s
tmux_poll 5 status_shows 'C:\FILES\A0000008\' || fail "S did not go on to area 8: $(tmux_row 25)"

tmux_send Enter
tmux_wait_for "Synthetic area 8" 10 || fail "Enter did not open area 8"
tmux_wait_for "F0000001.TXT" 10 || fail "the editor does not show area 8's files"
tmux_send Escape
tmux_wait_for "Lets you choose an area to work on" 10 || fail "Esc did not go back to the menu"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"

e2e_end "area jump"
