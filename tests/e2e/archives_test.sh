#!/usr/bin/env bash
# End-to-end with the real unpackers of the demo settings (arj, and kalmo-unpack over unzip,
# lhasa, arc and unar): in the demo board's "Archivers and Compression" area Alt-F ("View
# archive using internal viewer") lists the archive of every format, and Return on LOGO.ANS in
# the ARJ, ZIP, LZH, ARC, ZOO, 7z, tar.gz and RAR archives extracts it and shows it in the screen
# viewer in its colours (the last three through libarchive); Return on FILE_ID.DIZ shows it in
# kalmo's text viewer; for the HYP, which has no unpacker here, what the unpacker said is shown
# in a window until a key. The unpackers run out of sight: nothing they print is left on the
# terminal after kalmo has ended. A ZIP written to a pipe lists every member with its size. Alt-F7 ("Import
# FILE_ID.DIZ") brings the three lines of the ARJ's, the ZIP's, the 7z's and the streamed ZIP's
# FILE_ID.DIZ under their lines, and F2 writes them. Alt-F on a picture shows the picture window.
# Nothing extracted is left behind.
# Usage: archives_test.sh KALMO MAKE_BOARD. Exit 77 (skipped) when tmux or an unpacker is missing.
set -u
kalmo=$1
make_board=$2
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin archives arj unzip lhasa arc unar

board="$work/board"
e2e_make_board "$board"
archive="$board/FILES/ARCHIVE"
before=$(ls -A "$archive" | grep -v '^FILES\.\(BBS\|BAK\)$')

# kalmo-unpack lies beside kalmo in the build directory.
e2e_start_kalmo PATH="$(dirname "$kalmo"):$PATH" COMSPEC=/bin/sh
tmux_send Enter
tmux_wait_for "Archivers and Compression" || exit 1
tmux_send Right Enter
tmux_wait_for "DEMOTOOL.ARJ" || exit 1

hint="Direction Keys to Change Location - Esc to End - Return to look at file"
# Moves the cursor down to line $2 (from line $1).
down_to() {
  local i
  for ((i = $1; i < $2; i++)); do tmux_send Down; done
  tmux_wait_for ":$2├" 5 || fail "the cursor did not reach line $2"
}
# The list of the archive on the cursor's line holds $1; Esc leaves it.
lists() {
  tmux_send M-f
  tmux_wait_for "$hint" 10 || { fail "Alt-F showed no list for $2"; return 1; }
  tmux_pane_shows "$1" || fail "the list of $2 does not show $1"
}
leave_list() {
  tmux_send Escape
  tmux_wait_gone "$hint" || fail "Esc did not leave the list"
}
# Return on LOGO.ANS (member $2 of the list, 4 when not given) shows the screen in white on blue.
shows_logo() {
  local i
  lists "LOGO.ANS" "$1" || return
  for ((i = 1; i < ${2:-4}; i++)); do tmux_send Down; done
  tmux_send Enter
  if tmux_wait_for "a screen from inside the archive" 15; then
    case "$(tmux_capture_colours | grep -F "Kalmo demo tool 1.0")" in
      *$'\e[97m'*$'\e[44m'* | *$'\e[44m'*$'\e[97m'*) ;;
      *) fail "LOGO.ANS of $1 is not white on blue" ;;
    esac
    tmux_wait_for "Press any key to continue." 5 || fail "no key prompt under LOGO.ANS of $1"
    tmux_send Space
    tmux_wait_for "$hint" 10 || fail "a key did not bring back the list of $1"
  else
    fail "Return on LOGO.ANS of $1 did not show it"
  fi
  leave_list
}
# Alt-F7 on the cursor's line: FILE_ID.DIZ's first line under it.
imports() {
  tmux_send M-F7
  tmux_wait_for " Kalmo demo tool 1.0 ($1 archive)" 15 || fail "Alt-F7 did not import the FILE_ID.DIZ of the $1"
}

down_to 1 6                                   # DEMOTOOL.ARJ
shows_logo ARJ
imports ARJ
tmux_wait_for ":7├" 5 || fail "the cursor is not on the first imported line"
down_to 7 13                                  # ZIPDEMO.ZIP, three lines further down now
shows_logo ZIP
if lists "FILE_ID.DIZ" ZIPDEMO.ZIP; then      # the first member, in the text viewer
  tmux_send Enter
  tmux_wait_for "Lines 1-3 of 3" 15 || fail "Return on FILE_ID.DIZ did not show it in the text viewer"
  tmux_pane_shows "Kalmo demo tool 1.0 (ZIP archive)" || fail "the text viewer does not show FILE_ID.DIZ"
  tmux_send Escape
  tmux_wait_for "$hint" 10 || fail "Esc did not leave the text viewer"
  leave_list
fi
imports ZIP
down_to 14 18                                 # LHADEMO.LZH
shows_logo LZH
down_to 18 19                                 # OLDDOS.LZH: its texts in DOCS
lists 'DOCS\' OLDDOS.LZH && leave_list
down_to 19 21                                 # ARCDEMO.ARC
shows_logo ARC 3                              # arc keeps its members in name order
down_to 21 22                                 # PAKDEMO.PAK
lists "LOGO.ANS" PAKDEMO.PAK && leave_list
down_to 22 24                                 # ZOODEMO.ZOO
shows_logo ZOO
down_to 24 25                                 # HYPDEMO.HYP: no unpacker on this system
if lists "LOGO.ANS" HYPDEMO.HYP; then
  tmux_send Down Down Down Enter
  tmux_wait_for "no HYP unpacker is installed on this system" 10 || fail "the HYP unpacker's message is not shown"
  tmux_pane_shows '"LOGO.ANS" could not be unpacked.' || fail "the failed extraction is not said so"
  tmux_wait_for "Press any key to continue." 5 || fail "the failed extraction did not wait for a key"
  tmux_send Space
  tmux_wait_for "$hint" 10 || fail "a key did not bring back the list of the HYP"
  leave_list
fi
down_to 25 26                                 # SQZDEMO.SQZ
lists "LOGO.ANS" SQZDEMO.SQZ && leave_list
# The newer formats, read and unpacked through libarchive without any unpacker, and a ZIP
# written to a pipe, listed from its central directory.
down_to 26 28                                 # DEMOTOOL.7Z
shows_logo 7z 3                               # 7-Zip keeps its members in name order
imports 7z
down_to 29 33                                 # DEMOTOOL.TGZ, three lines further down now
shows_logo tar.gz
down_to 33 34                                 # DEMOTOOL.RAR
shows_logo RAR
down_to 34 35                                 # STREAMED.ZIP
if lists "HISTORY.TXT        50" STREAMED.ZIP; then
  tmux_pane_shows "LOGO.ANS           98" || fail "the list of STREAMED.ZIP does not show LOGO.ANS's size"
  leave_list
fi
imports "streamed ZIP"

tmux_send F2
tmux_wait_for "Lines were saved" || fail "F2 did not save"
# Lines $1 to $2 of the area's FILES.BBS are the lines after them (CR LF ends each).
holds_lines() {
  local first=$1 last=$2
  shift 2
  [ "$(sed -n "${first},${last}p" "$archive/FILES.BBS" | od -An -tx1)" = "$(printf '%s\r\n' "$@" | od -An -tx1)" ] ||
    { fail "lines $first-$last of FILES.BBS differ:"; sed -n "${first},${last}p" "$archive/FILES.BBS" | cat -A >&2; }
}
holds_lines 6 10 "DEMOTOOL.ARJ [07] Demo tool packed with ARJ" " Kalmo demo tool 1.0 (ARJ archive)" \
  " kalmo lists it without an archiver" " and shows its members on Return" \
  "                               Two text files inside"
holds_lines 13 17 "ZIPDEMO.ZIP  (11) The same demo once more, as ZIP" " Kalmo demo tool 1.0 (ZIP archive)" \
  " kalmo lists it without an archiver" " and shows its members on Return" " > good for trying the archive viewer"

# A picture through the same command: the picture window.
tmux_send M-s
tmux_wait_for "GIF and JPEG Pictures" || fail "Alt-S did not show the area list"
tmux_send Left Down Enter                     # from area 2 to area 3 (row 2, column 1)
tmux_wait_for "SUNSET.GIF" || fail "the picture area did not open"
down_to 1 6
tmux_send M-f
tmux_wait_for "X = 64  Y=48  C=16" 10 || fail "Alt-F on SUNSET.GIF did not show the picture window"
tmux_send Space

tmux_send M-x
[ "$(tmux_wait_exit 10)" = 0 ] || fail "kalmo did not end with 0 after Alt-X"
# The terminal as kalmo left it holds nothing of what arj, unzip or the others printed.
for said in "ARJ32" "Extracting" "Archive:" "inflating" "no HYP unpacker"; do
  tmux_pane_lacks "$said" || fail "the unpackers' output was left on the terminal: $said"
done

[ "$(ls -A "$archive" | grep -v '^FILES\.\(BBS\|BAK\)$')" = "$before" ] || fail "the area holds: $(ls -A "$archive")"
[ -z "$(ls -A "$board/TEMP")" ] || fail "TEMP holds: $(ls -A "$board/TEMP")"
[ ! -e "$board/KMBAT.BAT" ] || fail "KMBAT.BAT was left behind"

e2e_end archives
