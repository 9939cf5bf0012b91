// DOS paths on a POSIX disk: drive letters through KALMO_DRIVE_X, "\" or "/" between
// components, and names matched exactly first, then without regard to letter case.
#include "platform/dos_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/path_lookup.h"

namespace kalmo::platform {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
// The colon ends a directory part only when text is split for display or renaming. In path
// resolution it counts only as part of a leading drive letter, so a later one stays inside its
// component.
bool IsPathBreak(char c) { return c == '\\' || c == '/' || c == ':'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A non-letter before the colon makes no drive: "1:\X" is taken as a relative path whose first
// component is "1:".
bool HasDriveLetter(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && IsAsciiLetter(path[0]);
}

// Where a path starts: the mapped directory of its drive, "/" for a native path, or "" for a
// path relative to the current directory.
struct PathStart {
  std::string root;
  bool relative = false;
  // A view into the caller's path, as are the components cut from it, so that text must outlive
  // them.
  std::string_view rest;
};

// The path must not be empty, because front() is called on it; ResolvePath rejects an empty one
// first. Separators left at the start of rest do no harm, since Components drops empty parts.
DosError FindStart(std::string_view dosPath, PathStart* start) {
  if (HasDriveLetter(dosPath)) {
    DosError error = DriveDirectory(dosPath[0], &start->root);
    if (error != kDosOk) return error;
    start->rest = dosPath.substr(2);
  } else if (dosPath.front() == '/') {
    start->root.assign(1, '/');
    start->rest = dosPath;
  } else {
    start->relative = true;
    start->rest = dosPath;
  }
  return kDosOk;
}

// The components of rest with "." and empty ones dropped and ".." applied.
std::vector<std::string_view> Components(std::string_view rest, bool relative) {
  std::vector<std::string_view> parts;
  parts.reserve(static_cast<size_t>(std::count_if(rest.begin(), rest.end(), IsSeparator)) + 1);
  size_t pos = 0;
  while (pos <= rest.size()) {
    size_t end = pos;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    std::string_view part = rest.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (relative) {
        parts.push_back(part);
      }
      continue;
    }
    parts.push_back(part);
  }
  return parts;
}

// path + "/" + name in place, as JoinNative makes it.
void AppendComponent(std::string& path, std::string_view name) {
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
}

std::string Join(const std::string& root, const std::vector<std::string_view>& parts) {
  std::string joined = root;
  for (std::string_view part : parts) AppendComponent(joined, part);
  return joined.empty() ? std::string(".") : joined;
}

}  // namespace

std::string NativeFullPath(std::string_view dosPath) {
  std::string native;
  if (ResolvePath(dosPath, ResolveFor::Create, &native) != kDosOk) return std::string(dosPath);
  if (!native.empty() && native.front() == '/') return native;
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr) return native;
  std::string full(cwd);
  std::free(cwd);
  if (full.back() != '/') full += '/';
  return full + (native.compare(0, 2, "./") == 0 ? native.substr(2) : native);
}

DosError DriveDirectory(char driveLetter, std::string* native) {
  if (!IsAsciiLetter(driveLetter)) return kDosInvalidDrive;
  char upper = driveLetter >= 'a' ? static_cast<char>(driveLetter - 'a' + 'A') : driveLetter;
  std::string variable = std::string("KALMO_DRIVE_") + upper;
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr || *value == '\0') return kDosInvalidDrive;
  // "/home/sysop/bbs//" becomes "/home/sysop/bbs", while "/" keeps its only character.
  std::string directory(value);
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  *native = directory;
  return kDosOk;
}

DosError ResolvePath(std::string_view dosPath, ResolveFor purpose, std::string* native) {
  if (dosPath.empty()) return kDosPathNotFound;
  // A plain name (not "." or "..") after the last separator of a path that does not depend on
  // the current directory: while a listing cache lives, its directory is resolved once and kept.
  size_t directoryLength = dosPath.size();
  while (directoryLength > 0 && !IsSeparator(dosPath[directoryLength - 1])) --directoryLength;
  const std::string_view dosDirectory = dosPath.substr(0, directoryLength);
  const std::string_view lastName = dosPath.substr(dosDirectory.size());
  const bool keepable = !dosDirectory.empty() && (HasDriveLetter(dosPath) || dosPath.front() == '/') &&
                        !lastName.empty() && lastName != "." && lastName != "..";
  if (keepable) {
    std::string joined;
    switch (LookUpInKeptDirectory(dosDirectory, lastName, &joined)) {
      case LookupResult::Found: *native = std::move(joined); return kDosOk;
      case LookupResult::Missing:
        if (purpose == ResolveFor::Existing) return kDosFileNotFound;
        *native = std::move(joined);  // a new name keeps the case as written
        return kDosOk;
      case LookupResult::NotADirectory: break;
    }
  }

  PathStart start;
  DosError error = FindStart(dosPath, &start);
  if (error != kDosOk) return error;
  std::vector<std::string_view> parts = Components(start.rest, start.relative);

  // While a listing cache lives, a name in a directory that can be listed as written is looked
  // up in its listing and nothing is asked of the disk.
  std::string parent = start.root;
  if (!parts.empty()) {
    for (size_t i = 0; i + 1 < parts.size(); ++i) AppendComponent(parent, parts[i]);
    std::string actual;
    switch (parts.back() == ".." ? LookupResult::NotADirectory : LookUpListed(parent, parts.back(), &actual)) {
      case LookupResult::Found:
        if (keepable) KeepDirectory(dosDirectory, parent);
        *native = JoinNative(parent, actual);
        return kDosOk;
      case LookupResult::Missing:
        if (keepable) KeepDirectory(dosDirectory, parent);
        if (purpose == ResolveFor::Existing) return kDosFileNotFound;
        *native = JoinNative(parent, parts.back());  // a new name keeps the case as written
        return kDosOk;
      case LookupResult::NotADirectory:
        break;
    }
  }

  std::string asWritten = Join(start.root, parts);
  struct stat info;
  if (stat(asWritten.c_str(), &info) == 0) {
    *native = asWritten;
    return kDosOk;
  }
  if (errno == ENAMETOOLONG) return kDosPathNotFound;
  if (parts.empty()) return kDosPathNotFound;  // the mapped directory itself is missing

  // Slow path: walk the components, each found exactly or case-blind.
  std::string current = start.root;
  for (size_t i = 0; i < parts.size(); ++i) {
    bool last = i + 1 == parts.size();
    if (parts[i] == "..") {
      current = JoinNative(current, parts[i]);
      continue;
    }
    std::string actual;
    switch (LookUpName(current, parts[i], &actual)) {
      case LookupResult::Found:
        current = JoinNative(current, actual);
        break;
      case LookupResult::Missing:
        if (!last) return kDosPathNotFound;
        if (purpose == ResolveFor::Existing) return kDosFileNotFound;
        current = JoinNative(current, parts[i]);  // a new name keeps the case as written
        break;
      case LookupResult::NotADirectory:
        return kDosPathNotFound;
    }
  }
  *native = current;
  return kDosOk;
}

// A path ending in "/" gets a backslash too; the empty component between them is dropped on
// resolving.
std::string WithTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != '\\' && result.back() != ':') result += '\\';
  return result;
}

// Together with FileNamePart this splits the text without loss: "C:\FILES\A.ZIP" gives "C:\FILES\"
// and "A.ZIP", "C:NAME" gives "C:" and "NAME".
std::string DirectoryPart(std::string_view path) {
  size_t end = path.size();
  while (end > 0 && !IsPathBreak(path[end - 1])) --end;
  return std::string(path.substr(0, end));
}

std::string FileNamePart(std::string_view path) {
  size_t start = path.size();
  while (start > 0 && !IsPathBreak(path[start - 1])) --start;
  return std::string(path.substr(start));
}

// The last dot counts, so "A.TAR.GZ" gives ".GZ".
std::string ExtensionPart(std::string_view fileName) {
  std::string name = FileNamePart(fileName);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Cutting by length works because the extension is always the tail of the path.
std::string WithoutExtension(std::string_view path) {
  return std::string(path.substr(0, path.size() - ExtensionPart(path).size()));
}

std::string WithExtensionInSameCase(std::string_view fileName, std::string_view extension) {
  auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
  auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto isLetter = [&](char c) { return isLower(c) || isUpper(c); };
  const std::string oldExtension = ExtensionPart(fileName);
  const std::string base = WithoutExtension(fileName);
  // The case of each place: the old extension's letters, else the base name's.
  std::string pattern;
  // Only letters enter the pattern, so the dot and digits take up no place in it.
  for (char c : oldExtension)
    if (isLetter(c)) pattern += c;
  if (pattern.empty()) {
    bool anyLower = false;
    bool anyUpper = false;
    for (char c : base) {
      anyLower |= isLower(c);
      anyUpper |= isUpper(c);
    }
    // One letter is enough, as its last place serves for all further ones and only its case is
    // used.
    if (anyLower && !anyUpper) pattern.push_back('a');
  }
  std::string result(extension);
  size_t place = 0;
  for (char& c : result) {
    if (!isLetter(c) || pattern.empty()) continue;
    // For "a.Gz" and ".BAK" the pattern is "Gz": B follows G and stays, A follows z, and K reuses
    // z, giving "a.Bak".
    const char model = pattern[std::min(place, pattern.size() - 1)];
    ++place;
    if (isLower(model) && isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    if (isUpper(model) && isLower(c)) c = static_cast<char>(c - 'a' + 'A');
  }
  return base + result;
}

// The first dot divides base from extension. "A.B.C" passes the length test with 1 and 3
// characters, and its second dot is refused in the loop; "NAME." passes with an empty extension,
// ".BAT" fails for its empty base.
bool IsValidDosName(std::string_view name) noexcept {
  constexpr std::string_view kForbidden = "\"*+,/:;<=>?[\\]| ";
  size_t dot = name.find('.');
  size_t baseLength = dot == std::string_view::npos ? name.size() : dot;
  size_t extensionLength = dot == std::string_view::npos ? 0 : name.size() - dot - 1;
  if (baseLength < 1 || baseLength > 8 || extensionLength > 3) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (i == dot) continue;
    if (c < 32 || c >= 127 || c == '.' || kForbidden.find(static_cast<char>(c)) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace kalmo::platform
