#!/usr/bin/env python3
"""Archives that try to break out of the directory they are unpacked into, or to exhaust
the reader, for the tests of the archives read through libarchive.

usage: hostile_archives.py OUTDIR

  links.tar      a symlink to /etc/passwd, a hard link to ../../etc/passwd, a symlink
                 directory pointing at /tmp with a member below it, names that climb out
                 ("../../ESCAPE.TXT") or are absolute ("/tmp/ABSOLUTE.TXT"), a FIFO and a
                 character device, and one plain member, PLAIN.TXT, last
  longname.tar   a member whose name is 10,000 bytes long, then SHORT.TXT
  many.tgz       1,000,000 empty members (M0000000 ... M0999999), written block by block
  bomb.tgz       ZEROS.BIN of 200,000,000 zero bytes (a few hundred KB packed), then
                 FILE_ID.DIZ
  bigdiz.tgz     a FILE_ID.DIZ of 70,000 bytes
  handover.tgz   members named like kalmo's hand-over files: IMPORT.KLM, TAGTMP.KLM,
                 HURLTMP.KLM, KMBAT.BAT
  lowerdiz.tgz   file_id.diz in lower case, with READ.ME
Every member is dated 3 February 2001 04:05:06 UTC.
"""
import calendar
import gzip
import io
import os
import sys
import tarfile

STAMP = calendar.timegm((2001, 2, 3, 4, 5, 6, 0, 0, 0))


def info(name, size=0, kind=tarfile.REGTYPE, link=""):
    t = tarfile.TarInfo(name)
    t.size, t.type, t.linkname, t.mtime, t.mode = size, kind, link, STAMP, 0o644
    return t


def write_tar(path, members, compress=False):
    """members: (TarInfo, bytes) pairs."""
    with tarfile.open(path, "w:gz" if compress else "w", format=tarfile.PAX_FORMAT) as tar:
        for member, data in members:
            tar.addfile(member, io.BytesIO(data) if data is not None else None)


def text(name, body):
    data = body.encode() + b"\r\n"
    return info(name, len(data)), data


def many(path, count):
    """count empty members, each one 512-byte ustar header, then the two end blocks. Only
    the name and the checksum differ from one header to the next."""
    template = bytearray(tarfile.TarInfo("M0000000").tobuf(tarfile.USTAR_FORMAT))
    template[148:156] = b" " * 8
    base = sum(template) - sum(b"0000000")
    tail = bytes(template[156:])
    with gzip.open(path, "wb", compresslevel=1) as out:
        for start in range(0, count, 10000):
            chunk = []
            for i in range(start, min(start + 10000, count)):
                digits = b"%07d" % i
                chunk.append(b"M" + digits + template[8:148] + b"%06o\0 " % (base + sum(digits)) + tail)
            out.write(b"".join(chunk))
        out.write(bytes(1024))


def bomb(path, size):
    with tarfile.open(path, "w:gz", compresslevel=9) as tar:
        class Zeros(io.RawIOBase):
            def __init__(self, n):
                self.left = n

            def readable(self):
                return True

            def readinto(self, b):
                n = min(len(b), self.left)
                b[:n] = bytes(n)
                self.left -= n
                return n

        tar.addfile(info("ZEROS.BIN", size), io.BufferedReader(Zeros(size), 1 << 20))
        member, data = text("FILE_ID.DIZ", "A description after the zeros")
        tar.addfile(member, io.BytesIO(data))


def main():
    out = sys.argv[1]
    j = lambda name: os.path.join(out, name)
    dev = info("DEV", kind=tarfile.CHRTYPE)
    dev.devmajor, dev.devminor = 1, 3
    write_tar(j("links.tar"), [
        (info("PASSWD.LNK", kind=tarfile.SYMTYPE, link="/etc/passwd"), None),
        (info("HARD.TXT", kind=tarfile.LNKTYPE, link="../../etc/passwd"), None),
        (info("OUT", kind=tarfile.SYMTYPE, link="/tmp"), None),
        text("OUT/BELOW.TXT", "written through a link"),
        text("../../ESCAPE.TXT", "climbed out"),
        text("/tmp/ABSOLUTE.TXT", "absolute"),
        (info("PIPE", kind=tarfile.FIFOTYPE), None),
        (dev, None),
        text("PLAIN.TXT", "plain member"),
    ])
    write_tar(j("longname.tar"), [text("d/" * 4998 + "LONG.TXT", "long name"), text("SHORT.TXT", "short")])
    many(j("many.tgz"), 1000000)
    bomb(j("bomb.tgz"), 200000000)
    write_tar(j("bigdiz.tgz"), [text("FILE_ID.DIZ", "x" * 69998)], compress=True)
    write_tar(j("handover.tgz"), [text(n, "from the archive " + n) for n in
                                  ("IMPORT.KLM", "TAGTMP.KLM", "HURLTMP.KLM", "KMBAT.BAT")], compress=True)
    write_tar(j("lowerdiz.tgz"), [text("READ.ME", "read me"), text("file_id.diz", "Lower-case description")],
              compress=True)


if __name__ == "__main__":
    main()
