// Reading a ZIP archive's central directory.
//
// End-of-central-directory record (22 bytes and the comment), little-endian:
//   0  4  signature "PK" 5 6
//   4  2  number of this disk          6  2  disk where the directory starts
//   8  2  entries on this disk        10  2  entries in all (0xFFFF: see ZIP64)
//  12  4  size of the directory       16  4  its offset (0xFFFFFFFF: see ZIP64)
//  20  2  comment length c            22  c  comment
// ZIP64 end-of-central-directory locator (20 bytes, right before that record):
//   0  4  signature "PK" 6 7           4  4  disk of the ZIP64 end record
//   8  8  offset of the ZIP64 end record                  16  4  number of disks
// ZIP64 end-of-central-directory record (56 bytes and more):
//   0  4  signature "PK" 6 6           4  8  size of the rest of the record
//  24  8  entries on this disk        32  8  entries in all
//  40  8  size of the directory       48  8  its offset
// Central file header (46 bytes, then name n, extra field x and comment c):
//   0  4  signature "PK" 1 2           8  2  flags
//  10  2  method                       12  4  time (low word) and date (high word)
//  16  4  CRC-32                       20  4  packed size     24  4  unpacked size
//  28  2  n                            30  2  x               32  2  c
//  42  4  offset of the local header
// Extra field: blocks of id (2), size (2) and data. The ZIP64 block (id 1) holds, in this
// order and only for the fields the header holds as 0xFFFFFFFF, 8-byte unpacked size, packed
// size and local header offset.
#include "archives/archive_zip_central.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kalmo {

namespace {

constexpr uint32_t kEndRecordSize = 22;
constexpr uint32_t kMaxComment = 65535;
constexpr uint32_t kLocatorSize = 20;
constexpr uint32_t kZip64EndSize = 56;
constexpr uint32_t kCentralHeaderSize = 46;
constexpr uint32_t kAll32 = 0xFFFFFFFFu;
constexpr uint16_t kZip64ExtraId = 1;

uint64_t Le64(const uint8_t* p) { return static_cast<uint64_t>(Le32(p)) | static_cast<uint64_t>(Le32(p + 4)) << 32; }

bool HasSignature(const uint8_t* p, uint8_t third, uint8_t fourth) {
  return p[0] == 'P' && p[1] == 'K' && p[2] == third && p[3] == fourth;
}

bool ReadWhole(ArchiveBytes& bytes, uint64_t at, uint8_t* buffer, uint32_t count) {
  return bytes.ReadAt(at, buffer, count) == count;
}

// The end record: the last "PK" 5 6 in the file's tail whose comment reaches no further than the
// end of the file. Its position, or false.
bool FindEndRecord(ArchiveBytes& bytes, uint64_t* at) {
  const uint64_t size = bytes.Size();
  if (size < kEndRecordSize) return false;
  const uint64_t tailStart = size > kEndRecordSize + kMaxComment ? size - kEndRecordSize - kMaxComment : 0;
  std::vector<uint8_t> tail(static_cast<size_t>(size - tailStart));
  if (!ReadWhole(bytes, tailStart, tail.data(), static_cast<uint32_t>(tail.size()))) return false;
  for (size_t i = tail.size() - kEndRecordSize + 1; i-- > 0;) {
    if (!HasSignature(&tail[i], 5, 6)) continue;
    if (i + kEndRecordSize + Le16(&tail[i + 20]) <= tail.size()) {
      *at = tailStart + i;
      return true;
    }
  }
  return false;
}

// The directory's place from a record at recordAt that gives its size and offset; the record
// follows the directory directly.
bool PlaceDirectory(uint64_t recordAt, uint64_t size, uint64_t offset, ZipCentralDirectory* found) {
  if (size > recordAt) return false;
  const uint64_t start = recordAt - size;
  if (offset > start) return false;
  *found = {start, recordAt, start - offset};
  return true;
}

// The ZIP64 values the extra field holds for the header fields that are 0xFFFFFFFF.
void TakeZip64Extra(const uint8_t* extra, size_t length, uint64_t* unpacked, uint64_t* packed, uint64_t* local,
                    bool bigUnpacked, bool bigPacked, bool bigLocal) {
  size_t at = 0;
  while (at + 4 <= length) {
    const uint16_t id = Le16(extra + at);
    const uint16_t size = Le16(extra + at + 2);
    const size_t dataAt = at + 4;
    if (dataAt + size > length) return;
    if (id == kZip64ExtraId) {
      size_t field = dataAt;
      const size_t dataEnd = dataAt + size;
      for (auto [wanted, value] : {std::pair{bigUnpacked, unpacked}, {bigPacked, packed}, {bigLocal, local}}) {
        if (!wanted) continue;
        if (field + 8 > dataEnd) return;
        *value = Le64(extra + field);
        field += 8;
      }
      return;
    }
    at = dataAt + size;
  }
}

}  // namespace

bool FindZipCentralDirectory(ArchiveBytes& bytes, ZipCentralDirectory* found) {
  uint64_t endAt = 0;
  if (!FindEndRecord(bytes, &endAt)) return false;
  uint8_t end[kEndRecordSize];
  if (!ReadWhole(bytes, endAt, end, kEndRecordSize)) return false;

  uint8_t locator[kLocatorSize];
  if (endAt >= kLocatorSize && ReadWhole(bytes, endAt - kLocatorSize, locator, kLocatorSize) &&
      HasSignature(locator, 6, 7)) {
    // The ZIP64 end record: right before the locator when it has no extensible part (as
    // nearly all have), else where the locator says (an offset a stub would have shifted).
    const uint64_t locatorAt = endAt - kLocatorSize;
    uint8_t record[kZip64EndSize];
    uint64_t recordAt = Le64(locator + 8);
    if (locatorAt >= kZip64EndSize) {
      const uint64_t beforeLocator = locatorAt - kZip64EndSize;
      if (ReadWhole(bytes, beforeLocator, record, kZip64EndSize) && HasSignature(record, 6, 6)) recordAt = beforeLocator;
    }
    if (recordAt < locatorAt && ReadWhole(bytes, recordAt, record, kZip64EndSize) && HasSignature(record, 6, 6)) {
      return PlaceDirectory(recordAt, Le64(record + 40), Le64(record + 48), found);
    }
  }
  return PlaceDirectory(endAt, Le32(end + 12), Le32(end + 16), found);
}

bool ReadZipCentralHeader(ArchiveBytes& bytes, const ZipCentralDirectory& directory, uint64_t position,
                          ArchiveEntry* entry, uint64_t* localHeader, uint64_t* next) {
  uint8_t h[kCentralHeaderSize];
  if (position + kCentralHeaderSize > directory.end || !ReadWhole(bytes, position, h, kCentralHeaderSize) ||
      !HasSignature(h, 1, 2)) {
    return false;
  }
  const uint16_t nameLength = Le16(h + 28);
  const uint16_t extraLength = Le16(h + 30);
  const uint16_t commentLength = Le16(h + 32);
  const uint64_t after = position + kCentralHeaderSize + nameLength + extraLength + commentLength;
  if (after > directory.end) return false;
  std::vector<uint8_t> variable(static_cast<size_t>(nameLength) + extraLength);
  if (!ReadWhole(bytes, position + kCentralHeaderSize, variable.data(), static_cast<uint32_t>(variable.size()))) {
    return false;
  }

  uint64_t packed = Le32(h + 20);
  uint64_t unpacked = Le32(h + 24);
  uint64_t local = Le32(h + 42);
  TakeZip64Extra(variable.data() + nameLength, extraLength, &unpacked, &packed, &local, unpacked == kAll32,
                 packed == kAll32, local == kAll32);
  constexpr uint64_t kSizeLimit = uint64_t{1} << 63;
  if (packed >= kSizeLimit || unpacked >= kSizeLimit || local >= kSizeLimit - directory.shift) return false;

  SetEntryName(entry, std::string(reinterpret_cast<const char*>(variable.data()), nameLength));
  entry->Stamp = Le32(h + 12);
  entry->PackedSize = static_cast<int64_t>(packed);
  entry->UnpackedSize = static_cast<int64_t>(unpacked);
  entry->NotAFile = false;
  *localHeader = local + directory.shift;
  *next = after;
  return true;
}

}  // namespace kalmo
