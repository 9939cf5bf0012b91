// The command lines of kalmo and kalset as a Linux user types them, run on the built programs
// without a terminal: the usage and the version on standard output with status 0, an unknown
// argument on standard error with status 64, a start that needs a terminal without one with 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/command_line.h"
#include "settings/setup_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {
namespace {

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct ArgumentCase {
  const char* program;
  std::vector<std::string> arguments;
  int status;
  std::vector<std::string> out;  // texts standard output holds ("" alone: it is empty)
  std::vector<std::string> err;  // texts standard error holds ("" alone: it is empty)
};

bool Holds(const std::string& text, const std::vector<std::string>& parts) {
  if (parts.size() == 1 && parts[0].empty()) return text.empty();
  for (const std::string& part : parts)
    if (text.find(part) == std::string::npos) return false;
  return true;
}

TEST(ProgramArguments, BothProgramsAnswerAsLinuxProgramsDo) {
  TempDir home;
  SetupRecord setup;
  SetDefaultSetup(&setup);
  ASSERT_EQ(WriteSetupFile(home / "KALMO.CTL", setup, DefaultKeyTable()), platform::kDosOk);
  const std::string usage = CrLfLines(UsageLines());
  const std::string help = CrLfLines(HelpLines());
  const std::string unknownHelp = [] {
    std::string text;
    for (const std::string& line : HelpLines()) text += line + "\n";
    return text;
  }();
  const std::string kalsetRule = "${XDG_CONFIG_HOME:-$HOME/.config}/kalmo";
  const std::string saves = "This start saves the settings to " + home.path();
  const ArgumentCase cases[] = {
      {"kalmo", {"?"}, 0, {usage}, {""}},  // the switch list, as ever
      {"kalmo", {"--help"}, 0, {help}, {""}},
      {"kalmo", {"-h"}, 0, {help}, {""}},
      {"kalmo", {"--version"}, 0, {CrLfLines(VersionLines())}, {""}},
      {"kalmo", {"x"}, 64, {""}, {"kalmo: unknown argument 'x'\n" + unknownHelp}},
      {"kalmo", {"NF"}, 64, {""}, {"kalmo: unknown argument 'NF'\n"}},
      {"kalmo", {"F", "-n"}, 64, {""}, {"kalmo: unknown argument '-n'\n"}},
      {"kalmo", {"x", "--help"}, 0, {help}, {""}},  // a request for the usage wins
      {"kalmo", {}, 1, {""}, {"kalmo needs a terminal"}},
      {"kalmo", {"/D", "/m"}, 1, {""}, {"kalmo needs a terminal"}},
      {"kalset", {"?"}, 0, {"Usage: kalset [/S:settings-file]", "$KALMO_HOME when it is set", kalsetRule, saves}, {""}},
      {"kalset", {"--help"}, 0, {"Usage: kalset [/S:settings-file]", "$KALMO_HOME", kalsetRule, saves}, {""}},
      {"kalset", {"-h"}, 0, {"Usage: kalset [/S:settings-file]"}, {""}},
      {"kalset", {"--version"}, 0, {"Kalset 1.96", "MIT licence"}, {""}},
      {"kalset", {"x"}, 64, {""}, {"kalset: unknown argument 'x'\nUsage: kalset [/S:settings-file]", saves}},
      {"kalset", {}, 1, {""}, {"kalset needs a terminal"}},
      {"kalset", {"/S:" + home.path() + "KALMO.CTL"}, 1, {""}, {"kalset needs a terminal"}},
  };
  for (const ArgumentCase& c : cases) {
    std::string shown = c.program;
    for (const std::string& argument : c.arguments) shown += " '" + argument + "'";
    SCOPED_TRACE(shown);
    const ProgramOutput run =
        RunAsCronDoes(BinaryDir() + c.program, c.arguments, {{"KALMO_HOME", home.path()}, {"TERM", std::nullopt}});
    ASSERT_TRUE(run.result.finished) << "signal " << run.result.signal;
    EXPECT_EQ(run.result.exitStatus, c.status);
    EXPECT_TRUE(Holds(run.standardOutput, c.out)) << run.standardOutput;
    EXPECT_TRUE(Holds(run.standardError, c.err)) << run.standardError;
  }
}

}  // namespace
}  // namespace kalmo::testing
