#!/bin/sh
# The unpacker adapter with the real archivers: each archive format in the argument orders of
# the viewer's extraction and of the FILE_ID.DIZ import, members in subdirectories, names that
# are patterns to the archivers, lower-cased names, refused names and missing members.
# Usage: unpack_adapter_test.sh KALMO-UNPACK FIXTURE-DIR (the archive fixtures of the tests).
set -u
unpack=$(realpath "$1")
fix=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/kalmo-unpack.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect NAME CONTENT-PREFIX ARGS...: the adapter run in $work/T with ARGS writes T/NAME.
expect() {
  name=$1 content=$2
  shift 2
  rm -rf "$work/T" && mkdir "$work/T"
  (cd "$work/T" && "$unpack" "$@") > "$work/out" 2>&1 || { fail "$* ended with $?: $(cat "$work/out")"; return; }
  [ -f "$work/T/$name" ] || { fail "$* did not write $name"; return; }
  case $(cat "$work/T/$name") in
    "$content"*) ;;
    *) fail "$* wrote '$(cat "$work/T/$name")' into $name" ;;
  esac
  [ "$(ls -A "$work/T")" = "$name" ] || fail "$* left more than $name: $(ls -A "$work/T")"
}

# refuse ARGS...: the adapter ends with a status other than 0, says why on standard error (what
# kalmo shows when a member did not come out) and writes nothing. The target holds a
# nothere.txt from before: it never counts as extracted, and asking for it removes it.
refuse() {
  rm -rf "$work/T" && mkdir "$work/T" && echo old > "$work/T/nothere.txt"
  if (cd "$work/T" && "$unpack" "$@") > /dev/null 2> "$work/err"; then fail "$* succeeded"; fi
  case $(cat "$work/err") in
    "kalmo-unpack: "?*) ;;
    *) fail "$* did not say why: '$(cat "$work/err")'" ;;
  esac
  eval "member=\${$#}"
  case $member in
    *nothere.txt) [ -z "$(ls -A "$work/T")" ] || fail "$* left $(ls -A "$work/T")" ;;
    *) [ "$(ls -A "$work/T")" = nothere.txt ] || fail "$* changed the target: $(ls -A "$work/T")" ;;
  esac
}

T="$work/T/"
expect c.txt "charlie in sub" zip "$fix/t.zip" "$T" c.txt
expect a.txt "hello alpha" zip "$fix/t.zip" "$work/T" a.txt
expect c.txt "charlie in sub" lzh e "$fix/t-h1.lzh" "$T" c.txt
expect b.txt "bravo" lzh e "$fix/t-h0.lzh" "$T" b.txt
expect C.TXT "charlie in sub" lzh e "$fix/fix-lzh1" "$T" C.TXT    # stored in capitals
expect b.txt "bravo" arc e "$fix/t.arc" "${T}b.txt"                # the viewer's order
expect b.txt "bravo" arc "$fix/t.arc" "$T" b.txt                   # the import's order
expect C.TXT "charlie in sub" arc e "$fix/fix-arcdirs" "${T}C.TXT" # directory records
expect c.txt "charlie in sub" zoo x "$fix/fix-zoo" c.txt
expect short.txt "y" zoo x "$fix/fix-longzoo" short.txt

# Names that are patterns to unzip and unar match only themselves.
mkdir -p "$work/src"
printf 'square\r\n' > "$work/src/[x].txt"
printf 'other\r\n' > "$work/src/x.txt"
printf 'star\r\n' > "$work/src/a*b.txt"
printf 'plain\r\n' > "$work/src/ab.txt"
(cd "$work/src" && zip -q ../w.zip '[x].txt' x.txt 'a*b.txt' ab.txt && arc a ../w.arc x.txt '[x].txt' > /dev/null)
expect '[x].txt' "square" zip "$work/w.zip" "$T" '[x].txt'
expect 'a*b.txt' "star" zip "$work/w.zip" "$T" 'a*b.txt'
expect '[x].txt' "square" arc "$work/w.arc" "$T" '[x].txt'

refuse zip "$fix/t.zip" "$T" nothere.txt
refuse zip "$fix/t.zip" "$T" ..
refuse zip "$fix/t.zip" "$T" sub/c.txt
refuse lzh e "$fix/t-h0.lzh" "$T" nothere.txt
refuse arc e "$fix/t.arc" "${T}nothere.txt"
refuse zoo x "$fix/fix-zoo" nothere.txt
refuse arc "$fix/fix-pak" "$T" A.TXT                               # lists, but does not unpack
refuse hyp -x "$fix/fix-hyp" "$T" A.TXT
refuse sqz e "$fix/fix-sqz" "$T" A.TXT
refuse rar x "$fix/t.zip" "$T" a.txt

[ "$failures" = 0 ] || exit 1
echo "unpack adapter: all checks passed"
