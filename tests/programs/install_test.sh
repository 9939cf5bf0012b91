#!/usr/bin/env bash
# cmake --install into a scratch prefix, then the installed programs at work from there: the
# files in their places, the manual pages readable without roff warnings, the sample settings
# file driving an unattended list run of the installed kalmo, the settings of the installed
# programs in ~/.config/kalmo of a scratch home (kalset saving there, kalmo finding them), the
# MIT licence in the copyright file, the installed kalmo showing its
# help from share/kalmo/ (the board holds no help file, the build directory is not on PATH),
# and the unpacker adapter found on the PATH of the installed programs and unpacking a member.
# Usage: install_test.sh BUILD_DIR CMAKE MAKE_BOARD WITH_KALSET(0|1).
# Exit 77 (skipped) without tmux, man or zip.
set -u
build=$1
cmake=$2
make_board=$3
with_kalset=$4
. "$(dirname "$0")/../e2e/tmux_lib.sh"
e2e_begin install man zip

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" ||
  { cat "$work/install.log"; echo "cmake --install failed"; exit 1; }

programs="kalmo"
[ "$with_kalset" = 1 ] && programs="kalmo kalset"
for program in $programs kalmo-unpack; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
done
for file in KALMO.TXT KALMO.HLP KALSET.HLP KALMO.CTL; do
  [ -s "$prefix/share/kalmo/$file" ] || fail "share/kalmo/$file is not installed"
done
for file in README.md copyright changelog.Debian.gz; do
  [ -s "$prefix/share/doc/kalmo/$file" ] || fail "share/doc/kalmo/$file is not installed"
done
for program in $programs kalmo-unpack; do
  page="$prefix/share/man/man1/$program.1.gz"
  [ -s "$page" ] || { fail "the manual page $program(1) is not installed"; continue; }
  MANWIDTH=80 man --warnings -l "$page" > "$work/$program.txt" 2> "$work/$program.warnings" ||
    fail "man could not show $program(1)"
  [ -s "$work/$program.warnings" ] && fail "roff warnings in $program(1): $(cat "$work/$program.warnings")"
  sections='NAME SYNOPSIS ENVIRONMENT FILES EXIT'
  [ "$program" = kalmo-unpack ] && sections='NAME SYNOPSIS EXIT'
  for section in $sections; do
    grep -q "^$section" "$work/$program.txt" || fail "$program(1) has no $section section"
  done
done

# The installed programs, as a sysop has them: PATH with the prefix's bin/ and the system.
export PATH="$prefix/bin:/usr/bin:/bin"
[ "$(command -v kalmo)" = "$prefix/bin/kalmo" ] || fail "PATH does not find the installed kalmo"
kalmo '?' < /dev/null > "$work/usage" 2>&1 || fail "kalmo ? ended with $?"
grep -q "/S:<FileName>   - Use <FileName> as setupfile." "$work/usage" || fail "kalmo ? printed: $(cat "$work/usage")"

# The package's copyright file carries the MIT licence of LICENSE.
copyright="$prefix/share/doc/kalmo/copyright"
grep -q "^License: Expat" "$copyright" && grep -q "^ Copyright (c) 2027 the kalmo developers" "$copyright" &&
  grep -q "^ Permission is hereby granted, free of charge" "$copyright" ||
  fail "the copyright file does not carry the MIT licence: $(cat "$copyright")"

# Where the settings of the installed programs live: without KALMO_HOME, in ~/.config/kalmo of
# a home in the work directory (nothing beside the programs in bin/).
export HOME="$work/home"
mkdir -p "$HOME"
unset KALMO_HOME XDG_CONFIG_HOME
settings="$HOME/.config/kalmo"
(cd "$work" && kalmo < /dev/null > "$work/nosettings" 2> "$work/nosettings.err") || fail "kalmo without settings ended with $?"
grep -q "Please run KALSET to correct the problem" "$work/nosettings" &&
  grep -qx "kalmo: $settings/KALMO.CTL does not exist: run kalset to make it, or set KALMO_HOME to the directory that holds it" \
    "$work/nosettings.err" ||
  fail "kalmo without settings printed: $(cat "$work/nosettings" "$work/nosettings.err")"
(cd "$work" && XDG_CONFIG_HOME="$work/xdg" kalmo < /dev/null > /dev/null 2> "$work/xdg.err")
grep -q "kalmo: $work/xdg/kalmo/KALMO.CTL does not exist" "$work/xdg.err" ||
  fail "kalmo with XDG_CONFIG_HOME printed: $(cat "$work/xdg.err")"
# Without HOME an installed program has no place for its settings: it says so and writes nothing.
for program in $programs; do
  out=$(cd "$work" && env -u HOME "$program" < /dev/null 2>&1 > /dev/null)
  printf '%s' "$out" | grep -q "^$program: HOME is not set, so there is no ~/.config/kalmo: set KALMO_HOME" ||
    fail "$program without HOME printed: $out"
done
if [ "$with_kalset" = 1 ]; then
  # kalset saves into ~/.config/kalmo, made by that save, and says the full path.
  tmux_start kalset || fail "tmux could not start"
  tmux_wait_for "Choose the BBS System The Kalmo is Supposed to Work with" || fail "kalset did not start"
  [ -e "$settings" ] && fail "kalset made $settings before saving"
  tmux_send s
  tmux_wait_for "Saving Setup File : $settings/Kalmo.ctl" 5 || fail "Save Setup did not show the full path"
  tmux_send Escape
  tmux_wait_for "When You're done editing the Setup" 5 || fail "Escape did not go to Exit Setup"
  tmux_send Enter
  [ "$(tmux_wait_exit 10)" = 0 ] || fail "the installed kalset did not end with 0"
  tmux_wait_for "Settings saved in $settings/Kalmo.ctl" 2 || fail "kalset did not say where it saved"
  tmux_stop
  [ "$(stat -c %s "$settings/Kalmo.ctl" 2> /dev/null)" = 3309 ] || fail "no 3309-byte $settings/Kalmo.ctl"
  [ "$(stat -c %a "$settings")" = 700 ] || fail "$settings was made with mode $(stat -c %a "$settings")"
  ls "$prefix/bin" | grep -qi '\.ctl$' && fail "a settings file was written into $prefix/bin"
  # kalmo then finds those settings: its main menu comes up.
  tmux_start kalmo || fail "tmux could not start"
  tmux_wait_for "Lets you choose an area to work on" 10 || fail "the installed kalmo did not find $settings/Kalmo.ctl"
  tmux_send Escape
  [ "$(tmux_wait_exit 10)" = 0 ] || fail "the installed kalmo did not end with 0"
  tmux_stop
fi

# A demo board without its help files, with the installed sample settings file.
board="$work/board"
e2e_make_board "$board"
rm -f "$board"/KALMO.HLP "$board"/KALMO.TXT "$board"/KALSET.HLP
cp "$prefix/share/kalmo/KALMO.CTL" "$board/KALMO.CTL"
export KALMO_HOME="$board" KALMO_DRIVE_C="$board"

(cd "$work" && kalmo F N C < /dev/null > "$work/lists.out" 2>&1)
status=$?
[ "$status" = 0 ] || fail "kalmo F N C with the sample settings ended with $status: $(cat "$work/lists.out")"
for list in ALLFILES.TXT NEWFILES.TXT CONDENSE.TXT KALMO.LOG; do
  [ -s "$board/LISTS/$list" ] || fail "kalmo F N C with the sample settings did not write LISTS/$list"
done

# kalmo-unpack on the PATH of the installed programs unpacks a member.
mkdir "$work/zip" "$work/target"
echo "unpacked by the installed adapter" > "$work/zip/README.TXT"
(cd "$work/zip" && zip -q ../test.zip README.TXT)
[ "$(command -v kalmo-unpack)" = "$prefix/bin/kalmo-unpack" ] || fail "PATH does not find the installed kalmo-unpack"
kalmo-unpack zip "$work/test.zip" "$work/target/" README.TXT > /dev/null 2>&1 ||
  fail "the installed kalmo-unpack ended with $?"
grep -q "unpacked by the installed adapter" "$work/target/README.TXT" 2> /dev/null ||
  fail "the installed kalmo-unpack did not unpack README.TXT"

# F1 in the editor: the help comes from share/kalmo/.
kalmo=kalmo   # the installed one, found on PATH
e2e_start_kalmo
e2e_open_first_area
tmux_send F1
tmux_wait_for "The keys used most" 10 || fail "F1 did not show the installed help"
tmux_send Escape
tmux_wait_for "<F1>-Help <F10>-Menu" 5 || fail "Esc did not leave the help"
tmux_send Escape
tmux_wait_for "Lets you choose an area to work on" 10 || fail "Esc did not leave the editor"
tmux_send Escape
[ "$(tmux_wait_exit 10)" = 0 ] || fail "the installed kalmo did not end with 0"

e2e_end "install test"
