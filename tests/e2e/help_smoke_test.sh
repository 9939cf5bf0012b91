#!/usr/bin/env bash
# End-to-end: on the demo board, whose sysop bound "Save current Files.Bbs" to F11 and compiled
# the help with that key table, F1 in kalmo's editor opens the editor's help topic in the help
# window with "<F11>" as the save key and kalmo's help message on the status line; the index
# opens, a cross-reference is followed and left again, and Esc returns to the editor.
# Usage: help_smoke_test.sh KALMO MAKE_BOARD COMPILE_HELP. Exit 77 (skipped) without tmux.
set -u
kalmo=$1
make_board=$2
compile_help=$3
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin help

board="$work/board"
e2e_make_board "$board"
[ -f "$board/KALMO.HLP" ] && [ -f "$board/KALSET.HLP" ] && [ -f "$board/KALMO.TXT" ] ||
  fail "the demo board has no help files"

# KALMO.CTL: the key table starts at byte 2943, six bytes per entry (command, first key, second
# key); entry 2 is "Save current Files.Bbs". Its first key becomes F11 (0x8500).
printf '\000\205' | dd of="$board/KALMO.CTL" bs=1 seek=2951 conv=notrunc status=none
"$compile_help" --keys "$board/KALMO.CTL" "$board/KALMO.TXT" "$board/KALMO.HLP" ||
  { echo "compile_help failed"; exit 1; }

e2e_start_kalmo
e2e_open_first_area

# The waits look for text of the topic itself (the index lists the topics' names too), and each
# key waits for the screen of the one before (an Esc followed at once by a key reads as Alt).
tmux_send F1
tmux_wait_for "The keys used most" 10 || fail "F1 did not open the editor's help topic"
tmux_pane_shows " The files.bbs editor " || fail "the topic's name is not in the frame"
tmux_pane_shows "<F11>    save the files.bbs" || fail "the help does not name the sysop's save key"
tmux_pane_shows "Press escape to leave the help system" || fail "no help message on the status line"

tmux_send F1
tmux_wait_for " Index " 5 || fail "F1 in the help did not open the index"
tmux_pane_shows "Archives and FILE_ID.DIZ" || fail "the index does not list the topics"
tmux_send Escape
tmux_wait_for "The keys used most" 5 || fail "Esc in the index did not return to the topic"

# The first cross-reference of the topic is highlighted: Enter follows it, Backspace comes back.
tmux_send Enter
tmux_wait_for "[12] A file name, then its description" 5 || fail "Enter did not follow the cross-reference"
tmux_send BSpace
tmux_wait_for "The keys used most" 5 || fail "Backspace did not go back"

tmux_send Escape
tmux_wait_for "<F1>-Help <F10>-Menu" 5 || fail "Esc did not leave the help"
tmux_pane_shows "The keys used most" && fail "the help window is still on the screen"

tmux_send Escape
tmux_wait_for "Lets you choose an area to work on" 10 || fail "Esc did not leave the editor"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"
tmux_terminal_restored || fail "the terminal was not restored"

e2e_end "help smoke test"
