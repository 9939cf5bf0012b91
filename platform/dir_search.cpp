// Directory search the way DOS gives it on a FAT disk: upper-case 8.3 names with an attribute
// byte, size and packed stamp, in the order the directory holds them, filtered by a DOS
// wildcard name and by the attribute mask.
#include "platform/dir_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <array>

#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/fault_injection.h"
#include "platform/path_lookup.h"
#include "platform/text.h"

namespace kalmo::platform {

namespace {

constexpr uint8_t kAttrNeedMask = kAttrHidden | kAttrSystem | kAttrDirectory;

// A name as DOS keeps it in a directory entry: eight characters of base and three of
// extension, padded with blanks. In a pattern "*" fills the rest of its field with "?".
using NameTemplate = std::array<char, 11>;

void FillField(std::string_view part, char* field, size_t width) noexcept {
  for (size_t i = 0; i < part.size() && i < width; ++i) {
    if (part[i] == '*') {
      for (size_t j = i; j < width; ++j) field[j] = '?';
      return;
    }
    field[i] = UpperDos(part[i]);
  }
}

NameTemplate TemplateOf(std::string_view name) noexcept {
  NameTemplate result;
  result.fill(' ');
  size_t dot = name.find('.');
  FillField(name.substr(0, dot), result.data(), 8);
  if (dot != std::string_view::npos) FillField(name.substr(dot + 1), result.data() + 8, 3);
  return result;
}

bool HasWildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

// The DOS form of a name on disk: upper case, a leading dot marking a hidden entry. False for
// names DOS could not hold and for "." and "..".
bool DosNameOf(std::string_view diskName, std::string* dosName, bool* hidden) {
  *hidden = !diskName.empty() && diskName.front() == '.';
  std::string_view rest = *hidden ? diskName.substr(1) : diskName;
  if (!IsValidDosName(rest)) return false;
  dosName->clear();
  if (*hidden) dosName->push_back('.');
  for (char c : rest) dosName->push_back(UpperDos(c));
  return true;
}

// Fills entry for the file diskName in the directory open as dirFd; false when it is not to be
// shown (not a file or directory, vanished, or its attributes are not in the mask).
bool DescribeEntry(int dirFd, const std::string& dosName, bool hidden, const char* diskName,
                   uint8_t mask, LocalZone* zone, DirEntry* entry) {
  struct stat info;
  if (fstatat(dirFd, diskName, &info, 0) != 0) return false;
  uint8_t attributes = hidden ? kAttrHidden : 0;
  if (S_ISDIR(info.st_mode)) {
    attributes |= kAttrDirectory;
  } else if (S_ISREG(info.st_mode)) {
    attributes |= kAttrArchive;
  } else {
    return false;
  }
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= kAttrReadOnly;
  if ((attributes & kAttrNeedMask & ~mask) != 0) return false;
  entry->name = dosName;
  entry->attributes = attributes;
  uint64_t size = S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
  entry->size = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
  entry->stamp = zone != nullptr ? zone->StampOf(info.st_mtime) : DosStampFromFileTime(info.st_mtime);
  return true;
}

}  // namespace

struct DirSearch::State {
  DIR* listing = nullptr;   // open while a wildcard search goes on
  std::string directory;    // native
  std::string pattern;      // the name part of the search, for matching
  std::string dosPattern;   // the whole pattern as the caller gave it
  bool matchesAll = false;  // "*.*": every name matches, no need to compare
  uint8_t mask = 0;
  LocalZone* zone = nullptr;
  std::string dosName;      // work space of Next

  ~State() { CloseListing(); }
  void CloseListing() {
    if (listing != nullptr) closedir(listing);
    listing = nullptr;
  }
  // The next entry of the listing that is to be shown: 0 found; 18 no more.
  DosError Next(DirEntry* entry) {
    if (listing == nullptr) return kDosNoMoreFiles;
    while (dirent* item = readdir(listing)) {
      std::string_view diskName(item->d_name);
      bool hidden = false;
      if (!DosNameOf(diskName, &dosName, &hidden)) continue;
      if (!matchesAll && !MatchesDosWildcard(pattern, dosName)) continue;
      if (DescribeEntry(dirfd(listing), dosName, hidden, item->d_name, mask, zone, entry)) return kDosOk;
    }
    CloseListing();
    return kDosNoMoreFiles;
  }
};

DirSearch::DirSearch() : state_(std::make_unique<State>()) {}
DirSearch::~DirSearch() = default;

void DirSearch::UseZone(LocalZone* zone) { state_->zone = zone; }

DosError ListNativeDirectory(const std::string& nativeDirectory, uint8_t attributes,
                             LocalZone& zone, std::vector<DirEntry>* entries) {
  entries->clear();
  DIR* listing = opendir(nativeDirectory.empty() ? "." : nativeDirectory.c_str());
  if (listing == nullptr) return kDosPathNotFound;
  std::string dosName;
  DirEntry entry;
  while (dirent* item = readdir(listing)) {
    bool hidden = false;
    if (!DosNameOf(item->d_name, &dosName, &hidden)) continue;
    if (DescribeEntry(dirfd(listing), dosName, hidden, item->d_name, attributes, &zone, &entry))
      entries->push_back(entry);
  }
  closedir(listing);
  return kDosOk;
}

bool MatchesDosWildcard(std::string_view pattern, std::string_view name) noexcept {
  NameTemplate wanted = TemplateOf(pattern);
  NameTemplate have = TemplateOf(name);
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] != '?' && wanted[i] != have[i]) return false;
  }
  return true;
}

DosError DirSearch::FindFirst(std::string_view pattern, uint8_t attributes, DirEntry* entry) {
  State& s = *state_;
  s.CloseListing();
  s.dosPattern = std::string(pattern);
  s.mask = attributes;
  if (DosError injected = CheckFault(FileOp::FindFirst, pattern)) return injected;

  std::string directoryPart = DirectoryPart(pattern);
  s.pattern = FileNamePart(pattern);
  s.matchesAll = s.pattern == "*.*";
  if (directoryPart.empty()) {
    s.directory.clear();
  } else if (DosError error = ResolvePath(directoryPart, ResolveFor::Existing, &s.directory)) {
    return error == kDosInvalidDrive ? error : kDosPathNotFound;
  }
  struct stat info;
  if (stat(s.directory.empty() ? "." : s.directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return kDosPathNotFound;
  }

  if (!HasWildcard(s.pattern)) {
    // One name: looked up directly, exactly first, then case-blind ("NAME." means "NAME").
    std::string name = s.pattern;
    if (!name.empty() && name.back() == '.') name.pop_back();
    std::string diskName;
    std::string dosName;
    bool hidden = false;
    if (name.empty() || LookUpName(s.directory, name, &diskName) != LookupResult::Found ||
        !DosNameOf(diskName, &dosName, &hidden) ||
        !DescribeEntry(AT_FDCWD, dosName, hidden, JoinNative(s.directory, diskName).c_str(),
                       s.mask, s.zone, entry)) {
      return kDosFileNotFound;
    }
    return kDosOk;
  }

  s.listing = opendir(s.directory.empty() ? "." : s.directory.c_str());
  if (s.listing == nullptr) return kDosPathNotFound;
  DosError found = s.Next(entry);
  return found == kDosNoMoreFiles ? kDosFileNotFound : found;
}

DosError DirSearch::FindNext(DirEntry* entry) {
  if (DosError injected = CheckFault(FileOp::FindNext, state_->dosPattern)) return injected;
  return state_->Next(entry);
}

}  // namespace kalmo::platform
