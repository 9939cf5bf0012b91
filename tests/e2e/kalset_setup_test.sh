#!/usr/bin/env bash
# End-to-end: kalset in an 80x25 tmux pane sets up a board from nothing -- the BBS choice,
# "Path to BBS files" (with F1 on it showing its help topic), the total list's name, two areas marked for the lists -- saves and
# leaves with exit code 0, the leaving line and the terminal as it was; then "kalmo F" works
# with exactly those settings and writes a total list of those two areas. Also the usage line
# and a run without a terminal.
# Usage: kalset_setup_test.sh KALSET KALMO MAKE_BOARD AREA_DUMP. Exit 77 (skipped) without tmux.
set -u
kalset=$(realpath "$1")
kalmo=$(realpath "$2")
make_board=$(realpath "$3")
area_dump=$(realpath "$4")
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin kalset

# A board of RemoteAccess 1.1x areas on drive C:; kalset's own directory starts empty.
e2e_make_board "$work/board"
rm -f "$work/board/KALMO.CTL" "$work/board/areafile.klm"
mkdir "$work/home"
export KALMO_HOME="$work/home" KALMO_DRIVE_C="$work/board"

# KALSET.HLP is not in the empty program directory: kalset finds the one built beside it.
tmux_start "$kalset" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Choose the BBS System The Kalmo is Supposed to Work with" || exit 1
tmux_wait_for "Kalmo Setup Utility" 2 || fail "no title window"

tmux_send Enter                                   # BBS System
tmux_wait_for "RemoteAccess  1.1x" 5 || fail "no BBS list"
tmux_send Down Down Down Down Down F2

tmux_send g                                       # General Items
tmux_wait_for "Path to BBS files : D:\\RA\\" 5 || fail "no General Items screen"
# F1 on the field shows its topic of KALSET.HLP; Escape comes back to the field.
tmux_send F1
tmux_wait_for "The directory of the BBS's file-area database." 5 || fail "F1 did not show the field's help topic"
tmux_send Escape
tmux_wait_gone "The directory of the BBS's file-area database." 5 || fail "the help window did not close"
tmux_send Home C-y
tmux_send_text 'c:\bbs'
tmux_send Down
tmux_wait_for "Path to BBS files : C:\\BBS\\" 5 || fail "the backslash rule did not add the backslash"
tmux_send F2

tmux_send l                                       # List Setup
tmux_wait_for "Total list name      :" 5 || fail "no List Setup screen"
tmux_send_text 'c:\lists\mine.txt'
tmux_send F2

# Areas to List: L on the first two areas (two to a row).
marked=2
tmux_send a
tmux_wait_for "Areas to be included in different lists" 5 || fail "no area inclusion editor"
tmux_send l Right l Escape
tmux_wait_for "Toggle which Areas to include in lists" 5 || fail "Areas to List did not come back to the menu"

tmux_send s                                       # Save Setup
tmux_wait_for "Saving Setup File : " 5 || fail "no saving message"
tmux_send Escape
tmux_wait_for "When You're done editing the Setup" 5 || fail "Escape did not go to Exit Setup"
tmux_send Enter
status=$(tmux_wait_exit 10) || { fail "kalset did not end"; status=x; }
[ "$status" = 0 ] || fail "exit code $status, expected 0"
tmux_wait_for "■ Version 1.96" 2 || fail "no leaving line"
tmux_terminal_restored || fail "the terminal was not restored"
tmux_stop

ctl=$(ls "$work/home" | grep -i '^kalmo.ctl$')
[ -n "$ctl" ] && [ "$(stat -c %s "$work/home/$ctl")" = 3309 ] || fail "no 3309-byte KALMO.CTL in the program directory"
[ -f "$work/home/areafile.klm" ] || fail "no areafile.klm beside KALMO.CTL"

# kalmo reads what kalset saved: a total list of the marked areas and no other.
(cd "$work" && setsid "$kalmo" F < /dev/null > "$work/kalmo.out" 2>&1); code=$?
[ "$code" = 0 ] || fail "kalmo F ended with $code: $(cat "$work/kalmo.out")"
list="$work/board/LISTS/MINE.TXT"
if [ -f "$list" ]; then
  listed=0
  for area in 1 2 3; do
    name=$("$area_dump" "$work/board/BBS/" 5 2> /dev/null | awk -F'|' -v n="$area" 'NR == n {print $3}')
    [ -n "$name" ] || { fail "no name for area $area"; continue; }
    if grep -qF "$name" "$list"; then
      listed=$((listed + 1))
      [ "$area" -le "$marked" ] || fail "the unmarked area $area ($name) is in the total list"
    else
      [ "$area" -gt "$marked" ] || fail "the marked area $area ($name) is not in the total list"
    fi
  done
  [ "$listed" = "$marked" ] || fail "$listed areas in the total list, expected $marked"
else
  fail "kalmo F wrote no total list at $list"
fi

# --- the usage line and a run without a terminal --------------------------------------------
out=$("$kalset" '?' < /dev/null); code=$?
[ "$code" = 0 ] || fail "kalset ? ended with $code"
printf '%s' "$out" | grep -q "^Usage: kalset \[/S:settings-file\]" || fail "kalset ? printed: $out"
out=$(setsid "$kalset" < /dev/null 2>&1); code=$?
[ "$code" = 1 ] || fail "without a terminal kalset ended with $code"
printf '%s' "$out" | grep -q "needs a terminal" || fail "without a terminal: $out"

e2e_end "kalset setup"
