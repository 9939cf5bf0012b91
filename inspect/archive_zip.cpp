// ZIP: the local file headers, one after the other; the walk ends at the first header that is
// not one (the central directory).
//
// Local file header, little-endian:
//   0  4  signature "PK" 3 4
//  10  4  time (low word) and date (high word)
//  18  4  packed size
//  22  4  unpacked size
//  26  2  name length n, below 80
//  28  2  extra field length x
//  30  n  name
// The next header follows at 30 + n + x + the packed size.
#include "inspect/archive_walk.h"

namespace kalmo {

namespace {
constexpr uint32_t kHeaderSize = 30;
constexpr uint16_t kNameLimit = 80;
}  // namespace

bool ReadZipEntry(WalkState& walk, ArchiveEntry* entry) {
  const uint64_t at = walk.position;
  uint8_t h[kHeaderSize];
  if (!walk.Read(at, h, kHeaderSize)) return false;
  if (h[0] != 'P' || h[1] != 'K' || h[2] != 3 || h[3] != 4) return false;
  const uint16_t nameLength = Le16(h + 26);
  const uint16_t extraLength = Le16(h + 28);
  const uint32_t packed = Le32(h + 18);
  const uint32_t unpacked = Le32(h + 22);
  if (nameLength >= kNameLimit || !PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
  uint8_t name[kNameLimit];
  if (!walk.Read(at + kHeaderSize, name, nameLength)) return false;

  SetEntryName(entry, std::string(reinterpret_cast<char*>(name), nameLength));
  entry->Stamp = Le32(h + 10);
  entry->PackedSize = static_cast<int32_t>(packed);
  entry->UnpackedSize = static_cast<int32_t>(unpacked);
  walk.MoveTo(at, at + kHeaderSize + nameLength + extraLength + packed);
  return true;
}

}  // namespace kalmo
