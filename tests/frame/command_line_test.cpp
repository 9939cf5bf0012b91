// The command line of kalmo: list letters, switches, the settings file name and the switch
// list, as one table of argument lists.
#include "frame/command_line.h"

#include <gtest/gtest.h>

namespace kalmo {
namespace {

struct CommandLineCase {
  std::vector<std::string> arguments;
  CommandLineResult result;
  bool total, news, condensed, debug, monochrome;
  std::string setupFile;
};

TEST(ParseCommandLine, ReadsEveryArgumentInOrder) {
  const CommandLineCase cases[] = {
      {{"F", "N", "C"}, CommandLineResult::Run, true, true, true, false, false, ""},
      {{"n"}, CommandLineResult::Run, false, true, false, false, false, ""},  // upper-cased
      {{"NF"}, CommandLineResult::Run, false, false, false, false, false, ""},
      {{"-N"}, CommandLineResult::Run, false, false, false, false, false, ""},
      {{"/D"}, CommandLineResult::Run, false, false, false, true, false, ""},
      {{"/debug", "/mono"}, CommandLineResult::Run, false, false, false, true, true, ""},
      {{"/S:"}, CommandLineResult::Run, false, false, false, false, false, ""},
      {{"/s:c:\\bbs\\kalmo.ctl"}, CommandLineResult::Run, false, false, false, false, false,
       "C:\\BBS\\KALMO.CTL"},
      {{"/S:A.CTL", "/S:b.ctl"}, CommandLineResult::Run, false, false, false, false, false, "B.CTL"},
      {{"/O:60000", "anything"}, CommandLineResult::Run, false, false, false, false, false, ""},
      {{"?"}, CommandLineResult::ShowUsage, false, false, false, false, false, ""},
      {{"F", "/S:X?"}, CommandLineResult::ShowUsage, true, false, false, false, false, ""},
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
    EXPECT_EQ(options.setupFileName, c.setupFile);
    EXPECT_TRUE(options.hasArguments);
  }
}

TEST(ParseCommandLine, CutsLongArgumentsTo79Characters) {
  StartupOptions options;
  std::string longName = "/S:" + std::string(100, 'x');
  ParseCommandLine({longName}, &options);
  EXPECT_EQ(options.setupFileName, std::string(79, 'X'));
  // A question mark beyond the 79th character is cut off before it is looked for.
  EXPECT_EQ(ParseCommandLine({std::string(80, 'A') + "?"}, &options), CommandLineResult::Run);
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
