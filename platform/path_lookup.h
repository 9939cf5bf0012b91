// Finding one name in a native directory the DOS way (exactly first, then without regard to
// ASCII letter case). Used inside the platform layer by path resolution and directory search.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kalmo::platform {

enum class LookupResult {
  Found,          // *actual holds the name as it is on disk
  Missing,        // the directory exists and holds no such name
  NotADirectory,  // the directory cannot be listed (missing, a file, no permission)
};

// dir is a native directory path; "" stands for the current directory.
LookupResult LookUpName(const std::string& dir, std::string_view name, std::string* actual);
// The same for a name known not to exist exactly as written: only the case-blind match.
LookupResult LookUpCaseBlind(const std::string& dir, std::string_view name, std::string* actual);

// While a DirectoryListingCache lives, the listing a case-blind match reads of a directory is
// kept and used again, and the platform's own changes (files created, renamed or deleted,
// directories made or removed) are written into it, so that a long run of operations in one
// directory (a hurl of a thousand files) asks the disk nothing per name but the operation itself.
// What other programs change in such a directory meanwhile may go unseen: a name they add is
// taken as missing until an operation on it says otherwise (renames never overwrite, so nothing
// is lost), a name they remove still counts as there until an operation finds it gone. Scopes
// nest; the cache is emptied when the outermost one ends.
class DirectoryListingCache {
 public:
  DirectoryListingCache();
  ~DirectoryListingCache();
  DirectoryListingCache(const DirectoryListingCache&) = delete;
  DirectoryListingCache& operator=(const DirectoryListingCache&) = delete;
};

// While a DirectoryListingCache lives: the name in dir's listing (read on first need, then
// kept), exactly as written when it is there, else in another letter case; NotADirectory when
// no cache lives or dir cannot be listed. Asks nothing of the disk once dir is listed.
LookupResult LookUpListed(const std::string& dir, std::string_view name, std::string* actual);

// While a DirectoryListingCache lives, path resolution keeps what it made of the last few DOS
// directories it resolved, so that the files of one directory resolve it once:
//   LookUpInKeptDirectory: a name in a kept DOS directory (a path up to and with its last
//     separator, spelled as when it was kept) looked up in its listing as LookUpListed does;
//     *joined is the native directory and the name, as on disk when Found, as written when
//     Missing. NotADirectory when the directory is not kept (or no cache lives).
//   KeepDirectory: keeps the native directory that dosDirectory stands for (nothing while no
//     cache lives, or when it cannot be listed).
LookupResult LookUpInKeptDirectory(std::string_view dosDirectory, std::string_view name, std::string* joined);
void KeepDirectory(std::string_view dosDirectory, const std::string& nativeDirectory);

// The platform's file operations tell the cache what they did (native paths); nothing happens
// while no cache lives.
void NoteNameAdded(std::string_view native);
void NoteNameRemoved(std::string_view native);

// Hashing of strings and string views alike, so that a view finds a key without being copied.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// A directory's names as they are on disk, by their upper-case form (several names differ only
// in letter case on a Linux disk; they keep the order they were read in).
using NameListing = std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>>;

// One directory's names, kept from one lookup to the next for as long as the directory is the
// same and unchanged: each lookup of a name not there as written costs a stat of the directory
// (its identity and modification time) instead of a pass over its entries, and the names are
// read again when it changed. Names read less than two seconds after the directory last changed
// are read again at the next lookup too: a change within the same tick of the file system's
// clock leaves the time as it was. For lookups repeated while the operator works (the editor's
// file information on every line the cursor reaches), where a name seen late costs nothing.
class WatchedListing {
 public:
  // As LookUpName.
  LookupResult LookUp(const std::string& dir, std::string_view name, std::string* actual);

 private:
  // Reads dir's names anew; false when it cannot be listed.
  bool Read(const std::string& dir, const struct stat& info);

  std::string dir_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  timespec changed_{};
  bool settled_ = false;  // read long enough after the last change to be kept
  bool read_ = false;
  NameListing names_;
};

// dir + "/" + name, with no doubled "/" ("" + name is name itself).
std::string JoinNative(std::string_view dir, std::string_view name);

// The directory of a native path: up to its last "/" ("/" for a name in the root, "" for a
// bare name, which stands for the current directory).
std::string DirectoryOfNative(std::string_view native);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

}  // namespace kalmo::platform
