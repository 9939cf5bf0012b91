// The pre-pass of help compiling: the help source is copied line by line to an intermediate
// file, every key marker (character 19 and three digits naming an editor command) replaced by
// the name of the key the sysop bound to that command, so that the help names the keys as they
// really are.
#pragma once

#include <string>
#include <string_view>

#include "helpfile/compiler_console.h"
#include "settings/key_table.h"

namespace kalmo {

inline constexpr char kKeyMarker = 19;
inline constexpr size_t kKeyNameWidth = 8;

// Every marker of the line followed by three digits n becomes CommandKeyName(n) cut or padded
// to 8 characters; the line is kept to 255 characters. A marker without three digits after it
// stays as it is.
std::string InsertKeyNamesInLine(std::string line, const KeyDefinitionTable& keys);

struct KeyNamesFiles {
  std::string sourcePath;
  std::string sourceName;  // as the messages name it ("Kalmo.Txt")
  std::string targetPath;
  std::string targetName;  // ("Help.$$$")
};

// Writes "Keynames are being inserted :" with a running line count. True when every line was
// copied and both files closed without error; otherwise the console says what failed
// ("Couldn't open Kalmo.Txt : 2 (file not found)" and the path on the next line, "Couldn't
// create Help.$$$ : 5 (access denied)" and its path, "Something went wrong while scanning
// Kalmo.Txt").
bool InsertKeyNames(const KeyNamesFiles& files, const KeyDefinitionTable& keys,
                    CompilerConsole& console);

}  // namespace kalmo
