// DOS paths on a POSIX disk.
//
// The BBS databases and the settings hold DOS paths such as C:\FILES\UTIL\. A path is resolved
// to a native path like this:
//   - a drive letter X: is replaced by the directory in the environment variable KALMO_DRIVE_X
//     (KALMO_DRIVE_C=/home/sysop/bbs); an unmapped drive gives error 15;
//   - "\" and "/" both separate components;
//   - a path that starts with "/" is native and is used as it is (still matched case-blind);
//   - any other path is relative to the current directory, as DOS would take it (so is one
//     that starts with "\" but has no drive letter);
//   - each component is matched first exactly, then without regard to letter case, against
//     the names that exist (DOS names are case-blind); a missing directory on the way gives
//     error 3, a missing last component error 2;
//   - a new file or directory gets its last component as written.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmo::platform {

enum class ResolveFor {
  Existing,  // the whole path must exist (2 for a missing last part, 3 for a missing directory)
  Create,    // every directory must exist; the last part may be missing (then kept as written)
};

// Resolves a DOS (or native) path. On success *native holds the native path.
//   0 success; 2 last component missing (Existing only); 3 a directory on the way is missing
//   or the path is empty; 15 the drive letter is not mapped.
// Details: either letter case of the drive letter works (the variable name uses the capital);
// "C:" alone is the mapped directory itself and "C:NAME" means "C:\NAME"; empty components and
// "." are skipped and ".." goes up (never above the mapped directory or "/"; a relative path
// may start with ".." components); a relative result stays relative. When the path exists as
// written, resolving it costs one stat.
DosError ResolvePath(std::string_view dosPath, ResolveFor purpose, std::string* native);

// The native path a DOS (or native) path stands for, made absolute from the current directory,
// for messages that tell the sysop where a file went; the path as written when it cannot be
// resolved (an unmapped drive, a missing directory).
std::string NativeFullPath(std::string_view dosPath);

// The directory drive letter X stands for (KALMO_DRIVE_X, without trailing "/" unless it is
// "/" itself). Either letter case is accepted.
//   0 mapped; 15 not a letter, or the variable is unset or empty.
DosError DriveDirectory(char driveLetter, std::string* native);

// The backslash rule: appends "\" unless the text is empty or ends in "\" or ":".
std::string WithTrailingBackslash(std::string_view path);

// The directory part of a path, up to and including its last "\", "/" or ":" ("" if none).
std::string DirectoryPart(std::string_view path);

// The part after the last "\", "/" or ":".
std::string FileNamePart(std::string_view path);

// The extension of a file name including the dot (".ZIP"), or "" when there is none. Only the
// file-name part of a path counts ("C:\A.B\FILE" has none); "NAME." gives ".".
std::string ExtensionPart(std::string_view fileName);

// The path without its extension (for work files such as FILES.$$$ beside FILES.BBS).
std::string WithoutExtension(std::string_view path);

// A file name with its extension replaced by extension (".BAK"), whose letters take the letter
// case of the old extension's letters place by place (past its end, the case of its last
// letter): files.bbs -> files.bak, Files.Bbs -> Files.Bak, FILES.BBS -> FILES.BAK. A name
// without letters in its extension takes the case of its base name when that is all lower
// case, else the extension as given.
std::string WithExtensionInSameCase(std::string_view fileName, std::string_view extension);

// True for a name DOS could hold: base of 1..8 and extension of 0..3 characters, at most one
// dot, no character DOS forbids (control characters, blank, " * + , / : ; < = > ? [ \ ] |),
// only ASCII (DEL, code 127, counts as a control character).
bool IsValidDosName(std::string_view name) noexcept;

}  // namespace kalmo::platform
