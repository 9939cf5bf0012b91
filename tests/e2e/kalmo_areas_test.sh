#!/usr/bin/env bash
# End-to-end: "Area Maintenance" lists the areas of demo boards read from the BBS's own
# database -- RemoteAccess 1.1x and Maximus 2.0x -- with the highlighted area's path and access
# level on the status line; Esc leaves the list and the menu is back.
# Usage: kalmo_areas_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin areas

check_board() {  # kind, first area text, second area text, status line path
  local kind=$1
  "$make_board" --kind "$kind" "$work/board$kind" > /dev/null || { fail "make_board --kind $kind"; return; }
  tmux_start env KALMO_HOME="$work/board$kind" KALMO_DRIVE_C="$work/board$kind" "$kalmo" ||
    { fail "tmux"; return; }
  tmux_wait_for "Lets you choose an area to work on" || { fail "kind $kind: no menu"; tmux_stop; return; }
  tmux_send Enter
  tmux_wait_for "$2" 10 || fail "kind $kind: '$2' not listed"
  tmux_pane_shows "$3" || fail "kind $kind: '$3' not listed"
  tmux_wait_for "Access Level :" 5 || fail "kind $kind: no access level on the status line"
  tmux_pane_shows "$4" || fail "kind $kind: the status line does not show $4"
  tmux_send Down
  tmux_send Escape
  tmux_wait_for "Lets you choose an area to work on" 5 || fail "kind $kind: Esc did not go back to the menu"
  tmux_send Escape
  [ "$(tmux_wait_exit 10)" = 0 ] || fail "kind $kind: kalmo did not end with 0"
  tmux_stop
}

check_board 5 "   1  General Utilities" "  12  Sysop Only" 'C:\FILES\UTILS\'
check_board 0 " 1    General Utilities" " GFX  GIF and JPEG" 'C:\FILES\UTILS\'

e2e_end "kalmo areas"
