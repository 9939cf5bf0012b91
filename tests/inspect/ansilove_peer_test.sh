#!/usr/bin/env bash
# Peer check of the terminal emulator against ansilove, an independent renderer of ANSI art.
# Each ANSI file is rendered twice with the same font: once by ansilove from the file itself,
# once by ansilove from the cells our emulator drew (ansi_dump --bin: a character/attribute
# dump, 160 bytes a row). The two pictures must agree pixel for pixel (ImageMagick compare,
# metric AE = number of differing pixels), and our window must hold nothing below the rows
# ansilove drew.
#
# The files: big lettering made by toilet (colour filters, half-block characters) and figlet
# (plain text, its LF line ends made CR LF as on a board), and hand-made screens with cursor
# moves, saved and restored positions, clears, colours, bold and blink (tests/inspect/data/peer).
# The check keeps to what both renderers define alike; where the two differ (ansilove has no
# 25-row window, does not erase with ESC [ K, takes a zero count as one, ignores a lone CR)
# the emulator's own rules hold and are tested cell by cell elsewhere.
#
# Usage: ansilove_peer_test.sh ANSI_DUMP SOURCE_DIR. Exit 77 (skipped) when a tool is missing.
set -u
dump=$1
source_dir=$2
for tool in ansilove toilet figlet compare identify; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed (scripts/install-deps)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-peer.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

toilet -E ansi -w 80 -f mono9 --gay "Kalmo" > "$work/TOILET1.ANS"
toilet -E ansi -w 80 -f smblock --metal "files.bbs" > "$work/TOILET2.ANS"
figlet -w 80 -f slant "BBS lists" | sed 's/$/\r/' > "$work/FIGLET1.ANS"
figlet -w 80 -f banner "Hi" | sed 's/$/\r/' > "$work/FIGLET2.ANS"
cp "$source_dir"/tests/inspect/data/peer/*.ANS "$work/"

# Rows 1..n of a 25-row dump are compared; the rest must be blanks in attribute 7.
blank_rows() {
  local count=$(( $1 * 80 )) i
  for (( i = 0; i < count; i++ )); do printf ' \007'; done
}

checked=0
for ans in "$work"/*.ANS; do
  name=$(basename "$ans")
  ansilove -o "$ans.png" "$ans" > /dev/null || { fail "ansilove cannot render $name"; continue; }
  rows=$(( $(identify -format '%h' "$ans.png") / 16 ))
  if (( rows < 1 || rows > 25 )); then fail "$name: ansilove drew $rows rows"; continue; fi
  "$dump" --bin "$ans.all" "$ans" || { fail "ansi_dump failed on $name"; continue; }
  head -c $(( rows * 160 )) "$ans.all" > "$ans.bin"
  if (( rows < 25 )) && ! cmp -s <(tail -c +$(( rows * 160 + 1 )) "$ans.all") <(blank_rows $(( 25 - rows ))); then
    fail "$name: the emulator drew below row $rows"
  fi
  ansilove -t bin -c 80 -o "$ans.bin.png" "$ans.bin" > /dev/null || { fail "ansilove cannot render the dump of $name"; continue; }
  differing=$(compare -metric AE "$ans.png" "$ans.bin.png" null: 2>&1)
  [ "$differing" = 0 ] || fail "$name: $differing pixels differ"
  checked=$((checked + 1))
done
[ "$checked" -ge 6 ] || fail "only $checked files were checked"

# The comparison sees a difference of one attribute.
probe="$work/MOVES.ANS"
printf '\x4f' | dd of="$probe.bin" bs=1 seek=1 conv=notrunc status=none
ansilove -t bin -c 80 -o "$probe.probe.png" "$probe.bin" > /dev/null
[ "$(compare -metric AE "$probe.png" "$probe.probe.png" null: 2>&1)" != 0 ] ||
  fail "a changed attribute went unnoticed"

[ "$failures" = 0 ] || exit 1
echo "peer check: $checked files agree with ansilove"
