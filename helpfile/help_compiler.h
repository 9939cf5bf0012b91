// The help compiler: a help source (after the key-name pre-pass) in two passes to a compiled
// help file (helpfile/help_format.h).
//
// The source language. A line starting with "!" is a directive: the word after "!" (up to a
// blank or ";", 8 characters kept) upper-cased, of which the first five characters must equal
// a name below; a line starting with ";" is a comment; every other line (an empty one too) is
// text of the current topic.
//   !TOPIC n [name]   starts topic n (1..65535), with an optional name of up to 80 characters
//   !LINE             forced line break          !PAGE      page break
//   !WIDTH n          window width, frame included (before the first TOPIC; default 40)
//   !INDEX n          the topic's sort key in the index (default 0x7777)
//   !NOINDEX          keeps the topic out of the index
//   !INCLUDE name     reads another file in place of the line (one level deep)
//   !WRAP, !NOWRAP    word wrap to the width - 4 (the default) or lines taken as they are
// In text, characters 1, 2 and 3 switch alternate attributes; a cross-reference is character
// 4, the decimal topic number, character 5, the highlighted text, character 5.
//
// Pass 1 finds the highest topic number and the longest name and counts how often each
// character occurs; the 16 most frequent become the character table. Pass 2 codes the text,
// wrapping it, and the index is sorted at the end.
#pragma once

#include <string>

#include "helpfile/compiler_console.h"

namespace kalmo {

struct HelpCompileJob {
  std::string sourcePath;
  std::string sourceName;        // as the messages name it ("Help.$$$")
  std::string outputPath;
  std::string outputName;        // ("Kalmo.Hlp")
  std::string includeDirectory;  // where INCLUDE names without a drive or "/" are looked for
};

// The output is written under a temporary name and takes the output file's name only once it
// is complete and on the disk (platform/file_replace.h): whatever stops a compile, an older
// output file stays as it was.
enum class HelpCompileResult : uint8_t {
  Compiled,     // the output file is complete
  SourceError,  // an error in the source: nothing was written
  OtherError,   // a file that cannot be made, opened or written, nesting, no topics, a limit
                // of the format: nothing was written
};

// Compiles; progress, warnings ("WARNING: ...") and errors ("ERROR: ...", with "File: ",
// "Line number: " and the source line where the source is at fault) go to the console.
HelpCompileResult CompileHelp(const HelpCompileJob& job, CompilerConsole& console);

}  // namespace kalmo
