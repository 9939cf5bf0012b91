#!/usr/bin/env bash
# End-to-end: the display code page (KALMO_CODEPAGE) in an 80x25 tmux pane on the demo board.
#   1. Under 866, the real CP866 files.bbs of a Russian CD shows its Cyrillic line as the
#      sysop reads it, while the screen's own « » and frames stay as code page 437 draws them
#      (in 866 those bytes are the letters о and п); a Cyrillic letter typed at the end of the
#      line is saved by F2 as its CP866 byte, and é, which 866 lacks, rings the bell and types
#      nothing. kalset shows its « » background too.
#   2. Under 852, Polish descriptions show with their letters and the editor's frame is whole.
#   3. An unknown page stops both programs at once: a line on standard error, exit code 1.
# Usage: code_page_test.sh KALMO KALSET MAKE_BOARD REALDATA_DIR. Exit 77 (skipped) without tmux.
set -u
kalmo=$(realpath "$1")
kalset=$(realpath "$2")
make_board=$(realpath "$3")
realdata=$4
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin codepage iconv

board="$work/board"
e2e_make_board "$board"

# Esc leaves the editor (nothing unsaved), Esc on the main menu ends kalmo with 0.
leave_editor_and_kalmo() {
  tmux_send Escape
  tmux_wait_for "Lets you choose an area to work on" 10 || fail "Esc did not leave the editor"
  tmux_send Escape
  [ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"
  tmux_stop
}
files_bbs="$board/FILES/UTILS/FILES.BBS"

# --- 1. code page 866 -------------------------------------------------------------------------
cp "$realdata/filesbbs/superhackerdocs-FILES.BBS" "$files_bbs"
e2e_start_kalmo KALMO_CODEPAGE=866
tmux_row 3 | grep -qF "«» Kalmo «» Kalmo" || fail "the welcome texture's « » are not drawn as code page 437: $(tmux_row 3)"
e2e_open_first_area "386.DOC      80386 processor manual (Russian)"
tmux_send -N 91 Down
tmux_wait_for "TCPBOOK      Семейство протоколов TCP/IP" 10 || fail "the CP866 line is not shown in Cyrillic"
tmux_pane_shows "┌──┤ General Utilities ├" || fail "the editor's frame is not drawn as code page 437"
tmux_send End
tmux_send_text "Ж"
tmux_wait_for "протоколов TCP/IPЖ" 5 || fail "the typed Ж is not shown"
[ "$(tmux_pane_format '#{window_bell_flag}')" = 0 ] || fail "the bell rang before anything was refused"
tmux_send_text "é"
bell_rang() { [ "$(tmux_pane_format '#{window_bell_flag}')" = 1 ]; }
tmux_poll 5 bell_rang || fail "é, which 866 lacks, did not ring the bell"
tmux_send F2
tmux_wait_for "131 Lines were saved" 10 || fail "no save message"
# The line as the file had it (LF only), then Ж as 0x86 and the CR LF of the save.
expected=$(printf '%s\x86\r\n' "$(grep -a '^TCPBOOK' "$realdata/filesbbs/superhackerdocs-FILES.BBS")" | od -An -tx1)
actual=$(grep -a '^TCPBOOK' "$files_bbs" | od -An -tx1)
[ "$(echo $actual)" = "$(echo $expected)" ] || fail "the saved TCPBOOK line is not its CP866 bytes with Ж as 0x86:$actual"
leave_editor_and_kalmo

tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" KALMO_CODEPAGE=866 "$kalset" ||
  { echo "tmux could not start"; exit 1; }
tmux_wait_for "Kalmo Setup Utility" 10 || fail "kalset did not start under 866"
tmux_row 1 | grep -qF "«» Kalmo «» Kalmo" || fail "kalset's « » are not drawn as code page 437: $(tmux_row 1)"
tmux_send Escape
tmux_wait_for "When You're done editing the Setup" 5 || fail "Escape did not go to Exit Setup"
tmux_send Enter
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalset did not end with 0"
tmux_stop

# --- 2. code page 852 -------------------------------------------------------------------------
printf 'ZAZOLC.ZIP   Zażółć gęślą jaźń\r\nLODZ.ARJ     Łódź - Kraków\r\n' | iconv -f UTF-8 -t IBM852 > "$files_bbs" ||
  fail "iconv could not write the CP852 files.bbs"
e2e_start_kalmo KALMO_CODEPAGE=852
e2e_open_first_area "ZAZOLC.ZIP   Zażółć gęślą jaźń"
tmux_pane_shows "LODZ.ARJ     Łódź - Kraków" || fail "the second Polish line is not shown"
tmux_row 2 | grep -qF "┌──┤ General Utilities ├───" || fail "the top frame is not whole: $(tmux_row 2)"
tmux_row 2 | grep -qF "┬─────┤ INS ├────┐" || fail "the top frame's marks are not whole: $(tmux_row 2)"
tmux_row 24 | grep -qF "└─┤1:1├───────┴" || fail "the bottom frame is not whole: $(tmux_row 24)"
leave_editor_and_kalmo

# --- 3. an unknown page -------------------------------------------------------------------------
for program in "$kalmo" "$kalset"; do
  name=$(basename "$program")
  KALMO_HOME="$board" KALMO_DRIVE_C="$board" KALMO_CODEPAGE=1251 "$program" < /dev/null > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$name under KALMO_CODEPAGE=1251 ended with $status, expected 1"
  grep -qF "$name: KALMO_CODEPAGE=1251 is not a code page" "$work/err" || fail "$name did not say why: $(cat "$work/err")"
  grep -qF "437, 737, 775, 850, 852, 855, 857, 858, 860, 861, 862, 863, 865, 866, 869" "$work/err" ||
    fail "$name did not name the pages it knows: $(cat "$work/err")"
done

e2e_end "code page test"
