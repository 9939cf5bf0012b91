// Helpers for the help compiler tests: a source compiled in a temporary directory, the
// compiler's lines, the file it wrote, and topic codes shown readably.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "helpfile/compiler_console.h"
#include "helpfile/help_compiler.h"
#include "helpfile/help_file.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {

// Lines joined, each ended by CR LF.
inline std::string Source(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct CompileRun {
  HelpCompileResult result = HelpCompileResult::OtherError;
  std::vector<std::string> lines;  // the compiler's console, as shown
  bool outputExists = false;
  std::string bytes;               // the output file
};

// Compiles dir/HELP.SRC (written from source) to dir/OUT.HLP; INCLUDE names are taken from dir.
inline CompileRun CompileText(const TempDir& dir, const std::string& source) {
  WriteFile(dir / "HELP.SRC", source);
  CompilerTranscript transcript;
  CompileRun run;
  run.result = CompileHelp(
      HelpCompileJob{dir / "HELP.SRC", "Help.$$$", dir / "OUT.HLP", "Out.Hlp", dir.path()},
      transcript);
  run.lines = transcript.Lines();
  run.outputExists = FileExists(dir / "OUT.HLP");
  run.bytes = ReadFile(dir / "OUT.HLP");
  return run;
}

// Codes as text: characters as they are, end of line "|", page break "^L", cross-reference
// "{4:n}", other control codes "<n>".
inline std::string Readable(const std::vector<uint8_t>& codes) {
  std::string text;
  for (size_t i = 0; i < codes.size(); ++i) {
    const uint8_t c = codes[i];
    if (c == 13) {
      text += '|';
    } else if (c == 12) {
      text += "^L";
    } else if (c == 4 && i + 2 < codes.size()) {
      text += "{4:" + std::to_string(codes[i + 1] | codes[i + 2] << 8) + "}";
      i += 2;
    } else if (c < 32) {
      text += "<" + std::to_string(c) + ">";
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

inline std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The readable codes of a topic of a compiled file; "(no topic)" or "(broken file)" otherwise.
inline std::string TopicText(const std::string& fileBytes, uint16_t topic) {
  HelpFile file;
  if (file.Load(Bytes(fileBytes)) != HelpFileStatus::Ok) return "(broken file)";
  std::vector<uint8_t> codes;
  if (!file.TopicCodes(topic, &codes)) return "(no topic)";
  return Readable(codes);
}

}  // namespace kalmo::testing
