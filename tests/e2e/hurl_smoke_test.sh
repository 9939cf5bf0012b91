#!/usr/bin/env bash
# End-to-end: on the demo board, first Alt-D: the shell gets the terminal exactly as kalmo was
# given it and the editor comes back after "exit". Then tag DEMOUTIL.ZIP and LISTER.TXT in "General Utilities", Alt-H,
# pick "Archivers and Compression", move the cursor to the first file line there and press
# Alt-H again to place the descriptions, F2 to save. Both files.bbs and both download
# directories are then checked byte for byte, and the terminal must be as it was.
# Then a second hurl is killed with SIGKILL between the hurl and the place: the next start says
# that the description waits, entering the target area offers it, and it is placed and saved
# there, HURLTMP.KLM going only with that save.
# Usage: hurl_smoke_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux is not installed.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin hurl

board="$work/board"
e2e_make_board "$board"
utils="$board/FILES/UTILS"
archive="$board/FILES/ARCHIVE"
cp -p "$utils/DEMOUTIL.ZIP" "$utils/LISTER.TXT" "$work/"
# The two lists as this test knows them, whatever else the demo board holds.
printf '%s\r\n' \
  "------------------------------------------------------------------------------" \
  " General Utilities" \
  "------------------------------------------------------------------------------" \
  "@ Kalmo demo board: files are checked before they are listed here" \
  "" \
  "DEMOUTIL.ZIP  [12] Demo Utility 1.1 - shows archives in kalmo" \
  "                               Freeware, DOS 3.3 or later" \
  "diskfix.zip   [00] Disk repair kit for FAT disks" \
  " > checks and mends lost clusters" \
  "LISTER.TXT    (3) How to list directories the short way" \
  "OLDTOOL.ZIP   [04] An old tool that is no longer on disk" \
  "" \
  "- end of the area" > "$utils/FILES.BBS"
printf '%s\r\n' \
  "------------------------------------------------------------------------------" \
  " Archivers and Compression" \
  "------------------------------------------------------------------------------" \
  "@ Kalmo demo board: files are checked before they are listed here" \
  "" \
  "DEMOTOOL.ARJ  [07] Demo tool packed with ARJ" \
  "                               Two text files inside" \
  "                               Extract with any ARJ unpacker" \
  "packers.txt   [00] Which packer for which job" \
  "ZIPDEMO.ZIP   (11) The same demo once more, as ZIP" \
  " > good for trying the archive viewer" \
  "LHA213.LZH    [02] LHA 2.13 (the file went missing)" \
  "" \
  "- end of the area" > "$archive/FILES.BBS"
listing() { (cd "$1" && ls -A | grep -v '^FILES\.\(BBS\|BAK\)$' | tr '\n' ' '); }
utils_before=$(listing "$utils")
archive_before=$(listing "$archive")

e2e_start_kalmo COMSPEC=/bin/sh
e2e_open_first_area

tmux_send M-d
tmux_wait_for "Type EXIT <─┘ to Return to Kalmo." || exit 1
tmux_send_text "stty -g > $work/stty.shell; pwd > $work/pwd.shell; exit"
tmux_send Enter
tmux_wait_for "DEMOUTIL.ZIP" || exit 1
cmp -s "$TMUX_E2E_DIR/stty.before" "$work/stty.shell" || fail "the shell did not get the terminal's modes"
[ "$(cat "$work/pwd.shell")" = "$utils" ] || fail "the shell ran in $(cat "$work/pwd.shell")"
[ "$(tmux_pane_format '#{alternate_on}')" = 1 ] || fail "kalmo did not take the screen back"

tmux_send Down Down Down Down Down   # line 6: DEMOUTIL.ZIP
tmux_wait_for "6├" || exit 1
tmux_send M-t                        # tagged, the cursor goes on to line 7
tmux_wait_for "7├" || exit 1
tmux_send Down Down Down             # line 10: LISTER.TXT
tmux_wait_for "10├" || exit 1
tmux_send M-t
tmux_wait_for "11├" || exit 1

tmux_send M-h
tmux_wait_for "Choose area to move the tagged file(s) and description(s) to." || exit 1
tmux_send Right
tmux_wait_for "C:\\FILES\\ARCHIVE\\" || exit 1
tmux_send Enter
tmux_wait_for "Move to the position you want your hurled files and press <AltH> again" || exit 1
tmux_send Down                       # ends the message and moves to line 2
tmux_wait_for "2├" || exit 1
tmux_send Down Down Down Down        # line 6: DEMOTOOL.ARJ
tmux_wait_for "6├" || exit 1
tmux_send M-h
tmux_wait_for "LISTER.TXT" || exit 1
tmux_send F2
tmux_wait_for "Lines were saved" || exit 1
tmux_send M-x                        # "Fast exit from program": saved, so no question
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"
tmux_terminal_restored || fail "the terminal was not restored"

expected_utils=$(printf '%s\r\n' \
  "------------------------------------------------------------------------------" \
  " General Utilities" \
  "------------------------------------------------------------------------------" \
  "@ Kalmo demo board: files are checked before they are listed here" \
  "" \
  "                               Freeware, DOS 3.3 or later" \
  "DISKFIX.ZIP  [00] Disk repair kit for FAT disks" \
  " > checks and mends lost clusters" \
  "OLDTOOL.ZIP  [04] An old tool that is no longer on disk" \
  "" \
  "- end of the area" | od -An -tx1)
expected_archive=$(printf '%s\r\n' \
  "------------------------------------------------------------------------------" \
  " Archivers and Compression" \
  "------------------------------------------------------------------------------" \
  "@ Kalmo demo board: files are checked before they are listed here" \
  "" \
  "DEMOUTIL.ZIP [12] Demo Utility 1.1 - shows archives in kalmo" \
  "LISTER.TXT   (3) How to list directories the short way" \
  "DEMOTOOL.ARJ [07] Demo tool packed with ARJ" \
  "                               Two text files inside" \
  "                               Extract with any ARJ unpacker" \
  "PACKERS.TXT  [00] Which packer for which job" \
  "ZIPDEMO.ZIP  (11) The same demo once more, as ZIP" \
  " > good for trying the archive viewer" \
  "LHA213.LZH   [02] LHA 2.13 (the file went missing)" \
  "" \
  "- end of the area" | od -An -tx1)
[ "$(od -An -tx1 < "$utils/FILES.BBS")" = "$expected_utils" ] || { fail "UTILS/FILES.BBS differs:"; cat -A "$utils/FILES.BBS" >&2; }
[ "$(od -An -tx1 < "$archive/FILES.BBS")" = "$expected_archive" ] || { fail "ARCHIVE/FILES.BBS differs:"; cat -A "$archive/FILES.BBS" >&2; }

sorted() { tr ' ' '\n' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' '; }
expected_utils_files=$(echo "$utils_before" | tr ' ' '\n' | grep -v '^\(DEMOUTIL\.ZIP\|LISTER\.TXT\)$' | sorted)
expected_archive_files=$(echo "$archive_before DEMOUTIL.ZIP LISTER.TXT" | sorted)
[ "$(listing "$utils" | sorted)" = "$expected_utils_files" ] || fail "UTILS holds: $(listing "$utils")"
[ "$(listing "$archive" | sorted)" = "$expected_archive_files" ] || fail "ARCHIVE holds: $(listing "$archive")"
for name in DEMOUTIL.ZIP LISTER.TXT; do
  cmp -s "$work/$name" "$archive/$name" || fail "$name arrived changed"
  [ "$(stat -c %Y "$work/$name")" = "$(stat -c %Y "$archive/$name")" ] || fail "$name lost its time"
done

# Killed between the hurl and the place.
e2e_start_kalmo
e2e_open_first_area "DISKFIX.ZIP"
tmux_send Down Down Down Down Down Down   # line 7: DISKFIX.ZIP
tmux_wait_for "7├" || exit 1
tmux_send M-t M-h
tmux_wait_for "Choose area to move the tagged file(s) and description(s) to." || exit 1
tmux_send Right Enter
tmux_wait_for "Move to the position you want your hurled files and press <AltH> again" || exit 1
kill -KILL "$(tmux_command_pid)"
[ "$(tmux_wait_exit 10)" = 137 ] || fail "kalmo was not killed"
tmux_stop
hurl_file="$board/TEMP/HURLTMP.KLM"
grep -q "^DISKFIX.ZIP  \[00\] Disk repair kit" "$hurl_file" || fail "the description is not in HURLTMP.KLM"
grep -q DISKFIX "$utils/FILES.BBS" && fail "the source was not saved without the hurled line"
[ -f "$archive/DISKFIX.ZIP" ] || fail "DISKFIX.ZIP was not moved"

tmux_start env KALMO_HOME="$board" KALMO_DRIVE_C="$board" "$kalmo" || exit 1
tmux_wait_for "1 hurled description waits in :" || fail "the start said nothing of the waiting description"
tmux_send Enter
tmux_wait_for "Lets you choose an area to work on" || exit 1
tmux_send Enter
tmux_wait_for "General Utilities" || exit 1
tmux_send Right Enter                     # "Archivers and Compression"
tmux_wait_for "Do you wish to place them in this area?" || fail "entering the area offered nothing"
tmux_send Enter                           # "Yes"
tmux_wait_for "Move to the position you want your hurled files and press <AltH> again" || exit 1
tmux_send Down M-h                        # above line 2
tmux_wait_for "DISKFIX.ZIP" || exit 1
[ -f "$hurl_file" ] || fail "HURLTMP.KLM went before the target was saved"
tmux_send F2
tmux_wait_for "Lines were saved" || exit 1
[ -f "$hurl_file" ] && fail "HURLTMP.KLM was left after the target was saved"
grep -q "^DISKFIX.ZIP  \[00\] Disk repair kit" "$archive/FILES.BBS" || fail "the description is not in ARCHIVE/FILES.BBS"
tmux_send M-x
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0"

e2e_end "hurl smoke test"
