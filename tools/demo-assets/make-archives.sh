#!/bin/sh
# Remakes the demo board's archives of every format from three short texts and a screen:
# FILE_ID.DIZ (three lines naming the format), READ.ME, HISTORY.TXT and LOGO.ANS (an ANSI
# screen that kalmo's own viewer shows when it is picked in the archive viewer), dated
# 12 March 1994 10:20:30. ZIP, ARJ,
# LZH, ARC, the streamed ZIP (zip writing to a pipe), 7z and tar.gz come from the system's
# archivers; ZOO, HYP, SQZ, the PAK look-alike, the stored RAR 4 and the LZH
# in the header order of the old DOS archivers from tests/support/archive_fixtures.py (dated
# 3 February 2001). The results are kept in the repository, so that making a board needs no
# archiver. Usage: tools/demo-assets/make-archives.sh (needs zip, arj, jlha, arc, 7zz, tar, python3).
set -eu
assets=$(cd "$(dirname "$0")" && pwd)
fixtures="$assets/../../tests/support/archive_fixtures.py"
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

readme='UNPACK.EXE stand-in: a tiny demo program description.\r\nRun it with /? for help.\r\n'
history='Version history\r\n1.0  first release\r\n1.1  faster\r\n'
logo='\033[0m\033[2J\033[1;1H\033[1;37;44m  Kalmo demo tool 1.0  \033[0m\r\n\033[1;33ma screen from inside the archive\033[0m\r\n'
diz() { printf 'Kalmo demo tool 1.0 (%s archive)\r\nkalmo lists it without an archiver\r\nand shows its members on Return\r\n' "$1"; }

# The texts of one format in $work/$1.
texts() {
  mkdir -p "$work/$1"
  diz "$1" > "$work/$1/FILE_ID.DIZ"
  printf "$readme" > "$work/$1/READ.ME"
  printf "$history" > "$work/$1/HISTORY.TXT"
  printf "$logo" > "$work/$1/LOGO.ANS"
  touch -d '1994-03-12 10:20:30' "$work/$1"/*
}

texts ZIP && (cd "$work/ZIP" && rm -f "$assets/DEMOUTIL.ZIP" && zip -q -X "$assets/DEMOUTIL.ZIP" FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS)
texts ARJ && (cd "$work/ARJ" && rm -f "$assets/DEMOTOOL.ARJ" && arj a -2d -y "$assets/DEMOTOOL.ARJ" FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS > /dev/null)
texts LZH && (cd "$work/LZH" && rm -f "$assets/DEMOTOOL.LZH" && jlha a2 "$assets/DEMOTOOL.LZH" FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS > /dev/null)
texts ARC && (cd "$work/ARC" && rm -f "$assets/DEMOTOOL.ARC" && arc a "$assets/DEMOTOOL.ARC" FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS > /dev/null)
texts 'streamed ZIP' && (cd "$work/streamed ZIP" && zip -q -X - FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS | cat > "$assets/STREAMED.ZIP")
texts 7z && (cd "$work/7z" && rm -f "$assets/DEMOTOOL.7Z" && 7zz a -bd -bso0 "$assets/DEMOTOOL.7Z" FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS)
texts tar.gz && (cd "$work/tar.gz" && tar -cf - --owner=0 --group=0 FILE_ID.DIZ READ.ME HISTORY.TXT LOGO.ANS | gzip -n -9 > "$assets/DEMOTOOL.TGZ")

# The fixture script ends every text with CR LF itself.
member() { printf '%s=%s' "$1" "$(printf "$2" | sed '$ s/\r$//')"; }
for kind in zoo hyp sqz pak rar4; do
  upper=$(printf '%s' "${kind%4}" | tr 'a-z' 'A-Z')
  python3 "$fixtures" "$kind" "$assets/DEMOTOOL.$upper" \
    "$(member FILE_ID.DIZ "$(diz "$upper")")" "$(member READ.ME "$readme")" "$(member DOCS/HISTORY.TXT "$history")" "$(member LOGO.ANS "$logo")"
done
python3 "$fixtures" lzh1 "$assets/OLDDOS.LZH" \
  "$(member FILE_ID.DIZ "$(diz 'DOS LZH')")" "$(member DOCS/READ.ME "$readme")" "$(member DOCS/HISTORY.TXT "$history")"
