// What the archive readers hand out: the kinds of archive kalmo recognises and one entry of an
// archive's directory, as the archive viewer lists it. Libarchive is not one of the seven formats
// of kalmo's own readers: it stands for an archive read and unpacked through libarchive
// (archives/library_archive.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace kalmo {

enum class ArchiveKind : uint8_t {
  None = 0, Lzh = 1, Arj = 2, Zip = 3, ArcPak = 4, Hyp = 5, Zoo = 6, Sqz = 7, Libarchive = 8
};

inline constexpr size_t kEntryNameMax = 12;
inline constexpr size_t kEntryPathMax = 79;

struct ArchiveEntry {
  std::string Name;  // file name with extension, at most 12 characters, no directory
  std::string Path;  // directory inside the archive, "\" separators, at most 79 characters
  int64_t UnpackedSize = 0;  // below 2 GB from the seven formats' own headers
  int64_t PackedSize = 0;
  platform::DosStamp Stamp = 0;  // time in the low word, date in the high word
  bool NotAFile = false;         // an archive header or control block: viewers skip it
};

// Name and Path from a member's full name: every "/" becomes "\", the split is made after the
// last "\", and each part is cut to its field.
void SetEntryName(ArchiveEntry* entry, std::string_view fullName);
// The same for directory + name, where the directory (ending in a separator) may be of any
// length: only as much of it is looked at as the path keeps.
void SetEntryName(ArchiveEntry* entry, std::string_view directory, std::string_view name);

// Member names come from the archive, that is from outside. True for a name that can only
// mean a file inside the directory it is extracted to: not empty, not "." or "..", without
// "/", "\", a drive colon or control characters, and not starting with "-" (an unpacker would
// take it for a switch, which may name another directory). Characters the shell treats
// specially are fine: command lines carry every value as one quoted word.
bool IsPlainMemberName(std::string_view name) noexcept;

}  // namespace kalmo
