// ZIP: the local file headers, one after the other; the walk ends at the first header that is
// not one (the central directory).
//
// Local file header, little-endian:
//   0  4  signature "PK" 3 4
//   6  2  general-purpose flags (bit 3: the sizes follow the data, in a data descriptor)
//  10  4  time (low word) and date (high word)
//  18  4  packed size (0xFFFFFFFF: ZIP64, the size is in the extra field)
//  22  4  unpacked size (the same)
//  26  2  name length n, below 80
//  28  2  extra field length x
//  30  n  name
// The next header follows at 30 + n + x + the packed size.
//
// A header whose sizes are not there (flag bit 3, or a size of 0xFFFFFFFF) cannot be stepped
// over; from it on the walk lists the central directory instead (archives/archive_zip_central.h),
// from the member of that header to the last, so every member is listed once with its real
// sizes. When no central directory can be found (a cut upload), such a header is listed as it
// stands and the walk ends after it, as the header walk alone would.
#include "archives/archive_walk.h"
#include "archives/archive_zip_central.h"

namespace kalmo {

namespace {

constexpr uint32_t kHeaderSize = 30;
constexpr uint16_t kNameLimit = 80;
constexpr uint16_t kSizesFollowData = 0x0008;
constexpr uint32_t kZip64Size = 0xFFFFFFFFu;

// The next member from the central directory; the walk ends after the last one.
bool ReadCentralEntry(WalkState& walk, ArchiveEntry* entry) {
  ZipCentralDirectory directory{walk.position, walk.zipCentralEnd, walk.zipShift};
  uint64_t localHeader = 0;
  uint64_t next = 0;
  if (!ReadZipCentralHeader(*walk.bytes, directory, walk.position, entry, &localHeader, &next)) return false;
  walk.MoveTo(walk.position, next);
  return true;
}

// Switches the walk from the local header at `at` to the central directory: the first central
// header that is not of a member listed before it. False when there is no directory to switch to.
bool SwitchToCentralDirectory(WalkState& walk, uint64_t at) {
  ZipCentralDirectory directory;
  if (!FindZipCentralDirectory(*walk.bytes, &directory) || directory.start <= at) return false;
  uint64_t position = directory.start;
  ArchiveEntry skipped;
  uint64_t localHeader = 0;
  uint64_t next = 0;
  while (ReadZipCentralHeader(*walk.bytes, directory, position, &skipped, &localHeader, &next)) {
    if (localHeader >= at) {
      walk.zipCentral = true;
      walk.zipCentralEnd = directory.end;
      walk.zipShift = directory.shift;
      walk.position = position;
      return true;
    }
    position = next;
  }
  return false;
}

}  // namespace

bool ReadZipEntry(WalkState& walk, ArchiveEntry* entry) {
  if (walk.zipCentral) return ReadCentralEntry(walk, entry);
  const uint64_t at = walk.position;
  uint8_t h[kHeaderSize];
  if (!walk.Read(at, h, kHeaderSize)) return false;
  if (h[0] != 'P' || h[1] != 'K' || h[2] != 3 || h[3] != 4) return false;
  const uint16_t flags = Le16(h + 6);
  const uint16_t nameLength = Le16(h + 26);
  const uint16_t extraLength = Le16(h + 28);
  const uint32_t packed = Le32(h + 18);
  const uint32_t unpacked = Le32(h + 22);
  const bool sizesElsewhere = (flags & kSizesFollowData) != 0 || packed == kZip64Size || unpacked == kZip64Size;
  if (sizesElsewhere && SwitchToCentralDirectory(walk, at)) return ReadCentralEntry(walk, entry);
  if (nameLength >= kNameLimit || !PlausibleSize(packed) || !PlausibleSize(unpacked)) return false;
  uint8_t name[kNameLimit];
  if (!walk.Read(at + kHeaderSize, name, nameLength)) return false;

  SetEntryName(entry, std::string(reinterpret_cast<char*>(name), nameLength));
  entry->Stamp = Le32(h + 10);
  entry->PackedSize = packed;
  entry->UnpackedSize = unpacked;
  walk.MoveTo(at, at + kHeaderSize + nameLength + extraLength + packed);
  return true;
}

}  // namespace kalmo
