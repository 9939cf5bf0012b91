#!/usr/bin/env bash
# End-to-end: a sysop's day on a big area, with the demo board's settings, in kalmo in tmux.
# "General Utilities" holds the whole real listing of a large FidoNet file area (bfds-FILES.BBS,
# 6,249 lines) besides the demo uploads of its directory. The editor opens it whole; Alt-A adopts
# the uploads after its last line; Alt-E finds NEWTOOL.ZIP there (the frame counts its line past
# 6,249) and Alt-F7 puts the first line of its FILE_ID.DIZ over "Description Missing"; Return on
# READ.ME in its archive list shows the member in kalmo's text viewer; F2 saves every line of the
# listing in its order. "search Descriptions" finds a word of a continuation line of the listing
# and one on its next-to-last line, and after Alt-X
# `kalmo /FIND:word` finds it from the shell (exit 0; 1 for a word no area holds).
# Usage: big_area_test.sh KALMO MAKE_BOARD REALDATA. Exit 77 (skipped) without tmux.
set -u
kalmo=$1
make_board=$2
realdata=$3
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin big_area

board="$work/board"
e2e_make_board "$board"
files_bbs="$board/FILES/UTILS/FILES.BBS"
cp "$realdata/filesbbs/bfds-FILES.BBS" "$files_bbs"
chmod u+w "$files_bbs"

# kalmo-unpack lies beside kalmo in the build directory.
e2e_start_kalmo PATH="$(dirname "$kalmo"):$PATH" COMSPEC=/bin/sh
e2e_open_first_area "2ALL.ZIP"
tmux_pane_lacks "too long" || fail "the listing was refused: $(tmux_capture)"

# The uploads go after the last line of the listing.
e2e_adopt_uploads

e2e_find_name "newtool" "NEWTOOL.ZIP  [00] Description Missing"
position=$(tmux_row 24 | grep -o '┤1:[0-9]*├')
line=$(printf '%s' "$position" | tr -dc '0-9' | cut -c2-)
[ "${line:-0}" -gt 6249 ] || fail "the frame does not count the adopted line past the listing: $(tmux_row 24)"

tmux_send M-F7
tmux_wait_for "NEWTOOL.ZIP  [00] Kalmo demo tool 1.0 (ZIP archive)" 15 ||
  fail "the first line of FILE_ID.DIZ did not take the place of Description Missing"
[ "$(tmux_row 24 | grep -o '┤1:[0-9]*├')" = "$position" ] || fail "the cursor left the file line: $(tmux_row 24)"

# READ.ME, the second member of NEWTOOL.ZIP, in kalmo's own text viewer (no viewer is set).
hint="Direction Keys to Change Location - Esc to End - Return to look at file"
tmux_send M-f
if tmux_wait_for "$hint" 10; then
  tmux_send Down Enter
  tmux_wait_for "UNPACK.EXE stand-in: a tiny demo program description." 15 ||
    fail "Return on READ.ME did not show it in the text viewer"
  tmux_send Escape
  tmux_wait_for "$hint" 10 || fail "Esc did not leave the text viewer"
  tmux_send Escape
  tmux_wait_gone "$hint" 5 || fail "Esc did not leave the archive list"
else
  fail "Alt-F showed no list of NEWTOOL.ZIP"
fi

tmux_send F2
tmux_wait_for "Lines were saved" 15 || fail "F2 did not save"
grep -qa "^NEWTOOL.ZIP  \[00\] Kalmo demo tool 1.0 (ZIP archive)" "$files_bbs" || fail "the saved file lacks the described line"
grep -qa "^4DECOMP.ZIP  " "$files_bbs" || fail "the saved file lacks the listing's lines in the standard layout"
[ "$(wc -l < "$files_bbs")" -gt 6249 ] || fail "the saved file has $(wc -l < "$files_bbs") lines"
# Every line of the listing is still there, in its order; only the file lines are in the
# standard layout (names in capitals, descriptions from column 14).
comparable() { tr -d ' \r' | tr 'a-z' 'A-Z'; }
head -n 6249 "$files_bbs" | comparable > "$work/saved"
comparable < "$realdata/filesbbs/bfds-FILES.BBS" > "$work/expected"
cmp -s "$work/saved" "$work/expected" ||
  fail "the saved listing differs from the real one: $(diff "$work/saved" "$work/expected" | head -4)"

# "akisoft" stands on lines 14 and 22 of the listing.
e2e_search_descriptions "akisoft"
tmux_wait_for "┤1:14├" 10 || fail "search Descriptions did not go to line 14"
tmux_row 3 | grep -qF "4DECOMP (c) 1993 by Akisoft Vienna" || fail "line 14 is not on the cursor's row: $(tmux_row 3)"
# "koelnerstr" only on line 6,248, far past where the editor once stopped. The menu opens on
# the entry chosen last.
tmux_send F10
tmux_wait_for "search Descriptions" 5 || fail "the menu did not open on the entry chosen last"
tmux_send d
tmux_wait_for "akisoft" 5 || fail "the field does not offer the text looked for last"
tmux_send_text "koelnerstr"
tmux_send Enter
tmux_wait_for "┤1:6248├" 10 || fail "search Descriptions did not go to line 6248: $(tmux_row 24)"

tmux_send M-x
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0 after Alt-X"

found=$(env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$kalmo" /FIND:akisoft 2>/dev/null)
status=$?
[ "$status" = 0 ] || fail "kalmo /FIND:akisoft ended with $status"
printf '%s\n' "$found" | grep -qP '^1\tGeneral Utilities\t4DECOMP\.ZIP\t14\t.*Akisoft Vienna$' ||
  fail "kalmo /FIND:akisoft did not print the line of 4DECOMP.ZIP: $found"
env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$kalmo" /FIND:nowhere-in-any-area > /dev/null 2>&1
status=$?
[ "$status" = 1 ] || fail "kalmo /FIND for a word no area holds ended with $status, not 1"

e2e_end "big area test"
