// Extension groups of the viewers.
#include "inspect/view_kinds.h"

#include <string>

#include "platform/text.h"

namespace kalmo {

namespace {

// Sorts a file name into a viewer group by comparing its upper-cased last extension, dot included,
// with a small constant table.
struct ExtensionGroup {
  std::string_view extension;
  ViewKind kind;
};

constexpr ExtensionGroup kGroups[] = {
    {".ANS", ViewKind::ScreenFile}, {".AVT", ViewKind::ScreenFile}, {".GBS", ViewKind::ScreenFile},
    {".ASC", ViewKind::ScreenFile}, {".MUS", ViewKind::ScreenFile}, {".EXE", ViewKind::Program},
    {".COM", ViewKind::Program},    {".OVR", ViewKind::Program},
};

}  // namespace

ViewKind ViewKindOf(std::string_view fileName) {
  // Directories go first, or the dot in C:\A.EXE\README would be taken for the name's own and give
  // no true extension.
  const size_t nameStart = fileName.find_last_of("\\/:");
  if (nameStart != std::string_view::npos) fileName.remove_prefix(nameStart + 1);
  // The last dot counts: A.TXT.COM is a Program.
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return ViewKind::Other;
  const std::string extension = platform::UpperCase(fileName.substr(dot));
  for (const ExtensionGroup& group : kGroups) {
    if (group.extension == extension) return group.kind;
  }
  return ViewKind::Other;
}

}  // namespace kalmo
