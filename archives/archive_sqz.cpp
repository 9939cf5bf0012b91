// SQZ: after the 8-byte archive header ("HLSQZ" and three more bytes) a stream of blocks, each
// starting with its type byte t:
//   0        end of archive
//   1        comment: 10 + the 16-bit value at 3 bytes long
//   2        6 bytes
//   3..7     3 + the 16-bit value at 1
//   8..18    2 + the 16-bit value at 1
//   19..255  a file header of t + 2 bytes, followed by the packed data: checksum (at 1),
//            flags (2), packed size (3, 4 bytes), unpacked size (7, 4), time and date (11, 4),
//            attributes (15), CRC (16, 4), the name (20, t - 18 characters)
// Blocks other than file headers come back as entries that are not files. The walk also ends
// when only one byte of the file remains.
#include "archives/archive_walk.h"

namespace kalmo {

namespace {
constexpr uint8_t kFirstFileHeader = 19;
constexpr uint32_t kFileHeaderMax = 255 + 2;
}  // namespace

bool ReadSqzEntry(WalkState& walk, ArchiveEntry* entry) {
  const uint64_t at = walk.position;
  if (at + 1 >= walk.Size()) return false;
  uint8_t b[kFileHeaderMax];
  const uint32_t got = walk.bytes->ReadAt(at, b, kFileHeaderMax);
  if (got == 0 || b[0] == 0) return false;
  const uint8_t type = b[0];

  *entry = ArchiveEntry{};
  if (type < kFirstFileHeader) {
    uint64_t length = 0;
    if (type == 1) {
      if (got < 5) return false;
      length = 10u + Le16(b + 3);
    } else if (type == 2) {
      length = 6;
    } else {
      if (got < 3) return false;
      length = (type <= 7 ? 3u : 2u) + Le16(b + 1);
    }
    entry->NotAFile = true;
    walk.MoveTo(at, at + length);
    return true;
  }

  const uint32_t headerSize = type + 2u;
  if (got < headerSize) return false;
  const uint32_t packed = Le32(b + 3);
  const uint32_t unpacked = Le32(b + 7);
  if (!PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
  SetEntryName(entry, std::string(reinterpret_cast<char*>(b) + 20, type - 18u));
  entry->PackedSize = static_cast<int32_t>(packed);
  entry->UnpackedSize = static_cast<int32_t>(unpacked);
  entry->Stamp = Le32(b + 11);
  walk.MoveTo(at, at + headerSize + packed);
  return true;
}

}  // namespace kalmo
