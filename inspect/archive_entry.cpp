// Splitting a member's full name into the entry's name and path; which names are plain.
#include "inspect/archive_entry.h"

#include <algorithm>

namespace kalmo {

void SetEntryName(ArchiveEntry* entry, std::string_view fullName) {
  std::string name(fullName);
  std::replace(name.begin(), name.end(), '/', '\\');
  const size_t split = name.rfind('\\');
  const size_t nameStart = split == std::string::npos ? 0 : split + 1;
  entry->Path = name.substr(0, std::min(nameStart, kEntryPathMax));
  entry->Name = name.substr(nameStart, kEntryNameMax);
}

bool IsPlainMemberName(std::string_view name) noexcept {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || c == ':' || static_cast<uint8_t>(c) < 32 || c == 127;
  });
}

}  // namespace kalmo
