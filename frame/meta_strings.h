// The meta strings of external command lines: a tilde and one character, replaced by a value of
// the current area and file before the line is run.
//
//   ~C  the area's download directory        ~P  the area's files.bbs
//   ~N  the current file (directory + name)  ~F  the current file's name
//   ~@  the file listing the tagged files    ~A  the area's name
//   ~D  the current file's description
//
// Every value goes in as one shell-quoted word (frame/shell_quote.h), so the operator's command
// line must not quote the metas itself: `less ~N`, not `less "~N"`. Quoted words next to each
// other form one word, so `~C~F` is the file's path as well. The path values are native paths
// (the programs run on Linux): see NativePathOf.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

struct MetaValues {
  std::string areaPath;     // ~C
  std::string filesBbs;     // ~P
  std::string filePath;     // ~N
  std::string fileName;     // ~F
  std::string tagFile;      // ~@
  std::string areaName;     // ~A
  std::string description;  // ~D
};

// The meta that makes kalmo write the list of tagged files before the run.
inline constexpr std::string_view kTagFileMeta = "~@";

// The command line with every meta string replaced by its value, shell-quoted. The line is
// read once from left to right and a value is never read again, so a value that itself holds
// a meta string (an area named "Tools ~D") stays as it is. A tilde before any other character
// stays as written.
std::string ExpandMetaValues(std::string_view commandLine, const MetaValues& values);

// The native path a DOS (or native) path stands for, as a program on Linux needs it: absolute,
// every name that exists in its on-disk spelling (matched case-blind, as DOS names are), a name
// that does not exist as written. A directory path (one ending in "\" or "/") keeps a final
// "/". A path that cannot be resolved (its drive is not mapped) is given back as written.
std::string NativePathOf(std::string_view dosPath);

}  // namespace kalmo
