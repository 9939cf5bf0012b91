// Finding one name in a native directory: one stat for the name as written, then a pass over
// the directory's entries comparing upper-cased ASCII (or the listing kept by a
// DirectoryListingCache).
#include "platform/path_lookup.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kalmo::platform {

namespace {

// Bytes outside a to z come back as they are whatever the locale, so names with UTF-8 letters
// match only when those bytes are equal.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

using Listing = NameListing;

// A DOS directory (a path up to and with its last separator) and the native directory that path
// resolution made of it, with that directory's listing.
struct KeptDirectory {
  std::string dos;
  std::string native;
  // Points into ListingCache::listings. An unordered_map keeps its elements in place when it
  // grows, so the pointer holds until the listings are cleared, and the kept directories are
  // dropped before that.
  const Listing* listing = nullptr;
};
constexpr size_t kKeptDirectories = 8;  // the last ones used; a hurl uses two

struct ListingCache {
  // Counts the live DirectoryListingCache objects; 0 switches every cache function off.
  int scopes = 0;
  std::unordered_map<std::string, Listing, TextHash, std::equal_to<>> listings;  // by native directory path
  std::vector<KeptDirectory> kept;
  size_t nextKept = 0;  // the one replaced next once every place is taken
};

ListingCache& Cache() {
  static ListingCache cache;
  return cache;
}

// The names of a directory by their upper-case form; false when it cannot be listed.
bool ReadListing(const std::string& dir, Listing* listing) {
  // opendir refuses an empty path, so the current directory is spelled out.
  DIR* directory = opendir(dir.empty() ? "." : dir.c_str());
  if (directory == nullptr) return false;
  listing->clear();
  while (dirent* entry = readdir(directory)) {
    std::string_view entryName(entry->d_name);
    if (entryName == "." || entryName == "..") continue;
    (*listing)[UpperAscii(entryName)].emplace_back(entryName);
  }
  closedir(directory);
  return true;
}

// The directory's listing, read now or kept; nullptr when the directory cannot be listed.
Listing* CachedListing(const std::string& dir) {
  ListingCache& cache = Cache();
  auto found = cache.listings.find(std::string_view(dir));
  if (found != cache.listings.end()) return &found->second;
  Listing listing;
  // A failure is not stored: the next lookup tries the directory again, and one that has appeared
  // meanwhile is then found.
  if (!ReadListing(dir, &listing)) return nullptr;
  return &cache.listings.emplace(dir, std::move(listing)).first->second;
}

// The name in a listing: exactly as written when it is there, else the first of its letter-case
// variants.
LookupResult FindListed(const Listing& listing, std::string_view name, std::string* actual) {
  auto found = listing.find(UpperAscii(name));
  if (found == listing.end() || found->second.empty()) return LookupResult::Missing;
  // With "Readme" and "README" both on disk, a search for "README" must give that one although
  // "Readme" was read first. A search for "readme" matches neither exactly and gets the first of
  // the list.
  for (const std::string& entry : found->second) {
    if (entry == name) {
      *actual = entry;
      return LookupResult::Found;
    }
  }
  *actual = found->second.front();
  return LookupResult::Found;
}

// The directory part and the name of a native path, as LookUpName receives them.
std::pair<std::string_view, std::string_view> SplitNative(std::string_view native) {
  size_t slash = native.rfind('/');
  if (slash == std::string_view::npos) return {std::string_view(), native};
  // The root keeps its slash: "/A.ZIP" splits into "/" and "A.ZIP", while "/srv/files/A.ZIP"
  // splits into "/srv/files" and "A.ZIP". The directory part has to equal the key its listing was
  // stored under, or the NoteName functions miss it.
  return {native.substr(0, slash == 0 ? 1 : slash), native.substr(slash + 1)};
}

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
  // Equal sizes are settled first, so that the loop may index both views by one counter.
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
  // stat follows symbolic links, so a link whose target is gone fails here and is found only by
  // the pass over the names.
  if (stat(JoinNative(dir, name).c_str(), &info) == 0) {
    *actual = std::string(name);
    return LookupResult::Found;
  }
  return LookUpCaseBlind(dir, name, actual);
}

LookupResult LookUpCaseBlind(const std::string& dir, std::string_view name, std::string* actual) {
  if (Cache().scopes > 0) return LookUpListed(dir, name, actual);
  DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
  if (listing == nullptr) return LookupResult::NotADirectory;
  // An entry is needed to change this; once the directory could be opened, running out of entries
  // means Missing and not NotADirectory.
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

DirectoryListingCache::DirectoryListingCache() { ++Cache().scopes; }

DirectoryListingCache::~DirectoryListingCache() {
  ListingCache& cache = Cache();
  // An inner scope that ends leaves the listings to the outer one.
  if (--cache.scopes > 0) return;
  // The kept directories go first because they point into the listings.
  cache.kept.clear();
  cache.nextKept = 0;
  cache.listings.clear();
}

LookupResult LookUpListed(const std::string& dir, std::string_view name, std::string* actual) {
  if (Cache().scopes == 0) return LookupResult::NotADirectory;
  const Listing* listing = CachedListing(dir);
  if (listing == nullptr) return LookupResult::NotADirectory;
  return FindListed(*listing, name, actual);
}

LookupResult WatchedListing::LookUp(const std::string& dir, std::string_view name, std::string* actual) {
  struct stat info;
  if (stat(JoinNative(dir, name).c_str(), &info) == 0) {
    *actual = std::string(name);
    return LookupResult::Found;
  }
  // This stat comes before the names are read. A change made during the reading leaves a later
  // time on the directory than the one noted, so the next lookup sees a difference and reads
  // again.
  if (stat(dir.empty() ? "." : dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    // Forgets the names, so that a directory that comes back is read anew.
    read_ = false;
    return LookupResult::NotADirectory;
  }
  // Device and inode tell apart a directory that was replaced by another under the same path; the
  // time is compared down to the nanosecond.
  const bool same = read_ && settled_ && dir == dir_ && info.st_dev == device_ && info.st_ino == inode_ &&
                    info.st_mtim.tv_sec == changed_.tv_sec && info.st_mtim.tv_nsec == changed_.tv_nsec;
  if (!same && !Read(dir, info)) return LookupResult::NotADirectory;
  return FindListed(names_, name, actual);
}

bool WatchedListing::Read(const std::string& dir, const struct stat& info) {
  read_ = ReadListing(dir, &names_);
  if (!read_) return false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  dir_ = dir;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  changed_ = info.st_mtim;
  constexpr time_t kSettleSeconds = 2;
  // With a change at second 100, names read at 101 are not settled and serve this one lookup only;
  // read at 102 they are kept. A change time ahead of the clock gives a negative difference and
  // never settles.
  settled_ = now.tv_sec - info.st_mtim.tv_sec >= kSettleSeconds;
  return true;
}

LookupResult LookUpInKeptDirectory(std::string_view dosDirectory, std::string_view name, std::string* joined) {
  for (const KeptDirectory& kept : Cache().kept) {
    // The spelling is compared byte for byte, so another letter case of the same DOS directory is
    // not recognised here.
    if (kept.dos != dosDirectory) continue;
    std::string actual;
    const LookupResult result = FindListed(*kept.listing, name, &actual);
    *joined = JoinNative(kept.native, result == LookupResult::Found ? std::string_view(actual) : name);
    return result;
  }
  return LookupResult::NotADirectory;
}

void KeepDirectory(std::string_view dosDirectory, const std::string& nativeDirectory) {
  ListingCache& cache = Cache();
  if (cache.scopes == 0) return;
  // Listing the directory now gives every kept entry a pointer that is never null, which
  // LookUpInKeptDirectory follows without a test.
  const Listing* listing = CachedListing(nativeDirectory);
  if (listing == nullptr) return;
  KeptDirectory kept{std::string(dosDirectory), nativeDirectory, listing};
  if (cache.kept.size() < kKeptDirectories) {
    cache.kept.push_back(std::move(kept));
    return;
  }
  // With all eight places taken the oldest entry is replaced: places 0, 1 and so on to 7, then 0
  // again. Its listing stays in the cache, where CachedListing still finds it.
  cache.kept[cache.nextKept] = std::move(kept);
  cache.nextKept = (cache.nextKept + 1) % kKeptDirectories;
}

void NoteNameAdded(std::string_view native) {
  ListingCache& cache = Cache();
  if (cache.scopes == 0) return;
  auto [dir, name] = SplitNative(native);
  auto found = cache.listings.find(dir);
  // A directory not listed yet needs no note, since its first reading will find the name on disk.
  if (found == cache.listings.end()) return;
  std::vector<std::string>& names = found->second[UpperAscii(name)];
  // A file created over an existing one is noted again, and the name must not stand in the list
  // twice.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

void NoteNameRemoved(std::string_view native) {
  ListingCache& cache = Cache();
  if (cache.scopes == 0) return;
  auto [dir, name] = SplitNative(native);
  auto found = cache.listings.find(dir);
  if (found == cache.listings.end()) return;
  auto entry = found->second.find(UpperAscii(name));
  if (entry == found->second.end()) return;
  // Only the exact spelling goes: removing "readme" leaves "README" findable under the same key.
  std::erase(entry->second, name);
  if (entry->second.empty()) found->second.erase(entry);
}

}  // namespace kalmo::platform
