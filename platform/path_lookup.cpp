// Finding one name in a native directory: one stat for the name as written, then a pass over
// the directory's entries comparing upper-cased ASCII.
#include "platform/path_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

namespace kalmo::platform {

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::string JoinNative(std::string_view dir, std::string_view name) {
  std::string joined(dir);
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::string DirectoryOfNative(std::string_view native) {
  size_t slash = native.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  return std::string(native.substr(0, slash == 0 ? 1 : slash));
}

LookupResult LookUpName(const std::string& dir, std::string_view name, std::string* actual) {
  struct stat info;
  if (stat(JoinNative(dir, name).c_str(), &info) == 0) {
    *actual = std::string(name);
    return LookupResult::Found;
  }
  DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
  if (listing == nullptr) return LookupResult::NotADirectory;
  LookupResult result = LookupResult::Missing;
  while (dirent* entry = readdir(listing)) {
    std::string_view entryName(entry->d_name);
    if (entryName == "." || entryName == "..") continue;
    if (EqualsIgnoringAsciiCase(entryName, name)) {
      *actual = std::string(entryName);
      result = LookupResult::Found;
      break;
    }
  }
  closedir(listing);
  return result;
}

}  // namespace kalmo::platform
