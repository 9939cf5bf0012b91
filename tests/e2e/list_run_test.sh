#!/usr/bin/env bash
# End-to-end: the list run of kalmo on a demo board with the date fixed by faketime.
#   1. "kalmo F N C" as cron starts it -- no terminal at all, TERM unset: exit code 0, nothing
#      printed, every list, statistics file, directory list, report and the log written.
#   2. The same command in an 80x25 tmux pane: the same files byte for byte, the same log
#      block, exit code 0 and the terminal as it was.
#   3. The main menu's "Both Total/New" and "Condensed List": the same lists again, and no log.
#   4. What cron is told: without usable settings "kalmo F" ends with 1 (a start without list
#      letters with 0, as ever).
#   5. SIGTERM in the middle of a run on a large board: status 143, no temporary file left,
#      last night's lists in place, the log and standard error say so.
# Usage: list_run_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) without tmux or faketime.
set -u
kalmo=$(realpath "$1")
make_board=$(realpath "$2")
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin lists faketime

# A sanitizer build must not insist on coming first before faketime's library.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
# The date stands still, the monotonic clock of key timing (the lone Esc) does not.
export FAKETIME_DONT_FAKE_MONOTONIC=1
now='2026-12-19 14:03:07'   # -f: the clock stands still, so that two runs log the same times

board="$work/board"
faketime -f "$now" "$make_board" "$board" > /dev/null || { echo "make_board failed"; exit 1; }
lists="ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT BESTDL.ASC BESTDL.ANS BESTDL.AVT AREAS.ASC AREAS.ANS AREAS.AVT DIRLIST.TXT MISSING.TXT"

# The log block of the last run: from its opening line on.
last_block() { awk '/^----------  /{block=""} {block=block $0 "\n"} END{printf "%s", block}' "$board/LISTS/KALMO.LOG"; }

# --- 1. from cron: no terminal ----------------------------------------------------------------
(cd "$work" && env -i PATH="$PATH" HOME="$work" ASAN_OPTIONS="$ASAN_OPTIONS" FAKETIME_DONT_FAKE_MONOTONIC=1 \
   KALMO_HOME="$board" KALMO_DRIVE_C="$board" \
   setsid faketime -f "$now" "$kalmo" F N C < /dev/null > "$work/cron.out" 2>&1)
status=$?
[ "$status" = 0 ] || fail "the run without a terminal ended with $status"
[ -s "$work/cron.out" ] && fail "the run without a terminal printed: $(cat "$work/cron.out")"
mkdir "$work/cron"
for f in $lists KALMO.LOG; do
  [ -s "$board/LISTS/$f" ] || fail "the run without a terminal did not write $f"
  cp "$board/LISTS/$f" "$work/cron/" 2>/dev/null
done
grep -q $'^----------  Sat 19 Dec 26, Kalmo 1.96\r$' "$board/LISTS/KALMO.LOG" ||
  fail "the log does not open with the date of the run"
grep -q $'^> 14.03.07 Creating Total filelist : C:\\\\LISTS\\\\ALLFILES.TXT\r$' "$board/LISTS/KALMO.LOG" ||
  fail "the log does not name the total list"
grep -q $'^> 14.03.07 End, Kalmo 1.96\r$' "$board/LISTS/KALMO.LOG" || fail "the log has no end entry"
cron_block=$(last_block)
rm -f "$board"/LISTS/*.TXT "$board"/LISTS/*.ASC "$board"/LISTS/*.ANS "$board"/LISTS/*.AVT

same_lists() {  # the lists now in the board equal those of the cron run
  local f ok=0
  for f in "$@"; do
    cmp -s "$board/LISTS/$f" "$work/cron/$f" || { fail "$f differs from the run without a terminal ($1)"; ok=1; }
  done
  return $ok
}

# --- 2. the same command in a terminal ---------------------------------------------------------
tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" ASAN_OPTIONS="$ASAN_OPTIONS" \
  FAKETIME_DONT_FAKE_MONOTONIC=1 \
  faketime -f "$now" "$kalmo" F N C || { echo "tmux could not start"; exit 1; }
status=$(tmux_wait_exit 30) || status=x
[ "$status" = 0 ] || fail "the run in a terminal ended with $status"
tmux_terminal_restored || fail "the run in a terminal left the terminal changed"
tmux_stop
same_lists $lists
[ "$(last_block)" = "$cron_block" ] || { fail "the log block of the run in a terminal differs";
  diff <(echo "$cron_block") <(last_block) >&2; }
log_size=$(wc -c < "$board/LISTS/KALMO.LOG")
rm -f "$board"/LISTS/*.TXT

# --- 3. from the main menu ---------------------------------------------------------------------
tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" ASAN_OPTIONS="$ASAN_OPTIONS" \
  FAKETIME_DONT_FAKE_MONOTONIC=1 \
  faketime -f "$now" "$kalmo" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Lets you choose an area to work on" 15 || exit 1
tmux_send Right Enter
tmux_wait_for "Creates a Total Filelist" 5 || fail "the Lists box did not open"
tmux_send Down Down
tmux_wait_for "Creates both a total and a New Filelist" 5 || fail "Both Total/New not reached"
tmux_send Enter
run_ended() {  # the list was created and the scanning window is gone again
  test -e "$board/LISTS/$1" && ! tmux_pane_shows "Scanning areas and creating list"
}
tmux_poll 30 run_ended NEWFILES.TXT || fail "Both Total/New did not end"
tmux_wait_for "Condensed List" 5 || fail "the Lists box is not open after the run"
tmux_send Down Enter                   # the box stays on the entry chosen last
tmux_poll 30 run_ended CONDENSE.TXT || fail "Condensed List did not end"
tmux_send Escape                       # closes the box
tmux_wait_for "Create Filelists" 5 || fail "Esc did not close the Lists box"
tmux_send Escape                       # on the bar: the end
status=$(tmux_wait_exit 10) || { tmux_capture >&2; status=x; }
[ "$status" = 0 ] || fail "kalmo ended with $status after the menu runs"
tmux_terminal_restored || fail "the terminal was not restored after the menu runs"
same_lists ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT
[ "$(wc -c < "$board/LISTS/KALMO.LOG")" = "$log_size" ] || fail "a run from the menu wrote to the log"

# --- 4. exit statuses without settings ----------------------------------------------------------
mkdir "$work/nosettings"
cron_run() {  # kalmo as cron starts it, with KALMO_HOME pointing where there are no settings
  (cd "$work" && env -i PATH="$PATH" HOME="$work" ASAN_OPTIONS="$ASAN_OPTIONS" \
     KALMO_HOME="$work/nosettings" KALMO_DRIVE_C="$board" setsid "$kalmo" "$@" < /dev/null > "$work/nosettings.out" 2>&1)
}
cron_run F; status=$?
[ "$status" = 1 ] || fail "kalmo F without settings ended with $status, not 1"
grep -q "problem with the config file" "$work/nosettings.out" || fail "kalmo F without settings said nothing"
cron_run; status=$?
[ "$status" = 0 ] || fail "kalmo without list letters and settings ended with $status, not 0"

# --- 5. SIGTERM in the middle of a run ------------------------------------------------------------
# A board large enough that the run is caught while its lists are still temporary files: the run
# ends at its next step with 143, removes them, keeps last night's lists and says why.
big="$work/big"
"$make_board" --areas 100 --files 400 "$big" > /dev/null || { echo "make_board failed"; exit 1; }
for f in ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT; do printf "last night's %s\r\n" "$f" > "$big/LISTS/$f"; done
(cd "$work" && exec env -i PATH="$PATH" HOME="$work" ASAN_OPTIONS="$ASAN_OPTIONS" \
   KALMO_HOME="$big" KALMO_DRIVE_C="$big" setsid "$kalmo" F N C < /dev/null > "$work/term.out" 2> "$work/term.err") &
pid=$!
temporary_list() { ls -A "$big/LISTS" | grep -q '^\.ALLFILES\.TXT\.kalmo-'; }
if tmux_poll 30 temporary_list; then
  kill -TERM "$pid"
  wait "$pid"; status=$?
  [ "$status" = 143 ] || fail "the run told to end ended with $status, not 143"
  leftovers=$(ls -A "$big/LISTS" | grep '^\.' || true)
  [ -z "$leftovers" ] || fail "the interrupted run left temporary files: $leftovers"
  for f in ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT; do
    [ "$(cat "$big/LISTS/$f")" = "last night's $f"$'\r' ] || fail "the interrupted run replaced $f"
  done
  grep -q $'Interrupted by SIGTERM, the lists were not replaced\r$' "$big/LISTS/KALMO.LOG" ||
    fail "the log does not say the run was interrupted"
  grep -qx "kalmo: interrupted by SIGTERM: the lists were not replaced" "$work/term.err" ||
    fail "standard error does not say the run was interrupted: $(cat "$work/term.err")"
else
  wait "$pid"
  fail "no temporary list was seen while the run went on"
fi

e2e_end "list run"
