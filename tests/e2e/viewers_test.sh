#!/usr/bin/env bash
# End-to-end: in the demo board's "ANSI and AVATAR Screens" area, Alt-V ("View TXT file", with
# no external text viewer set) on WELCOME.ANS shows the screen in its colours (bright yellow on
# blue in the pane's escape sequences) and a key brings the editor back exactly as it was;
# Shift-F10 ("Show ANSI or AVATAR file") shows the AVATAR menu MENU.AVT, and F5 the files.bbs
# the way a caller sees it.
# Usage: viewers_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
export LC_ALL=C.UTF-8
kalmo=$1
make_board=$2
command -v tmux > /dev/null || { echo "tmux is not installed"; exit 77; }
. "$(dirname "$0")/tmux_lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-viewers.XXXXXX")
trap 'tmux_stop; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

board="$work/board"
"$make_board" "$board" > /dev/null || { echo "make_board failed"; exit 1; }

tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$kalmo" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Lets you choose an area to work on" || exit 1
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
welcome=$(tmux_e2e capture-pane -p -e -t "$TMUX_E2E_SESSION" | grep -F "Welcome to the Kalmo Demo BBS")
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

[ "$failures" = 0 ] || exit 1
echo "viewers: all checks passed"
