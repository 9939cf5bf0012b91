// The command line of kalmo: list letters, switches, the settings file name and the switch
// list, as one table of argument lists.
#include "frame/command_line.h"

#include <gtest/gtest.h>

namespace kalmo {
namespace {

struct CommandLineCase {
  std::vector<std::string> arguments;
  CommandLineResult result;
  bool total, news, condensed, debug, monochrome, check;
  std::string setupFile;
  std::string unknown;  // the argument refused
};

TEST(ParseCommandLine, ReadsEveryArgumentInOrder) {
  using R = CommandLineResult;
  const CommandLineCase cases[] = {
      {{"F", "N", "C"}, R::Run, true, true, true, false, false, false, "", ""},
      {{"n"}, R::Run, false, true, false, false, false, false, "", ""},  // upper-cased
      {{"/D"}, R::Run, false, false, false, true, false, false, "", ""},
      {{"/debug", "/mono"}, R::Run, false, false, false, true, true, false, "", ""},
      {{"/S:"}, R::Run, false, false, false, false, false, false, "", ""},
      {{"/s:c:\\bbs\\kalmo.ctl"}, R::Run, false, false, false, false, false, false, "C:\\BBS\\KALMO.CTL", ""},
      {{"/S:A.CTL", "/S:b.ctl"}, R::Run, false, false, false, false, false, false, "B.CTL", ""},
      {{"/O:60000"}, R::Run, false, false, false, false, false, false, "", ""},
      {{"/CHECK"}, R::Run, false, false, false, false, false, true, "", ""},
      {{"--check", "/S:x.ctl"}, R::Run, false, false, false, false, false, true, "X.CTL", ""},
      {{"?"}, R::ShowUsage, false, false, false, false, false, false, "", ""},
      {{"F", "/S:X?"}, R::ShowUsage, true, false, false, false, false, false, "", ""},
      {{"--help"}, R::ShowHelp, false, false, false, false, false, false, "", ""},
      {{"-h"}, R::ShowHelp, false, false, false, false, false, false, "", ""},
      {{"--Version"}, R::ShowVersion, false, false, false, false, false, false, "", ""},
      // Refused: what is not a switch, the first of them named; a request for the usage wins.
      {{"NF"}, R::Unknown, false, false, false, false, false, false, "", "NF"},
      {{"-N"}, R::Unknown, false, false, false, false, false, false, "", "-N"},
      {{"F", "anything", "-x"}, R::Unknown, true, false, false, false, false, false, "", "anything"},
      {{""}, R::Unknown, false, false, false, false, false, false, "", ""},
      {{"x", "-h"}, R::ShowHelp, false, false, false, false, false, false, "", "x"},
  };
  for (const CommandLineCase& c : cases) {
    StartupOptions options;
    SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.back());
    EXPECT_EQ(ParseCommandLine(c.arguments, &options), c.result);
    EXPECT_EQ(options.makeTotal, c.total);
    EXPECT_EQ(options.makeNews, c.news);
    EXPECT_EQ(options.makeCondensed, c.condensed);
    EXPECT_EQ(options.debugMode, c.debug);
    EXPECT_EQ(options.monochromeColours, c.monochrome);
    EXPECT_EQ(options.check, c.check);
    EXPECT_EQ(options.setupFileName, c.setupFile);
    EXPECT_EQ(options.unknownArgument, c.unknown);
    EXPECT_TRUE(options.hasArguments);
  }
}

TEST(ParseCommandLine, CutsLongArgumentsTo79Characters) {
  StartupOptions options;
  std::string longName = "/S:" + std::string(100, 'x');
  ParseCommandLine({longName}, &options);
  EXPECT_EQ(options.setupFileName, std::string(79, 'X'));
  // A question mark beyond the 79th character is cut off before it is looked for (and what is
  // left is no switch).
  EXPECT_EQ(ParseCommandLine({std::string(80, 'A') + "?"}, &options), CommandLineResult::Unknown);
}

// The usage text opens with its heading and explains every switch the parser takes, one line
// each, the switch first and its explanation after " - ".
TEST(ShowUsage, ExplainsEverySwitchTheParserTakes) {
  const std::vector<std::string>& lines = UsageLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "- Valid commandline switches :");
  for (const char* usage : {"F", "N", "C", "/M", "/D", "/S:<FileName>", "/O:<Buffersize>"}) {
    int found = 0;
    for (const std::string& line : lines) {
      if (line.starts_with(std::string(usage) + " ") && line.find(" - ") != std::string::npos) ++found;
    }
    EXPECT_EQ(found, 1) << usage;
  }
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace kalmo
