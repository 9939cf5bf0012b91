#!/usr/bin/env python3
"""Tiny archive fixtures for formats no Debian tool can create (or not in the
header order old DOS archivers used).  All members are stored uncompressed.

usage: archive_fixtures.py KIND OUT [PATH=TEXT ...]
  KIND: zoo | hyp | sqz | arcdirs | pak | lzh1 | lzh2 | rar4
  PATH may contain '/' for directories; TEXT gets CR LF appended.
  Without PATH=TEXT arguments: a.txt, b.txt, sub/c.txt.
Every member is stamped 2001-02-03 04:05:06 (DOS time 0x20A3, date 0x2A43,
so the Stamp is 0x2A4320A3).

Checked on Debian: zoo output lists and tests clean with `lsar -t` (unar);
lzh1/lzh2 test clean with `lha -t` (lhasa); arcdirs lists with lsar (methods
30/31 understood) and nomarch; hyp and sqz follow the published format
descriptions (no tool here reads them); rar4 (stored RAR 4, written from the
published RAR 4 block layout, as by a DOS RAR 2.x) lists and unpacks with
`lsar`/`unar` and with libarchive (`bsdtar -tvf`).
"""
import calendar
import struct
import sys
import zlib

DATE, TIME = 0x2A43, 0x20A3
UNIX = calendar.timegm((2001, 2, 3, 4, 5, 6, 0, 0, 0))


def crc16(b):
    """CRC-16/ARC, used by ARC, ZOO and LZH."""
    c = 0
    for x in b:
        c ^= x
        for _ in range(8):
            c = (c >> 1) ^ 0xA001 if c & 1 else c >> 1
    return c


def zoo(files):
    start = 42
    out = bytearray(b"ZOO 2.10 Archive.\x1a".ljust(20, b"\0"))
    out += struct.pack("<IIiBBBIHB", 0xFDC4A7DC, start, -start, 2, 0, 1, 0, 0, 0)
    for name, data in files:
        d, _, base = name.rpartition("/")
        short = base.upper()[:12].encode()
        # long name (with its NUL, as zoo writes it) when the name is not a plain DOS name
        lname = base.encode() + b"\0" if len(base) > 12 or base != base.upper() else b""
        dname = d.encode() + b"\0" if d else b""
        var = bytes([len(lname), len(dname)]) + lname + dname + struct.pack("<H", 0)  # + system id
        pos = len(out)
        data_off = pos + 56 + len(var)
        nxt = data_off + len(data)                      # absolute offsets, as zoo writes them
        e = struct.pack("<IBBIIHHHIIBBBBIH", 0xFDC4A7DC, 2, 0, nxt, data_off, DATE, TIME,
                        crc16(data), len(data), len(data), 2, 0, 0, 0, 0, 0)
        e += short.ljust(13, b"\0") + struct.pack("<HBH", len(var), 0x7F, 0) + var
        out += e + data
    out += struct.pack("<IBBII", 0xFDC4A7DC, 2, 0, 0, 0).ljust(56, b"\0")  # end: next = 0
    return bytes(out)


def hyp(files):
    out = bytearray()
    for name, data in files:
        n = name.replace("/", "\\").upper().encode()
        out += b"\x1aST" + bytes([0x26])                # marker, "ST" stored, version (BCD)
        out += struct.pack("<IIHHIB", len(data), len(data), TIME, DATE, zlib.crc32(data), 0x20)
        out += bytes([len(n)]) + n + data
    return bytes(out)                                    # the walk ends at end of file


def sqz(files, comment=b"hi"):
    out = bytearray(b"HLSQZ1\x00\x00")                  # id, version '1', OS 0 = DOS, flags
    # comment block, type 1: uncompressed size, compressed size, flags, CRC-32, data
    out += b"\x01" + struct.pack("<HHBI", len(comment), len(comment), 0, zlib.crc32(comment)) + comment
    for name, data in files:
        n = name.replace("/", "\\").upper().encode()
        body = struct.pack("<BIIHHBI", 0, len(data), len(data), TIME, DATE, 0x20, zlib.crc32(data)) + n
        t = len(body)                                    # = 18 + name length
        out += bytes([t, sum(body) & 0xFF]) + body + data
    return bytes(out + b"\x00")                          # type 0 = end of archive


def _arc_rec(method, name, data=b""):
    return (b"\x1a" + bytes([method]) + name.encode()[:12].ljust(13, b"\0")
            + struct.pack("<IHHHI", len(data), DATE, TIME, crc16(data), len(data)) + data)


def arcdirs(files):
    """ARC/PAK stream with directory records: method 30 opens a directory
    (29-byte header, no data), 1A 1F closes it; members stored (method 2)."""
    out, cur = bytearray(), []
    for name, data in sorted(files, key=lambda f: f[0].split("/")[:-1]):
        parts = name.split("/")
        dirs, base = parts[:-1], parts[-1]
        while cur and cur != dirs[:len(cur)]:
            out += b"\x1a\x1f"
            cur.pop()
        while len(cur) < len(dirs):
            cur.append(dirs[len(cur)])
            out += _arc_rec(30, cur[-1].upper())
        out += _arc_rec(2, base.upper(), data)
    while cur:
        out += b"\x1a\x1f"
        cur.pop()
    return bytes(out + b"\x1a\x00")


def pak(files):
    """Listing-only PAK look-alike: ARC records with PAK's methods 10 (crushed)
    and 11 (distilled) in the method byte; the 'packed' data is the plain text,
    so it lists correctly but does not decompress."""
    out = bytearray()
    for i, (name, data) in enumerate(files):
        out += _arc_rec(10 + i % 2, name.rpartition("/")[2].upper(), data)
    return bytes(out + b"\x1a\x00")


def _ext_chain(exts):
    """Extended headers: each is type + data, followed by the size of the next one."""
    blob = b""
    for i, e in enumerate(exts):
        nxt = len(exts[i + 1]) + 2 if i + 1 < len(exts) else 0
        blob += e + struct.pack("<H", nxt)
    return blob, (len(exts[0]) + 2 if exts else 0)


def lzh(files, level):
    """-lh0- LZH in the extended-header order of the old DOS archivers:
    level 1: the directory header (type 2) is the FIRST extended header;
    level 2: file name header (type 1) first, directory header next, common
    header (type 0, header CRC) last.  (jlha writes the common header first.)"""
    out = bytearray()
    for name, data in files:
        d, _, base = name.rpartition("/")
        dname = (d.replace("/", "\xff") + "\xff").encode("latin-1") if d else b""
        if level == 1:
            nm = base.upper().encode()
            blob, first = _ext_chain([bytes([2]) + dname] if dname else [])
            body = (b"-lh0-" + struct.pack("<IIHH", len(data) + len(blob), len(data), TIME, DATE)
                    + bytes([0x20, 1, len(nm)]) + nm + struct.pack("<H", crc16(data)) + b"M"
                    + struct.pack("<H", first))
            out += bytes([len(body), sum(body) & 0xFF]) + body + blob + data   # header size = 25 + name
        else:
            exts = [bytes([1]) + base.encode()] + ([bytes([2]) + dname] if dname else []) + [b"\x00\x00\x00"]
            blob, first = _ext_chain(exts)
            total = 26 + len(blob)
            pad = b"\0" if total & 0xFF == 0 else b""
            total += len(pad)
            hdr = bytearray(struct.pack("<H", total) + b"-lh0-"
                            + struct.pack("<III", len(data), len(data), UNIX) + bytes([0x20, 2])
                            + struct.pack("<H", crc16(data)) + b"M" + struct.pack("<H", first) + blob + pad)
            cpos = 26 + len(blob) - 4                    # data bytes of the common header
            hdr[cpos:cpos + 2] = struct.pack("<H", crc16(bytes(hdr)))
            out += hdr + data
    return bytes(out + b"\0")


def _rar_block(head_type, flags, body, add=b""):
    """One RAR 4 block: CRC-16 (the low half of the CRC-32 of what follows it), type,
    flags, header size, the rest of the header; then the added data."""
    rest = struct.pack("<BHH", head_type, flags, 7 + len(body)) + body
    return struct.pack("<H", zlib.crc32(rest) & 0xFFFF) + rest + add


def rar4(files):
    out = bytearray(b"Rar!\x1a\x07\x00")                       # marker block
    out += _rar_block(0x73, 0, struct.pack("<HI", 0, 0))          # archive header
    for name, data in files:
        fname = name.replace("/", "\\").encode()
        # pack size, unpacked size, host OS 0 (MS-DOS), file CRC-32, DOS time and date,
        # version 2.0 needed, method 0x30 (stored), name size, attributes (archive)
        body = struct.pack("<IIBIHHBBHI", len(data), len(data), 0, zlib.crc32(data), TIME, DATE,
                           20, 0x30, len(fname), 0x20) + fname
        out += _rar_block(0x74, 0x8000, body, data)              # 0x8000: data follows
    out += _rar_block(0x7B, 0x4000, b"")                          # end of archive
    return bytes(out)


KINDS = {"rar4": rar4, "zoo": zoo, "hyp": hyp, "sqz": sqz, "arcdirs": arcdirs, "pak": pak,
         "lzh1": lambda f: lzh(f, 1), "lzh2": lambda f: lzh(f, 2)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in KINDS:
        sys.exit(__doc__)
    members = [(a.split("=", 1)[0], a.split("=", 1)[1].encode() + b"\r\n") for a in sys.argv[3:]]
    if not members:
        members = [("a.txt", b"hello alpha\r\n"), ("b.txt", b"bravo bravo\r\n"), ("sub/c.txt", b"charlie in sub\r\n")]
    with open(sys.argv[2], "wb") as f:
        f.write(KINDS[sys.argv[1]](members))
