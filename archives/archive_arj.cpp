// ARJ: a chain of headers, the first of which is the archive's main header.
//
// Header, little-endian:
//   0  2  header id EA60 hex (bytes 60 EA)
//   2  2  basic header size b, not 0 (0 marks the end of the archive)
//   4  1  first header size f; the name starts at 4 + f
//  10  1  file type, at most 3 (2 = the main header)
//  12  4  time (low word) and date (high word)
//  16  4  packed size
//  20  4  unpacked size
//  4 + f  name, zero-terminated, inside the basic header and at most 80 bytes
// After the basic header (at 4 + b): its 4-byte CRC, then extended headers, each a 2-byte
// size e, e bytes and a 4-byte CRC, ended by a size of 0. The packed data follows, except
// after the main header, which has none.
#include "archives/archive_walk.h"

#include <algorithm>

namespace kalmo {

namespace {
constexpr uint32_t kHeaderSize = 42;
constexpr size_t kNameField = 80;
constexpr uint8_t kMainHeaderType = 2;
}  // namespace

bool ReadArjEntry(WalkState& walk, ArchiveEntry* entry) {
  const uint64_t at = walk.position;
  uint8_t h[kHeaderSize];
  if (!walk.Read(at, h, kHeaderSize)) return false;
  if (h[0] != 0x60 || h[1] != 0xEA) return false;
  const uint16_t basicSize = Le16(h + 2);
  const uint8_t firstSize = h[4];
  const uint8_t fileType = h[10];
  const uint32_t packed = Le32(h + 16);
  const uint32_t unpacked = Le32(h + 20);
  if (basicSize == 0 || fileType > 3 || !PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
  if (firstSize >= basicSize) return false;

  // The name lies inside the basic header.
  const size_t nameField = std::min<size_t>(kNameField, basicSize - firstSize);
  uint8_t name[kNameField];
  if (!walk.Read(at + 4 + firstSize, name, static_cast<uint32_t>(nameField))) return false;
  std::string fullName;
  if (!ZeroTerminated(name, nameField, &fullName)) return false;

  // The extended headers after the basic header and its CRC.
  uint64_t next = at + 4 + basicSize + 4;
  for (;;) {
    uint8_t sizeField[2];
    if (!walk.Read(next, sizeField, 2)) return false;
    const uint16_t extendedSize = Le16(sizeField);
    next += 2;
    if (extendedSize == 0) break;
    next += extendedSize + 4;
  }

  const bool mainHeader = walk.arjMainHeaderPending;
  walk.arjMainHeaderPending = false;
  SetEntryName(entry, fullName);
  entry->Stamp = Le32(h + 12);
  entry->PackedSize = static_cast<int32_t>(packed);
  entry->UnpackedSize = static_cast<int32_t>(unpacked);
  entry->NotAFile = mainHeader;
  walk.counted = !mainHeader && fileType != kMainHeaderType;
  walk.MoveTo(at, mainHeader ? next : next + packed);
  return true;
}

}  // namespace kalmo
