// Parsing of kalmo's arguments and the switch list.
#include "frame/command_line.h"

#include "frame/console_text.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// Turns the argument list into StartupOptions and prints the switch list. Arguments are compared
// in upper case; the list letters must be the whole argument, while /D, /M and /S: are matched by
// their first characters. An argument that matches nothing is passed over without an error, and no
// flag is ever set back to false.
constexpr size_t kMaxArgument = 79;

std::string Upper(std::string_view text) { return platform::UpperCase(text); }

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments,
                                   StartupOptions* options) {
  options->hasArguments = options->hasArguments || !arguments.empty();
  for (const std::string& raw : arguments) {
    // A question mark beyond the 79th character is cut off here and does not count.
    std::string argument = Upper(raw).substr(0, kMaxArgument);
    // Ends the parsing at once: switches before this argument are already stored, later ones are
    // not read.
    if (argument.find('?') != std::string::npos) return CommandLineResult::ShowUsage;
    if (argument == "N") options->makeNews = true;
    if (argument == "F") options->makeTotal = true;
    if (argument == "C") options->makeCondensed = true;
    if (argument.compare(0, 2, "/D") == 0) options->debugMode = true;
    if (argument.compare(0, 2, "/M") == 0) options->monochromeColours = true;
    // The file name is taken afresh from the whole argument, then cut.
    if (argument.compare(0, 3, "/S:") == 0)
      options->setupFileName = Upper(std::string_view(raw).substr(3)).substr(0, kMaxArgument);
  }
  return CommandLineResult::Run;
}

const std::vector<std::string>& UsageLines() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> lines = {
      "- Valid commandline switches :",
      "",
      "F    - Create a full/total filelist.",
      "N    - Create a news filelist.",
      "C    - Create a condensed filelist.",
      "",
      "/M   - Use monochrome colourset.",
      "/D   - Debug mode. Display more info when selecting areas.",
      "",
      "/S:<FileName>   - Use <FileName> as setupfile.",
      "/O:<Buffersize> - Change overlay buffer to <BufferSize>.",
  };
  return lines;
}

void ShowUsage() {
  for (const std::string& line : UsageLines()) WriteConsoleLine(line);
}

}  // namespace kalmo
