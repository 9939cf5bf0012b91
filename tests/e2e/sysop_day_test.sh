#!/usr/bin/env bash
# End-to-end: a sysop's day over both programs, on a fresh directory and a RemoteAccess 2.xx
# board that neither program made (the CONFIG.RA and FILES.RA of a real board, from
# tests/realdata/ra2, with its download areas on drive E:).
#   1. kalset sets the board up from nothing: the BBS system, "Path to BBS files", the log and
#      "Temporary DIR", the lists, three areas for the lists, the text viewer and two unpackers;
#      it saves and leaves.
#   2. kalmo, in "General ProBoard Utilities": adopts the unlisted file, edits a description,
#      imports the FILE_ID.DIZ of a ZIP, views a member of that archive in the text viewer,
#      hurls the adopted file to "Archivers / Compression Utilit" and places its line there,
#      and ends.
#   3. The cron run, "kalmo F N C" without a terminal, writes the lists and the log.
# Each step is checked in the files it writes, not on the screen.
# Usage: sysop_day_test.sh KALSET KALMO. Exit 77 (skipped) without tmux, unzip or arj.
set -u
kalset=$(realpath "$1")
kalmo=$(realpath "$2")
source_dir=$(realpath "$(dirname "$0")/../..")
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin day unzip arj
# The bytes of a file, for comparing with what a step should have written.
bytes() { od -An -tx1 < "$1"; }
crlf() { printf '%s\r\n' "$@" | od -An -tx1; }

# --- the board: drive E: holds the BBS and three download areas; kalset's directory is empty --
drive="$work/E"
files="$drive/BBS/FILES"
home="$work/home"
assets="$source_dir/tools/demo-assets"
mkdir -p "$drive/BBS" "$drive/LISTS" "$drive/TEMP" "$files/PROBOARD" "$files/UTILS" "$files/ARCHIVER" "$home"
cp "$source_dir/tests/realdata/ra2/CONFIG.RA" "$source_dir/tests/realdata/ra2/FILES.RA" "$drive/BBS/"
cp "$assets/DEMOTOOL.ZOO" "$files/PROBOARD/PB216.ZOO"
cp "$assets/DEMOUTIL.ZIP" "$assets/README.TXT" "$files/UTILS/"
cp "$assets/DEMOTOOL.LZH" "$files/UTILS/NEWTOOL.LZH"
cp "$assets/DEMOTOOL.ARJ" "$files/ARCHIVER/"
printf '%s\r\n' "PB216.ZOO    ProBoard 2.16" > "$files/PROBOARD/FILES.BBS"
printf '%s\r\n' "DEMOUTIL.ZIP Demo utility" "README.TXT   Read this first" > "$files/UTILS/FILES.BBS"
printf '%s\r\n' "DEMOTOOL.ARJ Demo tool packed with ARJ" > "$files/ARCHIVER/FILES.BBS"
cp -p "$files/UTILS/NEWTOOL.LZH" "$work/NEWTOOL.LZH"
export KALMO_HOME="$home" KALMO_DRIVE_E="$drive"
# kalmo-unpack lies beside the programs in the build directory.
export PATH="$(dirname "$kalmo"):$PATH" COMSPEC=/bin/sh

# --- 1. kalset ------------------------------------------------------------------------------
tmux_start "$kalset" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Choose the BBS System The Kalmo is Supposed to Work with" || exit 1
tmux_send Enter
tmux_wait_for "RemoteAccess  2.xx" 5 || fail "no BBS list"
tmux_send Down Down Down Down Down Down F2
tmux_wait_for "It only supports files.bbs files" 5 || fail "no word on RemoteAccess 2.xx"
tmux_send Space
tmux_wait_gone "It only supports files.bbs files" || fail "a key did not close the word on RemoteAccess 2.xx"

tmux_send g
tmux_wait_for "Path to BBS files : D:\\RA\\" 5 || fail "no General Items screen"
tmux_send Home C-y
tmux_send_text 'e:\bbs'
tmux_send Down Down Down Down Down Down Down Home C-y   # "Name of Logfile"
tmux_send_text 'e:\lists\kalmo.log'
tmux_send Down Down Down Home C-y                       # "Temporary DIR"
tmux_send_text 'e:\temp'
tmux_send Down
tmux_wait_for "Temporary DIR     : E:\\TEMP\\" 5 || fail "Temporary DIR was not taken"
tmux_send F2

tmux_send l
tmux_wait_for "Total list name      :" 5 || fail "no List Setup screen"
tmux_send_text 'e:\lists\allfiles.txt'
tmux_send Down
tmux_send_text 'e:\lists\newfiles.txt'
tmux_send Down Down Down
tmux_send_text 'e:\lists\condense.txt'
tmux_send Down
tmux_wait_for "Condensed list name  : E:\\LISTS\\CONDENSE.TXT" 5 || fail "the condensed list was not named"
tmux_send F2

# Areas to List: 1, 2 and 4 (two to a row) go into the lists.
tmux_send a
tmux_wait_for "Areas to be included in different lists" 5 || fail "no area inclusion editor"
tmux_send l Right l Down l Escape
tmux_wait_for "Toggle which Areas to include in lists" 5 || fail "Areas to List did not come back to the menu"

# The text viewer copies what it is given into the area; the unpackers of this system.
tmux_send x
tmux_wait_for "Text file viewer     :" 5 || fail "no external support screen"
tmux_send Down
tmux_send_text 'cp ~N ~C'
tmux_send Down Down Down
tmux_send_text 'kalmo-unpack zip'
tmux_send Down Down
tmux_send_text 'arj -y'
tmux_send Down
tmux_wait_for "ARJ unpacker         : arj -y" 5 || fail "the ARJ unpacker was not taken"
tmux_send F2

tmux_send s
tmux_wait_for "Saving Setup File : " 5 || fail "no saving message"
tmux_send Escape
tmux_wait_for "When You're done editing the Setup" 5 || fail "Escape did not go to Exit Setup"
tmux_send Enter
status=$(tmux_wait_exit 10) || { fail "kalset did not end"; status=x; }
[ "$status" = 0 ] || fail "kalset ended with $status"
tmux_stop

ctl=$(ls "$home" | grep -i '^kalmo.ctl$')
if [ -n "$ctl" ] && [ "$(stat -c %s "$home/$ctl")" = 3309 ]; then
  for text in 'E:\BBS\' 'E:\LISTS\ALLFILES.TXT' 'E:\LISTS\CONDENSE.TXT' 'E:\LISTS\KALMO.LOG' 'E:\TEMP\' \
              'cp ~N ~C' 'kalmo-unpack zip' 'arj -y'; do
    grep -qaF "$text" "$home/$ctl" || fail "KALMO.CTL does not hold $text"
  done
else
  fail "no 3309-byte KALMO.CTL in the program directory"
fi
marked=$(grep -c '=L' "$home/areafile.klm" 2> /dev/null)
[ "$marked" = 3 ] && grep -q '^  1       =L' "$home/areafile.klm" && grep -q '^  2       =L' "$home/areafile.klm" &&
  grep -q '^  4       =L' "$home/areafile.klm" || fail "areafile.klm does not mark areas 1, 2 and 4: $(cat -A "$home/areafile.klm")"

# --- 2. kalmo -------------------------------------------------------------------------------
utils="$files/UTILS/FILES.BBS"
saved() { tmux_poll 10 grep -qF -- "$1" "$2"; }
tmux_start "$kalmo" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "Lets you choose an area to work on" || exit 1
tmux_send Enter
tmux_wait_for "General ProBoard Utilities" || exit 1
tmux_send Right Enter                                    # area 2
tmux_wait_for "DEMOUTIL.ZIP" || exit 1

tmux_send M-a F2                                          # adopt, save
saved "NEWTOOL.LZH  [00] Description Missing" "$utils" || fail "the adopted line is not in FILES.BBS"

tmux_send Down End                                        # line 2: README.TXT
tmux_send_text ' and then this'
tmux_send F2
saved "README.TXT   Read this first and then this" "$utils" || fail "the edited line is not in FILES.BBS"
grep -qF "NEWTOOL.LZH" "$files/UTILS/FILES.BAK" || fail "FILES.BAK does not hold the previous save"

tmux_send Up M-F7                                         # line 1: DEMOUTIL.ZIP's FILE_ID.DIZ
tmux_wait_for " Kalmo demo tool 1.0 (ZIP archive)" 15 || fail "Alt-F7 imported nothing"
tmux_send F2
tmux_poll 10 sh -c '[ "$(sed -n 1,5p "$0" | od -An -tx1)" = "$1" ]' "$utils" \
  "$(crlf "DEMOUTIL.ZIP Demo utility" " Kalmo demo tool 1.0 (ZIP archive)" " kalmo lists it without an archiver" \
          " and shows its members on Return" "README.TXT   Read this first and then this")" ||
  { fail "FILES.BBS does not hold the FILE_ID.DIZ under its line:"; cat -A "$utils" >&2; }

tmux_send Up Up Up Up M-f                                 # the archive, then its READ.ME
tmux_wait_for "Return to look at file" 10 || fail "Alt-F showed no list"
tmux_send Down Enter
tmux_poll 15 test -f "$files/UTILS/READ.ME" || fail "the text viewer was not given READ.ME"
[ "$(bytes "$files/UTILS/READ.ME")" = "$(unzip -p "$files/UTILS/DEMOUTIL.ZIP" READ.ME | od -An -tx1)" ] ||
  fail "the viewer was given another READ.ME"
rm -f "$files/UTILS/READ.ME"
# The run is over once the extracted member and KMBAT.BAT are gone again.
tmux_poll 10 sh -c '[ -z "$(ls -A "$0")" ] && [ ! -e "$1" ]' "$drive/TEMP" "$home/KMBAT.BAT" ||
  fail "the view left $(ls -A "$drive/TEMP" "$home" | tr '\n' ' ') behind"
tmux_send Escape
tmux_wait_gone "Return to look at file" || fail "Esc did not leave the archive list"

tmux_send Down Down Down Down Down Down M-t               # line 7: NEWTOOL.LZH, tagged
tmux_send M-h
tmux_wait_for "Choose area to move the tagged file(s) and description(s) to." || fail "no hurl"
tmux_send Down Enter                                      # area 4, below area 2
tmux_wait_for "Move to the position you want your hurled files and press <AltH> again" || fail "no place to put it"
tmux_poll 10 test -f "$drive/TEMP/HURLTMP.KLM" || fail "no HURLTMP.KLM"
tmux_send Down M-h F2                                     # under DEMOTOOL.ARJ
archiver="$files/ARCHIVER/FILES.BBS"
tmux_poll 10 sh -c '[ "$(od -An -tx1 < "$0")" = "$1" ]' "$archiver" \
  "$(crlf "DEMOTOOL.ARJ Demo tool packed with ARJ" "NEWTOOL.LZH  [00] Description Missing")" ||
  { fail "the hurled line is not placed in ARCHIVER's FILES.BBS:"; cat -A "$archiver" >&2; }
cmp -s "$work/NEWTOOL.LZH" "$files/ARCHIVER/NEWTOOL.LZH" || fail "NEWTOOL.LZH did not arrive whole"
[ ! -e "$files/UTILS/NEWTOOL.LZH" ] || fail "NEWTOOL.LZH is still in UTILS"
grep -qF "NEWTOOL.LZH" "$utils" && fail "UTILS' FILES.BBS still lists NEWTOOL.LZH"
[ ! -e "$drive/TEMP/HURLTMP.KLM" ] || fail "HURLTMP.KLM was left after placing"

tmux_send M-x
status=$(tmux_wait_exit 10) || { fail "kalmo did not end"; status=x; }
[ "$status" = 0 ] || fail "kalmo ended with $status"
tmux_terminal_restored || fail "the terminal was not restored"
tmux_stop

# --- 3. the cron run ------------------------------------------------------------------------
lists="$drive/LISTS"
(cd / && env -i PATH=/usr/bin:/bin KALMO_HOME="$home" KALMO_DRIVE_E="$drive" setsid "$kalmo" F N C \
   < /dev/null > "$work/cron.out" 2>&1); code=$?
[ "$code" = 0 ] || fail "kalmo F N C ended with $code: $(cat "$work/cron.out")"
for list in ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT; do
  [ -f "$lists/$list" ] || { fail "no $list"; continue; }
  for text in "ProBoard BBS Software" "General ProBoard Utilities" "Archivers / Compression Utilit" \
              "Read this first and then this" "NEWTOOL.LZH"; do
    grep -qaF "$text" "$lists/$list" || fail "$list does not hold \"$text\""
  done
  grep -qaF "Echomail Processors" "$lists/$list" && fail "$list holds an area that is not marked"
done
grep -qaF " Kalmo demo tool 1.0 (ZIP archive)" "$lists/ALLFILES.TXT" || fail "the total list lacks the imported lines"
log="$lists/KALMO.LOG"
for entry in "Creating Total filelist : E:\\LISTS\\ALLFILES.TXT" "Total List 5 Files" "News List 5 Files" \
             "Condensed List 5 Files" "End, Kalmo 1.96"; do
  grep -qF "$entry" "$log" 2> /dev/null || fail "the log lacks \"$entry\""
done
grep -q "Error" "$log" && fail "the log has errors: $(grep Error "$log")"
[ -z "$(ls -A "$lists" | grep -F '.kalmo-')" ] || fail "the run left work files in LISTS"

e2e_end "a sysop's day"
