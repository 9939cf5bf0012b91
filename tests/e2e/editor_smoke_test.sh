#!/usr/bin/env bash
# End-to-end: on the demo board, "Area Maintenance" -> "General Utilities" opens the files.bbs
# editor on a FILES.BBS put there for the test (one file line with a lower-case name, one bare
# name); a description typed on the bare name's line and F2 save the file, and the bytes on
# disk are the normalised lines with CR LF, the old file kept as FILES.BAK. Esc leaves the
# editor (nothing is unsaved), Esc on the main menu ends kalmo with exit code 0.
# Usage: editor_smoke_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
export LC_ALL=C.UTF-8
kalmo=$1
make_board=$2
command -v tmux > /dev/null || { echo "tmux is not installed"; exit 77; }
. "$(dirname "$0")/tmux_lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-editor.XXXXXX")
trap 'tmux_stop; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

board="$work/board"
"$make_board" "$board" > /dev/null || { echo "make_board failed"; exit 1; }
files_bbs="$board/FILES/UTILS/FILES.BBS"
printf 'demoutil.zip   Demo Utility 1.1\r\nDISKFIX.ZIP\r\n' > "$files_bbs"
cp "$files_bbs" "$work/original"

tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$kalmo" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Lets you choose an area to work on" || exit 1
tmux_send Enter
tmux_wait_for "General Utilities" || exit 1
tmux_send Enter
tmux_wait_for "DEMOUTIL.ZIP Demo Utility 1.1" || exit 1
tmux_pane_shows "INS" || fail "the INS mark is not on the top frame"
tmux_pane_shows "File   Text   View   Misc   move/Copy" || fail "the menu bar text is not on row 1"

# Line 2, column 14: the description column of the bare name.
tmux_send Down End Right Right
tmux_wait_for "14:2" 5 || fail "the position field does not show column 14 of line 2"
tmux_send_text "Disk repair kit"
tmux_wait_for "DISKFIX.ZIP  Disk repair kit" 5 || fail "the typed description is not shown"

tmux_send F2
tmux_wait_for "2 Lines were saved" 10 || fail "no save message"
expected=$(printf 'DEMOUTIL.ZIP Demo Utility 1.1\r\nDISKFIX.ZIP  Disk repair kit\r\n' | od -An -c)
actual=$(od -An -c "$files_bbs")
[ "$actual" = "$expected" ] || fail "FILES.BBS on disk is not what was saved:$actual"
cmp -s "$work/original" "$board/FILES/UTILS/FILES.BAK" || fail "FILES.BAK does not hold the old file"
[ -e "$board/FILES/UTILS/FILES.\$\$\$" ] && fail "the work copy FILES.\$\$\$ was left behind"

tmux_send Escape
tmux_wait_for "Lets you choose an area to work on" 10 || fail "Esc did not leave the editor"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"
tmux_terminal_restored || fail "the terminal was not restored"

[ "$failures" = 0 ] || exit 1
echo "editor smoke test: all checks passed"
