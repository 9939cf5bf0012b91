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

// dir + "/" + name, with no doubled "/" ("" + name is name itself).
std::string JoinNative(std::string_view dir, std::string_view name);

// The directory of a native path: up to its last "/" ("/" for a name in the root, "" for a
// bare name, which stands for the current directory).
std::string DirectoryOfNative(std::string_view native);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

}  // namespace kalmo::platform
