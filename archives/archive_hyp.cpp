// HYP: one header per file, each followed by its packed data; the archive ends at the end of
// the file or at the first header that does not match.
//
// Header, little-endian:
//   0  1  marker 26
//   1  2  "HP" (packed) or "ST" (stored): first byte H or S, second P or T
//   3  1  version
//   4  4  packed size
//   8  4  unpacked size
//  12  4  time (low word) and date (high word)
//  16  4  CRC
//  20  1  attributes
//  21  1  name length n, the name (at most 79 characters) from 22
// The next header follows at 22 + n + the packed size.
#include "archives/archive_walk.h"

namespace kalmo {

namespace {
constexpr uint32_t kHeaderSize = 22;
constexpr uint8_t kNameLimit = 79;
}  // namespace

bool ReadHypEntry(WalkState& walk, ArchiveEntry* entry) {
  const uint64_t at = walk.position;
  uint8_t h[kHeaderSize + kNameLimit];
  if (!walk.Read(at, h, kHeaderSize)) return false;
  if (h[0] != 26 || (h[1] != 'H' && h[1] != 'S') || (h[2] != 'P' && h[2] != 'T')) return false;
  const uint32_t packed = Le32(h + 4);
  const uint32_t unpacked = Le32(h + 8);
  const uint8_t nameLength = h[21];
  if (nameLength > kNameLimit || !PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
  if (!walk.Read(at + kHeaderSize, h + kHeaderSize, nameLength)) return false;

  SetEntryName(entry, std::string(reinterpret_cast<char*>(h) + kHeaderSize, nameLength));
  entry->PackedSize = static_cast<int32_t>(packed);
  entry->UnpackedSize = static_cast<int32_t>(unpacked);
  entry->Stamp = Le32(h + 12);
  walk.MoveTo(at, at + kHeaderSize + nameLength + packed);
  return true;
}

}  // namespace kalmo
