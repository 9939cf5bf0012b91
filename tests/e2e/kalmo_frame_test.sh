#!/usr/bin/env bash
# End-to-end: kalmo in an 80x25 tmux pane on a demo board. The welcome texture and the menu
# bar at its columns, both submenus opened by key, hot letter and mouse click (SGR reports), an
# entry run by a click and a box closed by a click beside it, the version screen, the Quit
# question answered No, Esc on the bar ending the program with exit code 0 and the terminal as
# it was; then the switch list, a broken settings file and a run without a
# terminal, which need no pane.
# Usage: kalmo_frame_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin frame

board="$work/board"
e2e_make_board "$board"

# --- the menu ---------------------------------------------------------------------------
e2e_start_kalmo
bar=$(tmux_row 1)
[ "${bar:5:16}" = "Area Maintenance" ] || fail "Area Maintenance not at column 6: '$bar'"
[ "${bar:31:5}" = "Lists" ] || fail "Lists not at column 32"
[ "${bar:47:8}" = "Kalmo..." ] || fail "Kalmo... not at column 48"
[ "${bar:67:4}" = "Quit" ] || fail "Quit not at column 68"
[ "$(tmux_row 2)" = "$(printf '─%.0s' $(seq 80))" ] || fail "row 2 is not a line"
tmux_row 3 | grep -qF "«» Kalmo «» Kalmo" || fail "no welcome texture on row 3"
[ "$(tmux_pane_format '#{alternate_on} #{mouse_sgr_flag}')" = "1 1" ] || fail "alternate screen or mouse not on"

tmux_send Right                       # Lists, by key
tmux_wait_for "Create Filelists" 5 || fail "Right did not reach Lists"
tmux_send Enter
tmux_wait_for "Creates a Total Filelist" 5 || fail "Enter did not open the Lists box"
line=$(tmux_row 3)
[ "${line:30:15}" = "│ Total List   " ] || fail "the Lists box is not at column 31: '$line'"
tmux_send Escape
tmux_send k                           # Kalmo..., by hot letter
tmux_wait_for "Displays Version Information" 5 || fail "the hot letter K did not open Kalmo..."
tmux_send Escape                      # closes the box; the bar stays on Kalmo...
tmux_wait_for "Some General Information" 5 || fail "Esc in the box did not go back to the bar"
[ -s "$TMUX_E2E_DIR/exit" ] && { fail "Esc in a box ended the program"; exit 1; }
tmux_send_hex 1b 5b 3c 30 3b 33 33 3b 31 4d 1b 5b 3c 30 3b 33 33 3b 31 6d   # left click at 33,1
tmux_wait_for "Creates a Total Filelist" 5 || fail "a click on Lists did not open it"
tmux_send_hex 1b 5b 3c 30 3b 34 39 3b 31 4d 1b 5b 3c 30 3b 34 39 3b 31 6d   # left click at 49,1
tmux_wait_for "Displays Version Information" 5 || fail "a click on Kalmo... did not open it"
tmux_send Enter                       # Version
tmux_wait_for "Version 1.96" 5 || fail "no version screen"
tmux_wait_for "Running under" 5 || fail "the version screen does not name the system"
tmux_send Space
tmux_wait_gone "Version 1.96" 5 ||
  fail "the version screen did not close"
tmux_send_hex 1b 5b 3c 30 3b 35 30 3b 34 4d 1b 5b 3c 30 3b 35 30 3b 34 6d   # left click at 50,4
tmux_wait_for "KALMO --- In the future." 5 || fail "a click on General Info did not run it"
tmux_send Space
tmux_wait_gone "KALMO --- In the future." 5 || fail "General Info did not close"

tmux_send Escape
tmux_send q                           # Quit asks first
tmux_wait_for "Use arrowkeys to change option" 5 || fail "Quit did not ask"
tmux_send Right Enter                 # No
tmux_wait_for "Exit Kalmo" 5 || fail "No did not return to the menu"
[ -s "$TMUX_E2E_DIR/exit" ] && fail "No ended the program"
tmux_send_hex 1b 5b 3c 30 3b 34 39 3b 31 4d 1b 5b 3c 30 3b 34 39 3b 31 6d   # left click at 49,1
tmux_wait_for "General Info │" 5 || fail "a click on Kalmo... did not open it again"
tmux_send_hex 1b 5b 3c 30 3b 31 30 3b 31 35 4d 1b 5b 3c 30 3b 31 30 3b 31 35 6d   # at 10,15
tmux_wait_gone "General Info │" 5 || fail "a click beside the box did not close it"
[ -s "$TMUX_E2E_DIR/exit" ] && fail "a click beside the box ended the program"
tmux_send Escape                      # Esc on the bar: the end, without a question
status=$(tmux_wait_exit 10) || { fail "Esc did not end kalmo"; status=x; }
[ "$status" = 0 ] || fail "exit code $status, expected 0"
tmux_terminal_restored || fail "the terminal was not restored"
tmux_stop

# --- killed with SIGTERM: no terminal state left behind -------------------------------------
e2e_start_kalmo
tmux_send Enter                       # inside the area pick list
tmux_wait_for "Access Level :" 5 || fail "no area pick list"
kill -TERM "$(tmux_command_pid)"
status=$(tmux_wait_exit 10) || status=x
[ "$status" = 143 ] || fail "exit status after SIGTERM is $status, expected 143"
tmux_terminal_restored || fail "SIGTERM left the terminal changed"
tmux_stop

# --- the switch list, exactly ---------------------------------------------------------------
expected=$(printf '%s\r\n' "- Valid commandline switches :" "" \
  "F    - Create a full/total filelist." "N    - Create a news filelist." \
  "C    - Create a condensed filelist." "" "/M   - Use monochrome colourset." \
  "/D   - Debug mode. Display more info when selecting areas." "" \
  "/S:<FileName>   - Use <FileName> as setupfile." \
  "/O:<Buffersize> - Change overlay buffer to <BufferSize>." | od -c)
actual=$(KALMO_HOME="$board" "$kalmo" '?' < /dev/null | od -c)
[ "$actual" = "$expected" ] || fail "kalmo ? printed something else: $actual"
KALMO_HOME="$board" "$kalmo" '/S:X?' < /dev/null | grep -q "Valid commandline switches" ||
  fail "/S:X? did not print the switch list"

# --- a broken settings file -----------------------------------------------------------------
printf 'Kalmo setup file' > "$work/broken.ctl"
out=$("$kalmo" "/S:$work/broken.ctl" < /dev/null); code=$?
[ "$code" = 0 ] || fail "a broken KALMO.CTL ended with $code"
printf '%s' "$out" | grep -q "# Looks like there is some problem with the config file." ||
  fail "no first line of the settings message: $out"
printf '%s' "$out" | grep -q "# Please run KALSET to correct the problem" || fail "no second line"

# --- no terminal: the message on standard error, status 1 ---------------------------------------
out=$(KALMO_HOME="$board" setsid "$kalmo" < /dev/null 2>&1 > /dev/null); code=$?
[ "$code" = 1 ] || fail "without a terminal kalmo ended with $code"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || fail "without a terminal: not one line: $out"
printf '%s' "$out" | grep -q "needs a terminal" || fail "without a terminal: $out"

e2e_end "kalmo frame"
