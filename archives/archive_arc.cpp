// ARC/PAK: a stream of records, each starting with the marker byte 26 and a method byte.
//
// Record, little-endian:
//   0  1  marker 26 (1A hex)
//   1  1  method: 0 end of archive; 1..19 a file; 20 a record to skip (58 bytes); 30 opens a
//         directory (a 29-byte record, its name being the directory's); 31 closes the last
//         one opened (2 bytes); anything else ends the walk
//   2 13  name, zero-terminated
//  15  4  packed size
//  19  2  date
//  21  2  time
//  23  2  CRC
//  25  4  unpacked size -- except for method 1, the oldest format, whose record ends at 25
//         and stores the file unpacked
// A file's data follows its record.
#include "archives/archive_walk.h"

namespace kalmo {

namespace {

constexpr uint8_t kMarker = 26;
constexpr uint32_t kRecordSize = 29;
constexpr uint32_t kOldRecordSize = 25;
constexpr uint32_t kSkipRecordSize = 58;
constexpr uint32_t kCloseRecordSize = 2;
constexpr size_t kNameField = 13;

enum Method : uint8_t {
  kEnd = 0,
  kOldStored = 1,
  kLastFileMethod = 19,
  kSkipRecord = 20,
  kOpenDirectory = 30,
  kCloseDirectory = 31,
};

}  // namespace

bool ReadArcEntry(WalkState& walk, ArchiveEntry* entry) {
  for (;;) {
    const uint64_t at = walk.position;
    uint8_t h[kRecordSize] = {};
    const uint32_t got = walk.bytes->ReadAt(at, h, kRecordSize);
    if (got < 2 || h[0] != kMarker) return false;
    const uint8_t method = h[1];
    if (method == kEnd) return false;
    if (method == kCloseDirectory) {
      if (!walk.arcDirectoryOpened.empty()) {
        walk.arcDirectory.resize(walk.arcDirectoryOpened.back());
        walk.arcDirectoryOpened.pop_back();
      }
      walk.MoveTo(at, at + kCloseRecordSize);
      continue;
    }
    if (method == kSkipRecord) {
      walk.MoveTo(at, at + kSkipRecordSize);
      continue;
    }
    const uint32_t recordSize = method == kOldStored ? kOldRecordSize : kRecordSize;
    if (got < recordSize) return false;
    std::string name;
    if (!ZeroTerminated(h + 2, kNameField, &name)) return false;
    if (method == kOpenDirectory) {
      walk.arcDirectoryOpened.push_back(walk.arcDirectory.size());
      walk.arcDirectory += name + "\\";
      walk.MoveTo(at, at + kRecordSize);
      continue;
    }
    if (method > kLastFileMethod) return false;

    const uint32_t packed = Le32(h + 15);
    const uint32_t unpacked = method == kOldStored ? packed : Le32(h + 25);
    if (!PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
    SetEntryName(entry, walk.arcDirectory, name);
    entry->PackedSize = static_cast<int32_t>(packed);
    entry->UnpackedSize = static_cast<int32_t>(unpacked);
    entry->Stamp = static_cast<uint32_t>(Le16(h + 21)) | static_cast<uint32_t>(Le16(h + 19)) << 16;
    walk.MoveTo(at, at + recordSize + packed);
    return true;
  }
}

}  // namespace kalmo
