// LZH/LZS: headers of levels 0, 1 and 2, each followed by its packed data.
//
// Common part, little-endian:
//   0  1  header size s (levels 0 and 1: the bytes after the first two; level 2: bytes 0-1
//         are the 16-bit size of the whole header)
//   2  5  method such as "-lh5-" or "-lzs-": byte 2 "-" or byte 3 "l"
//   7  4  packed size, at most 10,000,000 (level 1: including the extended headers)
//  11  4  unpacked size
//  15  4  time: levels 0 and 1 a DOS time and date, level 2 seconds since 1970 (taken as UTC)
//  20  1  header level 0, 1 or 2
// Levels 0 and 1: at 21 the name length n, the name from 22 (inside the header), then CRC (2)
// and OS (1); level 1 ends its header with the size of the first extended header, and the
// extended headers follow the header. Next header at s + 2 + the packed size.
// Level 2: CRC at 21, OS at 23, the size of the first extended header at 24, the extended
// headers from 26, all inside the header. Next header at the header size + the packed size.
// An extended header is: type (1), data, the size of the next one (2); its size counts all
// three. Type 1 holds the file name, type 2 the directory (components ended by byte 255).
// Archivers write them in different orders, so the whole chain is walked.
#include "archives/archive_walk.h"

#include <algorithm>

#include "platform/clock.h"

namespace kalmo {

namespace {

constexpr uint32_t kCommonSize = 22;
constexpr uint32_t kMaxPacked = 10000000;
constexpr uint8_t kNameHeader = 1;
constexpr uint8_t kDirectoryHeader = 2;
constexpr uint8_t kLzhSeparator = 0xFF;

struct ExtendedNames {
  std::string name;
  std::string directory;
};

// Walks the extended headers from first (whose size is firstSize) as long as each lies
// before limit, keeping the file name and directory headers.
void WalkExtendedHeaders(const WalkState& walk, uint64_t first, uint16_t firstSize, uint64_t limit,
                         ExtendedNames* names) {
  uint64_t at = first;
  uint16_t size = firstSize;
  std::vector<uint8_t> header;
  while (size != 0) {
    if (size < 3 || at + size > limit) return;
    header.resize(size);
    if (!walk.Read(at, header.data(), size)) return;
    const std::string data(reinterpret_cast<const char*>(header.data()) + 1, size - 3u);
    if (header[0] == kNameHeader) {
      names->name = data;
    } else if (header[0] == kDirectoryHeader) {
      names->directory = data;
    }
    at += size;
    size = Le16(header.data() + size - 2);
  }
}

// The full name of a member: the directory (ended by a separator) and the name, with the
// separator byte 255 taken as "\".
std::string FullName(const ExtendedNames& names) {
  std::string full = names.directory;
  if (!full.empty() && full.back() != '\\' && full.back() != '/' && full.back() != static_cast<char>(kLzhSeparator))
    full += '\\';
  full += names.name;
  std::replace(full.begin(), full.end(), static_cast<char>(kLzhSeparator), '\\');
  return full;
}

}  // namespace

bool ReadLzhEntry(WalkState& walk, ArchiveEntry* entry) {
  const uint64_t at = walk.position;
  uint8_t h[kCommonSize];
  if (!walk.Read(at, h, kCommonSize)) return false;
  const uint8_t level = h[20];
  const uint32_t headerSize = level == 2 ? Le16(h) : h[0];
  const uint32_t packed = Le32(h + 7);
  const uint32_t unpacked = Le32(h + 11);
  if (headerSize < kCommonSize || level > 2) return false;
  if (h[2] != '-' && h[3] != 'l') return false;
  if (packed > kMaxPacked || !PlausibleSize(unpacked)) return false;

  // The whole header (at most 64 KB).
  const uint32_t headerBytes = level == 2 ? headerSize : headerSize + 2;
  std::vector<uint8_t> header(headerBytes);
  if (!walk.Read(at, header.data(), headerBytes)) return false;

  ExtendedNames names;
  uint64_t next = 0;
  if (level == 2) {
    if (headerBytes < 26) return false;
    WalkExtendedHeaders(walk, at + 26, Le16(header.data() + 24), at + headerBytes, &names);
    next = at + headerBytes + packed;
  } else {
    const uint8_t nameLength = header[21];
    if (22u + nameLength > headerBytes) return false;  // a name longer than its header
    names.name.assign(reinterpret_cast<const char*>(header.data()) + 22, nameLength);
    next = at + headerBytes + packed;
    if (level == 1 && headerBytes >= 22u + nameLength + 5) {
      const uint16_t firstSize = Le16(header.data() + headerBytes - 2);
      WalkExtendedHeaders(walk, at + headerBytes, firstSize, next, &names);
    }
  }

  SetEntryName(entry, FullName(names));
  entry->PackedSize = static_cast<int32_t>(packed);
  entry->UnpackedSize = static_cast<int32_t>(unpacked);
  entry->Stamp = level == 2 ? platform::DosStampFromUtcSeconds(Le32(h + 15)) : Le32(h + 15);
  walk.MoveTo(at, next);
  return true;
}

}  // namespace kalmo
