// ZOO: an archive header, then a chain of directory entries linked by their offsets from the
// archive base (where the archive header starts).
//
// Archive header: at 20 the tag FDC4A7DC hex, at 24 the offset of the first entry.
// Directory entry, little-endian:
//   0  4  tag FDC4A7DC hex
//   6  4  offset of the next entry; 0 marks the end of the chain
//  14  2  date
//  16  2  time
//  20  4  unpacked size
//  24  4  packed size
//  38 13  short name, zero-terminated
//  56  1  length of the long name
//  57  1  length of the directory name
//  58     the long name, then the directory name (each may carry its terminating zero)
// The long name is used when there is one, cut to 12 characters like every name.
#include "archives/archive_walk.h"

#include <algorithm>

namespace kalmo {

namespace {

constexpr uint32_t kTag = 0xFDC4A7DC;
constexpr uint32_t kArchiveHeaderSize = 28;
constexpr uint32_t kFixedSize = 58;
constexpr uint32_t kEntryMax = kFixedSize + 255 + 255;
constexpr size_t kShortNameField = 13;

// A name field up to its first zero byte.
std::string UpToZero(const uint8_t* field, size_t length) {
  const uint8_t* end = std::find(field, field + length, 0);
  return std::string(reinterpret_cast<const char*>(field), static_cast<size_t>(end - field));
}

}  // namespace

bool ReadZooEntry(WalkState& walk, ArchiveEntry* entry) {
  if (walk.zooHeaderPending) {
    uint8_t a[kArchiveHeaderSize];
    if (!walk.Read(walk.zooBase, a, kArchiveHeaderSize) || Le32(a + 20) != kTag) return false;
    walk.zooHeaderPending = false;
    walk.position = walk.zooBase + Le32(a + 24);
  }
  const uint64_t at = walk.position;
  uint8_t e[kEntryMax];
  const uint32_t got = walk.bytes->ReadAt(at, e, kEntryMax);
  if (got < 10 || Le32(e) != kTag) return false;
  const uint32_t next = Le32(e + 6);
  if (next == 0 || got < kFixedSize) return false;
  const uint32_t unpacked = Le32(e + 20);
  const uint32_t packed = Le32(e + 24);
  if (!PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
  const uint8_t longLength = e[56];
  const uint8_t directoryLength = e[57];
  if (kFixedSize + longLength + directoryLength > got) return false;

  std::string name;
  if (longLength != 0) {
    name = UpToZero(e + kFixedSize, longLength);
  } else if (!ZeroTerminated(e + 38, kShortNameField, &name)) {
    return false;
  }
  std::string directory = UpToZero(e + kFixedSize + longLength, directoryLength);
  if (!directory.empty()) directory += '\\';

  SetEntryName(entry, directory + name);
  entry->PackedSize = static_cast<int32_t>(packed);
  entry->UnpackedSize = static_cast<int32_t>(unpacked);
  entry->Stamp = static_cast<uint32_t>(Le16(e + 16)) | static_cast<uint32_t>(Le16(e + 14)) << 16;
  walk.MoveTo(at, walk.zooBase + next);
  return true;
}

}  // namespace kalmo
