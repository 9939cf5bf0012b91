// One file area of the board as the area list keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalmo {

inline constexpr size_t kAreaNameMax = 45;      // characters kept of an area name
inline constexpr size_t kAreaPathMax = 79;      // characters kept of a path or list file name
inline constexpr size_t kAreaNumberWidth = 9;   // the number text is always this wide
inline constexpr std::string_view kAreaNumberBlanks = "         ";

struct AreaRecord {
  std::string name;       // as the BBS stores it, at most 45 characters
  std::string path;       // download directory (a DOS path); ends in "\" or ":" unless empty
  std::string filesBbs;   // full DOS name of the area's files.bbs
  int32_t accessLevel = 0;
  std::string number = std::string(kAreaNumberBlanks);  // number or tag, blank-padded
  bool listFlag = false;      // "L": the area goes into the file lists
  bool passwordFlag = false;  // "P": file requests from the area need a password
  bool dirListFlag = false;   // "F": the area goes into the area directory list
};

}  // namespace kalmo
