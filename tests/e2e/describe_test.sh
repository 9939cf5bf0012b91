#!/usr/bin/env bash
# End-to-end: the daily work of describing and finding files, from the keyboard, on the demo
# board with the first 400 lines of a real listing (bfds-FILES.BBS) in "General Utilities".
# Alt-A adopts the files of the directory that the listing lacks; Alt-E "newtool" finds the
# adopted NEWTOOL.ZIP by a part of its name in lower case; Alt-F7 puts the first line of its
# FILE_ID.DIZ over "Description Missing" (the counter stays) with the cursor on that line;
# F2 saves. Then the menu's Search -> "search Descriptions" finds a word of a continuation line
# of the listing, Alt-I the next line that holds it, and a word that no line of this area holds
# is found in another area by the global scan, whose hit opens that area on the line.
# Usage: describe_test.sh KALMO MAKE_BOARD REALDATA. Exit 77 (skipped) without tmux.
set -u
kalmo=$1
make_board=$2
realdata=$3
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin describe

board="$work/board"
e2e_make_board "$board"
files_bbs="$board/FILES/UTILS/FILES.BBS"
head -n 400 "$realdata/filesbbs/bfds-FILES.BBS" > "$files_bbs"

# kalmo-unpack lies beside kalmo in the build directory.
e2e_start_kalmo PATH="$(dirname "$kalmo"):$PATH" COMSPEC=/bin/sh
e2e_open_first_area "2ALL.ZIP"

e2e_adopt_uploads

# Alt-E: the field offers nothing yet; the name in lower case finds the adopted line.
e2e_find_name "newtool" "NEWTOOL.ZIP  [00] Description Missing"
position=$(tmux_row 24 | grep -o '┤1:[0-9]*├')

tmux_send M-F7
tmux_wait_for "NEWTOOL.ZIP  [00] Kalmo demo tool 1.0 (ZIP archive)" 15 ||
  fail "the first line of FILE_ID.DIZ did not take the place of Description Missing"
tmux_row 4 | grep -qF " kalmo lists it without an archiver" || fail "the second DIZ line is not under it: $(tmux_row 4)"
[ "$(tmux_row 24 | grep -o '┤1:[0-9]*├')" = "$position" ] || fail "the cursor left the file line: $(tmux_row 24)"

tmux_send F2
tmux_wait_for "Lines were saved" 10 || fail "F2 did not save"
grep -qa "^NEWTOOL.ZIP  \[00\] Kalmo demo tool 1.0 (ZIP archive)" "$files_bbs" || fail "the saved file lacks the described line"

# The menu bar: Search, "search Descriptions"; "akisoft" is on line 14 and on line 22.
e2e_search_descriptions "akisoft"
tmux_wait_for "┤1:14├" 5 || fail "search Descriptions did not go to line 14"
tmux_row 3 | grep -qF "4DECOMP (c) 1993 by Akisoft Vienna" || fail "line 14 is not on the cursor's row: $(tmux_row 3)"
tmux_send M-i
tmux_wait_for "┤1:22├" 5 || fail "Alt-I did not go on to line 22"

# A word of the communications area only: the global scan finds it there. The menu opens on
# the entry chosen last.
tmux_send F10
tmux_wait_for "search Descriptions" 5 || fail "the menu did not open on the entry chosen last"
tmux_send d
tmux_wait_for "akisoft" 5 || fail "the field does not offer the text looked for last"
tmux_send_text "zmodem"
tmux_send Enter
tmux_wait_for "Search global ?" 10 || fail "no global search was offered"
tmux_send Enter
tmux_wait_for "[ Choose Area to go to ]" 15 || fail "the scan showed no hits"
tmux_pane_shows "TERMINAL.ZIP" || fail "the hit list lacks TERMINAL.ZIP"
tmux_send Enter
tmux_wait_for "Communications and Mailers" 10 || fail "the hit did not open its area"
tmux_row 3 | grep -qF "TERMINAL.ZIP [09] Terminal program with ZMODEM" || fail "the hit's line is not on row 1: $(tmux_row 3)"

tmux_send M-x
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0 after Alt-X"

e2e_end "describe test"
