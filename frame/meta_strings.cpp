// Meta strings replaced by shell-quoted values, and native paths for the values.
#include "frame/meta_strings.h"

#include "frame/shell_quote.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"

namespace kalmo {

namespace {

// The value a meta character stands for, or nullptr when it is none.
const std::string* ValueOf(char meta, const MetaValues& values) {
  // The match is case-sensitive: "~n" is no meta string and stays in the line.
  switch (meta) {
    case 'C': return &values.areaPath;
    case 'P': return &values.filesBbs;
    case 'N': return &values.filePath;
    case 'F': return &values.fileName;
    case '@': return &values.tagFile;
    case 'A': return &values.areaName;
    case 'D': return &values.description;
    default: return nullptr;
  }
}

bool EndsInSeparator(std::string_view path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

}  // namespace

std::string ExpandMetaValues(std::string_view commandLine, const MetaValues& values) {
  std::string expanded;
  for (size_t i = 0; i < commandLine.size(); ++i) {
    // A tilde at the very end has no character after it and is copied as it is. In "~~N" the first
    // tilde is copied too, and the second one with N is replaced.
    const std::string* value =
        commandLine[i] == '~' && i + 1 < commandLine.size() ? ValueOf(commandLine[i + 1], values) : nullptr;
    if (value == nullptr) {
      expanded += commandLine[i];
      continue;
    }
    expanded += ShellQuoted(*value);
    // Steps over the meta character; the loop itself steps over the tilde.
    ++i;
  }
  return expanded;
}

std::string NativePathOf(std::string_view dosPath) {
  // Noted before the loop below strips the separators, so that a final "/" can be put back at the
  // end.
  const bool directory = EndsInSeparator(dosPath);
  std::string_view path = dosPath;
  while (path.size() > 1 && EndsInSeparator(path)) path.remove_suffix(1);
  std::string native;
  if (path.empty() || platform::ResolvePath(path, platform::ResolveFor::Create, &native) != platform::kDosOk)
    return std::string(dosPath);
  // A relative result gets the current directory in front: "files" under "/bbs" becomes
  // "/bbs/files", and "." becomes "/bbs".
  if (native.empty() || native.front() != '/') {
    std::string current;
    if (platform::GetCurrentDirectory(&current) == platform::kDosOk) {
      native = native.empty() || native == "." ? current : current + "/" + native;
    }
  }
  // The root already ends in "/" and must not get a second one.
  if (directory && native.back() != '/') native += '/';
  return native;
}

}  // namespace kalmo
