// Finding one name in a native directory the DOS way (exactly first, then without regard to
// ASCII letter case). Used inside the platform layer by path resolution and directory search.
#pragma once

#include <string>
#include <string_view>

namespace kalmo::platform {

enum class LookupResult {
  Found,          // *actual holds the name as it is on disk
  Missing,        // the directory exists and holds no such name
  NotADirectory,  // the directory cannot be listed (missing, a file, no permission)
};

// dir is a native directory path; "" stands for the current directory.
LookupResult LookUpName(const std::string& dir, std::string_view name, std::string* actual);

// dir + "/" + name, with no doubled "/" ("" + name is name itself).
std::string JoinNative(std::string_view dir, std::string_view name);

// The directory of a native path: up to its last "/" ("/" for a name in the root, "" for a
// bare name, which stands for the current directory).
std::string DirectoryOfNative(std::string_view native);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

}  // namespace kalmo::platform
