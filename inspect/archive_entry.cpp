// Splitting a member's full name into the entry's name and path.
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

}  // namespace kalmo
