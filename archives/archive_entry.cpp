// Splitting a member's full name into the entry's name and path; which names are plain.
#include "archives/archive_entry.h"

#include <algorithm>

namespace kalmo {

// With no directory given, the path comes only from separators inside fullName.
void SetEntryName(ArchiveEntry* entry, std::string_view fullName) { SetEntryName(entry, {}, fullName); }

void SetEntryName(ArchiveEntry* entry, std::string_view directory, std::string_view name) {
  std::string path(directory.substr(0, kEntryPathMax));
  std::string full(name);
  const size_t split = full.find_last_of("/\\");
  // For "docs/a.txt" split is 4 and nameStart 5, giving the path "docs\" and the name "a.txt". A
  // name ending in a separator leaves Name empty.
  const size_t nameStart = split == std::string::npos ? 0 : split + 1;
  path += full.substr(0, nameStart);
  path.resize(std::min(path.size(), kEntryPathMax));
  std::replace(path.begin(), path.end(), '/', '\\');
  entry->Path = std::move(path);
  entry->Name = full.substr(nameStart, kEntryNameMax);
}

bool IsPlainMemberName(std::string_view name) noexcept {
  if (name.empty() || name == "." || name == ".." || name.front() == '-') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes from 128 up would be negative where char is signed and be refused as
    // control characters.
    return c == '/' || c == '\\' || c == ':' || static_cast<uint8_t>(c) < 32 || c == 127;
  });
}

}  // namespace kalmo
