#!/bin/sh
# Writes the archives the archive reader tests read, made by the real archivers of the system
# (zip, arj, jlha, arc) and, for the formats no tool here creates, by archive_fixtures.py.
# Every member is dated 3 February 2001 04:05:06 (DOS stamp 2A4320A3 hex). Needs zip, arj,
# jlha, arc, 7zz (7zip), tar with gzip, xz, bzip2 and zstd, and python3.
# Usage: make_archive_fixtures.sh OUTDIR
set -eu
out=$1
fixtures="$(cd "$(dirname "$0")/../support" && pwd)/archive_fixtures.py"
export TZ=UTC
rm -rf "$out"
mkdir -p "$out/src/sub" "$out/many"
cd "$out"

printf 'hello alpha\r\n' > src/a.txt
printf 'bravo bravo bravo bravo bravo\r\n' > src/b.txt
printf 'charlie in sub\r\n' > src/sub/c.txt
touch -d '2001-02-03 04:05:06' src/a.txt src/b.txt src/sub/c.txt src/sub

# The real archivers. -X: no extra fields, -D: no directory entries; arj -2d: DOS time stamps.
(cd src && zip -q -X -D ../t.zip a.txt b.txt sub/c.txt)
(cd src && zip -q -r ../extra.zip a.txt sub)                # extra fields and a "sub/" entry
(cd src && arj a -2d -y ../t.arj a.txt b.txt sub/c.txt > /dev/null)
(cd src && for level in 0 1 2; do jlha "a$level" "../t-h$level.lzh" a.txt b.txt sub/c.txt > /dev/null; done)
(cd src && arc a ../t.arc a.txt b.txt sub/c.txt > /dev/null)

# ZIPs of today's tools: written to a pipe (flag bit 3, the sizes after the data), ZIP64 (-fz),
# a streamed one behind a program stub, and one cut before its central directory.
(cd src && zip -q - a.txt b.txt sub/c.txt | cat > ../streamed.zip)
(cd src && zip -q -X -fz ../zip64.zip a.txt b.txt sub/c.txt)
head -c 15000 /dev/zero | cat - streamed.zip > sfx-streamed.exe
head -c 120 streamed.zip > cut-streamed.zip

# The formats kalmo reads through libarchive: 7z (7zip), tar with every compression, and a
# stored RAR 4 (written by the fixture script).
(cd src && 7zz a -bd -bso0 ../t.7z a.txt b.txt sub/c.txt)
(cd src && tar -czf ../t.tgz a.txt b.txt sub/c.txt)
(cd src && tar -cJf ../t.txz a.txt b.txt sub)
(cd src && tar -cjf ../t.tbz a.txt b.txt sub/c.txt)
(cd src && tar --zstd -cf ../t.tzs a.txt b.txt sub/c.txt)
python3 "$fixtures" rar4 fix-rar4
(cd src && 7zz a -bd -bso0 -pSECRET ../crypt.7z a.txt b.txt)
(cd src && 7zz a -bd -bso0 -pSECRET -mhe=on ../crypt-headers.7z a.txt b.txt)
python3 "$(dirname "$fixtures")/hostile_archives.py" .

# FILE_ID.DIZ as Linux tools store it: in lower case.
mkdir -p lower
printf 'A lower-case description\r\nin two lines\r\n' > lower/file_id.diz
printf 'read me\r\n' > lower/READ.ME
touch -d '2001-02-03 04:05:06' lower/*
(cd lower && zip -q -X ../lowerdiz.zip READ.ME file_id.diz)
(cd lower && arj a -2d -y ../lowerdiz.arj READ.ME file_id.diz > /dev/null)

# The formats and header orders no tool here writes.
for kind in zoo hyp sqz arcdirs pak lzh1 lzh2; do
  python3 "$fixtures" "$kind" "fix-$kind"
done
python3 "$fixtures" zoo fix-longzoo "LongFileName_Number1.txt=x" "deep/er/dir/short.txt=y"
# A level-2 header longer than 255 bytes (a directory of 240 characters).
python3 "$fixtures" lzh2 fix-longlzh2 "$(printf '%0240d' 0 | tr 0 d)/x.txt=x" "b.txt=y"

# Members an unpacker must not write outside its target: a name that climbs out of it and one
# that holds shell syntax; and a program member for the hex viewer.
python3 - hostile.zip <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr(zipfile.ZipInfo("../../EVIL.TXT", (2001, 2, 3, 4, 5, 6)), "evil\r\n")
    z.writestr(zipfile.ZipInfo("$(touch PWNED);x.TXT", (2001, 2, 3, 4, 5, 6)), "shell\r\n")
    z.writestr(zipfile.ZipInfo("PROG.EXE", (2001, 2, 3, 4, 5, 6)), b"MZ" + b"\x90" * 30)
    z.writestr(zipfile.ZipInfo("IMPORT.KLM", (2001, 2, 3, 4, 5, 6)), "a line from the archive\r\n")
PY
python3 "$fixtures" lzh1 hostile.lzh "../EVIL.TXT=evil" '$(touch PWNED);x.TXT=shell'

# Self-extracting look-alikes: a program stub of zeros before the archive.
head -c 15000 /dev/zero | cat - t.zip > sfx15000.exe
head -c 33000 /dev/zero | cat - t.zip > sfx33000.exe

# 301 members, and a text file that merely holds "-lz".
i=1
while [ $i -le 301 ]; do printf 'member %d\r\n' $i > "many/M$i.TXT"; i=$((i + 1)); done
touch -d '2001-02-03 04:05:06' many/*
(cd many && zip -q -X ../many.zip M*.TXT)
printf 'Options such as -lz are described below.\r\n' > dashlz.txt
touch stamp
