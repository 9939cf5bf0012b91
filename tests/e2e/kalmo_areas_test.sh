#!/usr/bin/env bash
# End-to-end: "Area Maintenance" lists the areas of demo boards read from the BBS's own
# database -- RemoteAccess 1.1x and Maximus 2.0x -- with the highlighted area's path and access
# level on the status line; Esc leaves the list and the menu is back. An area on a drive
# without its KALMO_DRIVE_x variable is not opened: a window names the area and the variable,
# and a key brings back the pick list; an area database on such a drive is named the same way.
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

# The demo board with its area database on drive D: ("Path to BBS files" D:\BBS\, same
# length as C:\BBS\) and its areas on drive C:, which is left unmapped.
board="$work/unmapped"
"$make_board" "$board" > /dev/null || fail "make_board"
printf '\007D:\\BBS\\' | dd of="$board/KALMO.CTL" bs=1 seek=47 conv=notrunc status=none
tmux_start env -u KALMO_DRIVE_C KALMO_HOME="$board" KALMO_DRIVE_D="$board" "$kalmo" || fail "tmux"
tmux_wait_for "Lets you choose an area to work on" || fail "unmapped: no menu"
tmux_send Enter
tmux_wait_for "   1  General Utilities" 10 || fail "unmapped: no pick list"
tmux_send Enter
tmux_wait_for "drive C: is not mapped: set KALMO_DRIVE_C to its directory" 5 ||
  fail "opening an area on drive C: did not name KALMO_DRIVE_C"
tmux_pane_shows "Area 1 : General Utilities" || fail "the message does not name the area"
tmux_pane_shows 'C:\FILES\UTILS\' || fail "the message does not name the path"
tmux_pane_shows "Press any key to continue." || fail "the message does not wait for a key"
tmux_send x
tmux_wait_gone "is not mapped" 5 || fail "a key did not close the message"
tmux_wait_for "  12  Sysop Only" 5 || fail "the pick list did not come back"
tmux_pane_shows "<F1>-Help" && fail "the editor was opened"
tmux_send Escape
tmux_wait_for "Lets you choose an area to work on" 5 || fail "unmapped: Esc did not go back to the menu"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "unmapped: kalmo did not end with 0"
tmux_stop

# The area database itself on the unmapped drive: the error names the setting and the variable.
tmux_start env -u KALMO_DRIVE_C -u KALMO_DRIVE_D KALMO_HOME="$board" "$kalmo" || fail "tmux"
tmux_wait_for "Lets you choose an area to work on" || fail "no database: no menu"
tmux_send Enter
tmux_wait_for "Error reading BBS area file" 5 || fail "no database: no error window"
tmux_wait_for '"Path to BBS files" D:\BBS\: drive D: is not mapped: set' 5 &&
  tmux_pane_shows "KALMO_DRIVE_D to its directory" || fail "the database error does not name KALMO_DRIVE_D"
# Keys typed during its first second are discarded; then it waits for one.
tmux_wait_for "Press any key to continue." 5 || fail "the database error does not wait for a key"
tmux_send x
tmux_wait_gone "Error reading BBS area file" 5 || fail "a key did not close the database error"
tmux_pane_shows "Lets you choose an area to work on" || fail "no database: the menu is not back"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "no database: kalmo did not end with 0"
tmux_stop

e2e_end "kalmo areas"
