#!/usr/bin/env bash
# End-to-end: in the demo board's "ANSI and AVATAR Screens" area, Alt-V ("View TXT file", with
# no external text viewer set) on WELCOME.ANS shows the screen in its colours (bright yellow on
# blue in the pane's escape sequences) and a key brings the editor back exactly as it was;
# Shift-F10 ("Show ANSI or AVATAR file") shows the AVATAR menu MENU.AVT, and F5 the files.bbs
# the way a caller sees it.
# Usage: viewers_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin viewers

board="$work/board"
e2e_make_board "$board"

e2e_start_kalmo
tmux_send Enter
tmux_wait_for "ANSI and AVATAR Screens" || exit 1
tmux_send Down Right Enter  # the area list has two columns: area 4 is on row 2, column 2
tmux_wait_for "WELCOME.ANS" || exit 1
tmux_send Down Down Down Down Down
tmux_wait_for "1:6" 5 || fail "the cursor is not on line 6 (WELCOME.ANS)"
tmux_capture > "$work/editor"

tmux_send M-v
tmux_wait_for "Welcome to the Kalmo Demo BBS" 10 || fail "Alt-V did not show WELCOME.ANS"
tmux_wait_for "Press any key to continue." 5 || fail "no key prompt under the screen"
welcome=$(tmux_capture_colours | grep -F "Welcome to the Kalmo Demo BBS")
case "$welcome" in
  *$'\e[93m'*$'\e[44m'* | *$'\e[44m'*$'\e[93m'*) ;;
  *) fail "the welcome line is not bright yellow on blue: $(printf '%s' "$welcome" | cat -v)" ;;
esac

tmux_send Space
tmux_wait_for "WELCOME.ANS" 10 || fail "a key did not leave the viewer"
tmux_poll 5 sh -c 'tmux -L "$0" capture-pane -p -t "$1" | cmp -s - "$2"' \
  "$TMUX_E2E_SOCKET" "$TMUX_E2E_SESSION" "$work/editor" ||
  { fail "the editor screen is not as it was"; diff "$work/editor" <(tmux_capture) >&2; }

tmux_send Down Down Down Down Down
tmux_wait_for "1:11" 5 || fail "the cursor is not on line 11 (MENU.AVT)"
tmux_send S-F10
tmux_wait_for "Main Menu" 10 || fail "Shift-F10 did not show MENU.AVT"
tmux_pane_shows "Sysop is in!" || fail "the AVATAR menu is not complete"
tmux_send Space
tmux_wait_for "MENU.AVT" 10 || fail "a key did not leave the AVATAR viewer"

tmux_send F5
tmux_wait_for "(── missing ──) [00] The old main menu" 10 || fail "F5 did not show the caller's view"
tmux_send Space
tmux_wait_for "MENU.AVT" 10 || fail "a key did not leave the caller's view"

tmux_send M-x
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0 after Alt-X"

e2e_end viewers
