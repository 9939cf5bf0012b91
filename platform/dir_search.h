// Directory search (find first / find next) as DOS gives it on a FAT disk: names in upper case
// with their attribute byte, size and packed date and time. Names DOS could not hold (longer
// than 8.3, several dots, characters DOS forbids, non-ASCII) are not returned; "." and ".." are
// not returned either.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo::platform {

inline constexpr uint8_t kAttrReadOnly = 0x01;  // the file is not writable
inline constexpr uint8_t kAttrHidden = 0x02;    // the name begins with a dot
inline constexpr uint8_t kAttrSystem = 0x04;
inline constexpr uint8_t kAttrVolume = 0x08;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;
inline constexpr uint8_t kAttrAny = 0x3F;

struct DirEntry {
  std::string name;  // upper case, 8.3
  uint8_t attributes = 0;
  uint32_t size = 0;
  DosStamp stamp = 0;  // local time, two-second steps
};

class DirSearch {
 public:
  DirSearch();
  ~DirSearch();
  DirSearch(const DirSearch&) = delete;
  DirSearch& operator=(const DirSearch&) = delete;

  // pattern: a directory plus a DOS wildcard name ("C:\FILES\*.*", "C:\FILES\README.TXT").
  // attributes: as for DOS, normal files are always found; hidden, system and directory
  // entries only when their bit is in the mask.
  // A name without wildcards finds that one entry (exactly, else case-blind).
  // Attributes found: 16 directory, 32 archive (every ordinary file), 1 read-only (no write
  // permission bit at all), 2 hidden (the name begins with a dot). Only regular files and
  // directories are found; sizes above 4 GB show as 0xFFFFFFFF, directories as 0.
  //   0 found; 2 no match; 3 the directory does not exist; 15 drive not mapped.
  DosError FindFirst(std::string_view pattern, uint8_t attributes, DirEntry* entry);
  //   0 found; 18 no more files.
  DosError FindNext(DirEntry* entry);
  // Stamps are made through this zone from now on (a search of many files asks the time zone
  // once a day, not once a file); nullptr: through DosStampFromFileTime. The zone must outlive
  // the search.
  void UseZone(LocalZone* zone);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Every entry that a search for "*.*" with the attribute mask would find in the native
// directory, in the same order, into *entries (cleared first), stamps made through zone. For
// threads that read ahead of the program: nothing is shared and no fault is injected, so the
// directory must have been resolved (ResolvePath) by the caller.
//   0 listed (perhaps none); 3 the directory cannot be opened.
DosError ListNativeDirectory(const std::string& nativeDirectory, uint8_t attributes,
                             LocalZone& zone, std::vector<DirEntry>* entries);

// True when a DOS wildcard pattern ("*.*", "FILE?.ZIP") matches an 8.3 name, case-blind. Both
// are compared as DOS directory entries (8 characters of base, 3 of extension, blank-padded):
// "*" fills the rest of its part with "?", and "?" also matches a missing character, so "*.*"
// matches every name, "*" only names without an extension, and "FILE?.ZIP" also "FILE.ZIP".
bool MatchesDosWildcard(std::string_view pattern, std::string_view name) noexcept;

}  // namespace kalmo::platform
