// Parsing of kalmo's arguments and the switch list.
#include "frame/command_line.h"

#include "batchlog/batch_log.h"
#include "platform/text.h"
#include "toolkit/console_text.h"

namespace kalmo {

namespace {

// Cuts the copy that switches are matched on, and the /S: name once its prefix is off. The text of
// /FIND: and the unknown argument come from the raw argument and keep their full length.
constexpr size_t kMaxArgument = 79;

std::string Upper(std::string_view text) { return platform::UpperCase(text); }

// Expects an upper-cased argument. The list letters must be the whole argument, while the slash
// switches match by their start, so "/DEBUG" counts as /D but "NEWS" is no switch.
bool IsSwitch(const std::string& argument) {
  return argument == "N" || argument == "F" || argument == "C" || argument.starts_with("/D") ||
         argument.starts_with("/M") || argument.starts_with("/S:") || argument.starts_with("/O:");
}

// The length of "/FIND:" or "--FIND=" at the start of an upper-cased argument; 0 without.
size_t FindPrefixLength(std::string_view argument) {
  // Neither prefix is empty, so 0 is free to mean "no match"; the lengths returned are 6 and 7.
  for (std::string_view prefix : {std::string_view("/FIND:"), std::string_view("--FIND=")})
    if (argument.starts_with(prefix)) return prefix.size();
  return 0;
}

}  // namespace

// Options are added to, never reset, and a return from inside the loop keeps what was set before
// it: "N ? F" gives ShowUsage with makeNews set and F not looked at.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments,
                                   StartupOptions* options) {
  options->hasArguments = options->hasArguments || !arguments.empty();
  bool unknown = false;
  for (const std::string& raw : arguments) {
    std::string argument = Upper(raw).substr(0, kMaxArgument);
    // Must come before the test for "?", or a wildcard in the search text would bring up the
    // switch list. The prefix is found in the upper-cased copy but cut from raw, so the text keeps
    // its letter case. "/FIND:" alone still sets find, with an empty text, and a later /FIND:
    // replaces the text of an earlier one.
    if (const size_t prefix = FindPrefixLength(argument); prefix != 0) {
      options->find = true;
      options->findText = raw.substr(prefix);
      continue;
    }
    if (argument.find('?') != std::string::npos) return CommandLineResult::ShowUsage;
    if (argument == "--HELP" || argument == "-H") return CommandLineResult::ShowHelp;
    if (argument == "--VERSION") return CommandLineResult::ShowVersion;
    if (argument == "/CHECK" || argument == "--CHECK") {
      options->check = true;
      continue;
    }
    // Only the first unknown argument is kept for the message. The loop goes on, so a later --help
    // is still answered and later switches still take effect; Unknown is returned once all
    // arguments are read.
    if (!IsSwitch(argument) && !unknown) {
      unknown = true;
      options->unknownArgument = raw;
    }
    // These tests need no else: an unknown argument matches none of them. compare() from position
    // 0 copes with an argument shorter than the prefix, even an empty one.
    if (argument == "N") options->makeNews = true;
    if (argument == "F") options->makeTotal = true;
    if (argument == "C") options->makeCondensed = true;
    if (argument.compare(0, 2, "/D") == 0) options->debugMode = true;
    if (argument.compare(0, 2, "/M") == 0) options->monochromeColours = true;
    // The file name is taken afresh from the whole argument, then cut.
    if (argument.compare(0, 3, "/S:") == 0)
      options->setupFileName = Upper(std::string_view(raw).substr(3)).substr(0, kMaxArgument);
  }
  return unknown ? CommandLineResult::Unknown : CommandLineResult::Run;
}

const std::vector<std::string>& UsageLines() {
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

// Works on a copy, because UsageLines() hands out its one shared list and appending there would
// lengthen the plain switch list too.
std::vector<std::string> HelpLines() {
  std::vector<std::string> lines = UsageLines();
  for (const char* line : {"",
                           "/CHECK, --check - Check the setup (areas, drives, list directories,",
                           "                  unpackers) and end: status 0 fine, 2 problems.",
                           "/FIND:<text>    - Print each file whose name or description holds the",
                           "  --find=<text>   text (* and ? are wildcards for names) and end:",
                           "                  status 0 found, 1 nothing found, 2 no search.",
                           "-h, --help      - Show these switches.",
                           "--version       - Show the version and the licence."})
    lines.emplace_back(line);
  return lines;
}

const std::vector<std::string>& VersionLines() {
  static const std::vector<std::string> lines = {
      std::string(kProgramVersionText) + ", the file-area manager of a bulletin board system",
      "Licensed under the MIT licence; see the file LICENSE.",
  };
  return lines;
}

void ShowUsage() { ShowLines(UsageLines()); }

void ShowLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) WriteConsoleLine(line);
}

// The help lines go to standard error as well, so a redirected standard output receives none of
// this.
void ShowUnknownArgument(const std::string& argument) {
  WriteErrorLine("kalmo: unknown argument '" + argument + "'");
  for (const std::string& line : HelpLines()) WriteErrorLine(line);
}

}  // namespace kalmo
