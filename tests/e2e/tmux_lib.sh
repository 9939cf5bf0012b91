# Shell library for end-to-end tests of the real programs in tmux. Source it from bash.
#
# Each test gets a private tmux server (its own socket name, no configuration file) with one
# session of 80x25 (or TMUX_E2E_COLUMNS x TMUX_E2E_ROWS) that runs the command under test
# inside a small wrapper. The wrapper records
# the command's process id, its exit status and the terminal modes before and after; once the
# command has ended it writes a marker line and keeps the pane open until the server is
# killed, so the terminal state the command left behind can still be checked (tmux changes a
# pane's state when it marks it dead). Waits poll the pane with a timeout; nothing sleeps for
# a fixed time.
#
#   tmux_start COMMAND [ARGS...]     start the server and the session
#   tmux_send KEY...                 tmux key names (Enter, C-Left, M-x, F1, ...)
#   tmux_send_text TEXT              literal text
#   tmux_send_hex HEX...             raw bytes, e.g. a mouse report: 1b 5b 3c 30 3b 31 30 ...
#   tmux_paste FILE                  a file's bytes as they are (for input too long for send-keys)
#   tmux_resize COLUMNS ROWS         the window changes size (the program gets SIGWINCH)
#   tmux_wait_for TEXT [SECONDS]     until the pane shows TEXT (default 10 s); 1 on timeout
#   tmux_capture                     the pane's text
#   tmux_pane_format FORMAT          a tmux format of the pane, e.g. '#{mouse_sgr_flag}'
#   tmux_command_pid                 process id of the command
#   tmux_wait_exit [SECONDS]         until the command ended; prints its exit status
#   tmux_terminal_restored           0 when the pane's terminal is back to normal, else 1
#   tmux_stop                        kill the server and remove the work directory
#   tmux_wait_gone TEXT [SECONDS]    until the pane no longer shows TEXT (default 10 s)
#   tmux_capture_colours             the pane's text with its escape sequences (colours)
#   tmux_row N                       row N of the pane (from 1)
#
# What the test scripts share around them:
#   e2e_begin NAME [TOOL...]         LC_ALL=C.UTF-8; exit 77 (skipped) without tmux or a TOOL;
#                                    a work directory $work, removed on exit with the server;
#                                    failures=0 for fail
#   fail MESSAGE                     a failed check: says so and counts it
#   e2e_end NAME                     status 1 after a failed check, else the passing line
#   e2e_make_board DIR [ARGS...]     the demo board by $make_board; the script ends without it
#   e2e_start_kalmo [VAR=VALUE...]   $kalmo on $board (its home and drive C:), with more
#                                    environment if given, until the main menu shows
#   e2e_open_first_area [TEXT]       from the main menu into "General Utilities", until TEXT

TMUX_E2E_SESSION=e2e
TMUX_E2E_ENDED="[e2e: the command has ended]"

tmux_e2e() {
  tmux -L "$TMUX_E2E_SOCKET" "$@"
}

tmux_start() {
  TMUX_E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-e2e.XXXXXX") || return 1
  TMUX_E2E_SOCKET="kalmo-e2e-$$-$RANDOM$RANDOM"
  cat > "$TMUX_E2E_DIR/run" <<'WRAPPER'
dir=$1; ended=$2; shift 2
stty -g > "$dir/stty.before"
sh -c 'echo $$ > "$0/pid"; exec "$@"' "$dir" "$@"
status=$?
stty -g > "$dir/stty.after"
echo "$status" > "$dir/exit"
printf '\r\n%s\r\n' "$ended"
read -r held < "$dir/hold"
WRAPPER
  mkfifo "$TMUX_E2E_DIR/hold" || return 1
  tmux -L "$TMUX_E2E_SOCKET" -f /dev/null start-server \; \
    set-option -s escape-time 10 \; \
    set-option -s extended-keys on \; \
    new-session -d -s "$TMUX_E2E_SESSION" -x "${TMUX_E2E_COLUMNS:-80}" -y "${TMUX_E2E_ROWS:-25}" \
    sh "$TMUX_E2E_DIR/run" "$TMUX_E2E_DIR" "$TMUX_E2E_ENDED" "$@"
}

tmux_send() {
  tmux_e2e send-keys -t "$TMUX_E2E_SESSION" "$@"
}

tmux_send_text() {
  tmux_e2e send-keys -t "$TMUX_E2E_SESSION" -l "$1"
}

tmux_send_hex() {
  tmux_e2e send-keys -t "$TMUX_E2E_SESSION" -H "$@"
}

tmux_paste() {
  tmux_e2e load-buffer -b e2e "$1" && tmux_e2e paste-buffer -r -d -b e2e -t "$TMUX_E2E_SESSION"
}

tmux_resize() {
  tmux_e2e resize-window -t "$TMUX_E2E_SESSION" -x "$1" -y "$2"
}

tmux_capture() {
  tmux_e2e capture-pane -p -t "$TMUX_E2E_SESSION"
}

tmux_capture_colours() {
  tmux_e2e capture-pane -p -e -t "$TMUX_E2E_SESSION"
}

tmux_row() {
  tmux_capture | sed -n "$1p"
}

tmux_pane_format() {
  tmux_e2e display-message -p -t "$TMUX_E2E_SESSION" "$1"
}

# Polls until check_command succeeds or the time runs out.
tmux_poll() {
  local seconds=$1; shift
  local deadline=$(( $(date +%s%N) / 1000000 + seconds * 1000 ))
  until "$@"; do
    if (( $(date +%s%N) / 1000000 > deadline )); then return 1; fi
    sleep 0.02
  done
}

tmux_pane_shows() {
  tmux_capture | grep -qF -- "$1"
}

tmux_wait_for() {
  if ! tmux_poll "${2:-10}" tmux_pane_shows "$1"; then
    echo "timed out waiting for: $1" >&2
    echo "---- pane ----" >&2
    tmux_capture >&2
    echo "--------------" >&2
    return 1
  fi
}

tmux_pane_lacks() {
  ! tmux_pane_shows "$1"
}

# A window that takes the keys typed meanwhile is gone once its text is.
tmux_wait_gone() {
  tmux_poll "${2:-10}" tmux_pane_lacks "$1"
}

tmux_command_pid() {
  tmux_poll 10 test -s "$TMUX_E2E_DIR/pid" && cat "$TMUX_E2E_DIR/pid"
}

# The wrapper's marker follows everything the command wrote, so once it shows, the pane's
# state is the one the command left.
tmux_ended() {
  test -s "$TMUX_E2E_DIR/exit" && tmux_pane_shows "$TMUX_E2E_ENDED"
}

tmux_wait_exit() {
  tmux_poll "${1:-10}" tmux_ended || { echo "the command did not end" >&2; return 1; }
  cat "$TMUX_E2E_DIR/exit"
}

# Terminal modes as they were before the command, and the pane's alternate screen, mouse
# reporting, auto-wrap and cursor visibility back to their usual state.
tmux_terminal_restored() {
  local flags
  flags=$(tmux_pane_format '#{alternate_on} #{mouse_button_flag} #{mouse_sgr_flag} #{mouse_any_flag} #{wrap_flag} #{cursor_flag}')
  if [ "$flags" != "0 0 0 0 1 1" ]; then
    echo "pane flags (alternate, mouse button/sgr/any, wrap, cursor): $flags, expected 0 0 0 0 1 1" >&2
    return 1
  fi
  if ! cmp -s "$TMUX_E2E_DIR/stty.before" "$TMUX_E2E_DIR/stty.after"; then
    echo "terminal modes differ: $(cat "$TMUX_E2E_DIR/stty.before") / $(cat "$TMUX_E2E_DIR/stty.after")" >&2
    return 1
  fi
}

tmux_stop() {
  if [ -n "${TMUX_E2E_SOCKET:-}" ]; then
    local socket
    socket=$(tmux -L "$TMUX_E2E_SOCKET" display-message -p '#{socket_path}' 2>/dev/null)
    tmux -L "$TMUX_E2E_SOCKET" kill-server 2>/dev/null
    [ -n "$socket" ] && rm -f "$socket"
  fi
  [ -n "${TMUX_E2E_DIR:-}" ] && rm -rf "$TMUX_E2E_DIR"
  TMUX_E2E_SOCKET=
  TMUX_E2E_DIR=
}

e2e_begin() {
  export LC_ALL=C.UTF-8   # so that ${line:column:length} counts characters, not bytes
  local tool
  for tool in tmux "${@:2}"; do
    command -v "$tool" > /dev/null || { echo "$tool is not installed"; exit 77; }
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-$1.XXXXXX") || exit 1
  trap 'tmux_stop; rm -rf "$work"' EXIT
  failures=0
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

e2e_end() {
  [ "$failures" = 0 ] || exit 1
  echo "$1: all checks passed"
}

e2e_make_board() {
  "$make_board" "$@" > /dev/null || { echo "make_board failed"; exit 1; }
}

e2e_start_kalmo() {
  tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$@" "$kalmo" ||
    { echo "tmux could not start"; exit 1; }
  tmux_wait_for "Lets you choose an area to work on" || exit 1
}

e2e_open_first_area() {
  tmux_send Enter
  tmux_wait_for "General Utilities" || exit 1
  tmux_send Enter
  tmux_wait_for "${1:-DEMOUTIL.ZIP}" || exit 1
}

# In the editor: Alt-A adopts the files of the directory that the files.bbs lacks ("[00]
# Description Missing" after the last line).
e2e_adopt_uploads() {
  tmux_send M-a
  tmux_send C-PgDn
  tmux_wait_for "[00] Description Missing" 15 || fail "nothing was adopted"
}

# In the editor: Alt-E ("search a file name") for $1, from the first line; the line found is
# to be $2, on the window's first row.
e2e_find_name() {
  tmux_send C-PgUp M-e
  tmux_wait_for "Filename to Search For..." 5 || { fail "Alt-E opened no search window"; return 1; }
  tmux_send_text "$1"
  tmux_send Enter
  tmux_wait_gone "Filename to Search For..." 5 || fail "the search window stayed"
  tmux_row 3 | grep -qF "$2" || fail "Alt-E did not go to $2: $(tmux_row 3)"
}

# In the editor: the menu bar's Search -> "search Descriptions" for $1, from the first line.
e2e_search_descriptions() {
  tmux_send C-PgUp F10
  tmux_wait_for "Search" 5
  tmux_send s
  tmux_wait_for "search Descriptions" 5 || { fail "the Search menu has no \"search Descriptions\""; return 1; }
  tmux_send d
  tmux_wait_for "Text to Search For in the Descriptions..." 5 || { fail "search Descriptions opened no window"; return 1; }
  tmux_send_text "$1"
  tmux_send Enter
}
