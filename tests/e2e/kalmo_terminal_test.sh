#!/usr/bin/env bash
# End-to-end: kalmo as a Linux terminal program, run from an interactive shell with job control
# in an 80x24 tmux pane. The main menu and the editor with the status line on row 24; Ctrl-Z and
# SIGTSTP give the terminal back exactly (stty and the pane's modes) and fg takes it again; the
# editor follows resizes to 80x40, 80x24 and back; keypad Enter splits a line, Ctrl-J types
# nothing, a 40 KB escape sequence types nothing (file bytes after F2); the quit question on 24
# rows; SIGHUP with unsaved changes leaves a rescue file beside FILES.BBS (bytes), named when
# the area is opened again; SIGSEGV restores the terminal; TERM=dumb and an unset TERM are
# refused.
# Usage: kalmo_terminal_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin terminal

board="$work/board"
e2e_make_board "$board"
area="$board/FILES/UTILS"
printf 'DEMOUTIL.ZIP Demo Utility 1.1\r\n' > "$area/FILES.BBS"

row_is() { [ "$(tmux_row "$1")" = "$2" ]; }
row_starts() { case "$(tmux_row "$1")" in "$2"*) return 0 ;; *) return 1 ;; esac; }
# alternate screen, mouse button and SGR reporting, application keypad, wrap, cursor shown
modes() { tmux_pane_format '#{alternate_on} #{mouse_button_flag} #{mouse_sgr_flag} #{keypad_flag} #{wrap_flag} #{cursor_flag}'; }
modes_are() { [ "$(modes)" = "$1" ]; }
kalmo_pid() { ps -o pid= --ppid "$(tmux_command_pid)" | tr -d ' '; }
shell() { tmux_send_text "$1"; tmux_send Enter; }
hints_on() { case "$(tmux_row "$1")" in *"<F1>-Help <F10>-Menu") return 0 ;; *) return 1 ;; esac; }

TMUX_E2E_ROWS=24 tmux_start env PS1='e2e$ ' HISTFILE=/dev/null bash --norc --noprofile -i ||
  { echo "tmux could not start"; exit 1; }
tmux_wait_for 'e2e$' || exit 1
shell "cd '$work' && stty -g > stty.before && K='env KALMO_HOME=$board KALMO_DRIVE_C=$board $kalmo'"
tmux_poll 5 test -s "$work/stty.before" || fail "no stty -g from the shell"

# The terminal as the shell had it: main screen, modes off, cursor shown, then (once kalmo let
# go of it) the same stty settings; with a status, kalmo's exit status as the shell saw it.
given_back() {  # label [status]
  tmux_poll 5 modes_are "0 0 0 0 1 1" || fail "$1: pane modes $(modes), expected 0 0 0 0 1 1"
  rm -f "$work/stty.now" "$work/status"
  shell "echo \$? > status; stty -g > stty.now; clear; stty -a"
  tmux_poll 5 test -s "$work/stty.now" || { fail "$1: the shell did not answer"; return; }
  cmp -s "$work/stty.before" "$work/stty.now" || fail "$1: stty differs: $(cat "$work/stty.now")"
  tmux_wait_for "icanon" 5 || fail "$1: stty -a shows no icanon"
  [ -z "${2:-}" ] || [ "$(cat "$work/status")" = "$2" ] || fail "$1: kalmo ended with status $(cat "$work/status"), expected $2"
}
taken_again() {  # label (the cursor's visibility is the screen's business)
  tmux_poll 5 bash -c '[ "$(tmux -L "$0" display -p -t e2e "#{alternate_on} #{mouse_button_flag} #{mouse_sgr_flag} #{keypad_flag} #{wrap_flag}")" = "1 1 1 1 0" ]' "$TMUX_E2E_SOCKET" ||
    fail "$1: pane modes $(modes) after fg, expected 1 1 1 1 0 (and the cursor as the screen has it)"
}

# --- 80x24: the main menu, Ctrl-Z and fg ---------------------------------------------------
shell '$K'
tmux_wait_for "Lets you choose an area to work on" || exit 1
row_is 24 "                       Lets you choose an area to work on" || fail "no help text on row 24: '$(tmux_row 24)'"
row_starts 23 "────" || fail "row 23 is not the line above the status row"
taken_again "start"
tmux_send C-z
given_back "Ctrl-Z"
shell "fg"
tmux_wait_for "Lets you choose an area to work on" 5 || fail "fg did not bring the menu back"
taken_again "Ctrl-Z"

# --- the editor on 24 rows, SIGTSTP from outside ----------------------------------------------
tmux_send Enter
tmux_wait_for "General Utilities" || exit 1
tmux_send Enter
tmux_wait_for "DEMOUTIL.ZIP Demo Utility 1.1" || exit 1
tmux_poll 5 hints_on 24 || fail "no key hints on row 24: '$(tmux_row 24)'"
row_starts 23 "└─┤1:1├" || fail "row 23 is not the bottom frame: '$(tmux_row 23)'"
kill -TSTP "$(kalmo_pid)"
given_back "SIGTSTP"
shell "fg"
tmux_poll 5 hints_on 24 || fail "fg did not redraw the editor: '$(tmux_row 24)'"
taken_again "SIGTSTP"

# --- resizing with the editor open -------------------------------------------------------------
for size in 40 24 40 24; do
  tmux_resize 80 "$size"
  tmux_poll 5 hints_on "$size" || fail "at 80x$size the key hints are not on row $size: $(tmux_capture)"
  tmux_poll 5 row_starts $((size - 1)) "└─┤1:1├" || fail "at 80x$size the bottom frame is not on row $((size - 1))"
  row_starts 1 "  File   Text   View" || fail "at 80x$size row 1 is not the menu bar"
done

# --- keypad Enter, Ctrl-J and an over-long escape sequence -> file bytes after F2 -----------
tmux_send Down C-j
tmux_send_text "NEWTOOL.ZIP  A new tool"
tmux_send KPEnter
tmux_send_text "second"
{ printf '\033['; for i in $(seq 20000); do printf '1;'; done; printf '1m'; } > "$work/noise"
tmux_paste "$work/noise"
tmux_send_text "!"
tmux_wait_for "│ second!" 10 || fail "the text after the noise did not arrive: $(tmux_capture)"
tmux_send F2
tmux_wait_for "Lines were saved" 10 || fail "no save message"
expected=$(printf 'DEMOUTIL.ZIP Demo Utility 1.1\r\nNEWTOOL.ZIP  A new tool\r\n second!\r\n' | od -An -c)
actual=$(od -An -c "$area/FILES.BBS")
[ "$actual" = "$expected" ] || fail "FILES.BBS after F2:$actual"

# --- the quit question on 24 rows, then SIGHUP with unsaved work -------------------------------
tmux_send Up Home
tmux_send_text "x"
tmux_send Escape
tmux_wait_for "You haven't SAVED your work !" 5 || fail "no quit question"
tmux_send Escape
tmux_wait_gone "SAVED your work" 5 ||
  fail "Esc did not close the quit question"
saved=$(od -An -c "$area/FILES.BBS")
kill -HUP "$(kalmo_pid)"
tmux_wait_for "were kept in $area/FILES.SAV" 10 || fail "no note of the rescue file"
given_back "SIGHUP" 129
expected=$(printf 'DEMOUTIL.ZIP Demo Utility 1.1\r\nxNEWTOOL.ZIP  A new tool\r\n second!\r\n' | od -An -c)
[ "$(od -An -c "$area/FILES.SAV" 2>/dev/null)" = "$expected" ] || fail "FILES.SAV:$(od -An -c "$area/FILES.SAV")"
[ "$(od -An -c "$area/FILES.BBS")" = "$saved" ] || fail "SIGHUP changed FILES.BBS"

# --- the rescue file is named when the area is opened; SIGSEGV --------------------------------
shell 'clear; $K'
tmux_wait_for "Lets you choose an area to work on" || exit 1
tmux_send Enter
tmux_wait_for "General Utilities" || exit 1
tmux_send Enter
tmux_wait_for "beside it in FILES.SAV." 10 || fail "opening the area did not name FILES.SAV"
tmux_send Space
tmux_wait_for "NEWTOOL.ZIP  A new tool" 5 || fail "the editor did not show FILES.BBS"
tmux_pane_shows "xNEWTOOL" && fail "the rescue file was loaded"
kill -SEGV "$(kalmo_pid)"
given_back "SIGSEGV" 139

# --- TERM=dumb -----------------------------------------------------------------------------
shell 'clear; TERM=dumb $K; echo "ended-dumb $?"'
tmux_wait_for "ended-dumb 1" 10 || fail "TERM=dumb: kalmo did not end"
tmux_pane_shows "TERM=dumb cannot show a full screen" || fail "TERM=dumb: no clear message: $(tmux_capture)"
modes_are "0 0 0 0 1 1" || fail "TERM=dumb: kalmo changed the pane's modes"
shell 'clear; env -u TERM $K; echo "ended-unset $?"'
tmux_wait_for "ended-unset 1" 10 || fail "TERM unset: kalmo did not end"
tmux_pane_shows "TERM is not set" || fail "TERM unset: no clear message: $(tmux_capture)"

shell "exit"
tmux_wait_exit 10 > /dev/null || fail "the shell did not end"

e2e_end "kalmo terminal"
