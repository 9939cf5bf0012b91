// kalset's "cOmpile help" in its window: KALMO.TXT of the program directory compiled with the
// sysop's keys to KALMO.HLP there, "Help.$$$" gone afterwards, and every failure shown in the
// window and returned, never ending the program.
#include "helpc/compile_job.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/helpfile/help_test_support.h"
#include "toolkit/headless_backend.h"

namespace kalmo::testing {
namespace {

class CompileJobTest : public ::testing::Test {
 protected:
  CompileJobTest() : backend_(80, 25), console_(backend_, 25) {
    setenv("KALMO_HOME", dir_.path().c_str(), 1);
  }
  ~CompileJobTest() override { unsetenv("KALMO_HOME"); }

  // Runs the job; the screen it showed while waiting for the closing key.
  HelpJobResult Compile(const KeyDefinitionTable& keys = DefaultKeyTable()) {
    backend_.RecordScreens(true);
    backend_.QueueKey(toolkit::kKeyEnter);
    const HelpJobResult result = CompileKalmoHelp(console_, keys, {0x1E, 0x1F});
    EXPECT_EQ(backend_.PendingInput(), 0u);  // the closing key was read
    return result;
  }
  bool Shows(const std::string& text) const {
    const toolkit::Screen& s = backend_.Screens().back();
    for (int row = 1; row <= s.Rows(); ++row) {
      if (s.RowText(row).find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempDir dir_;
  toolkit::HeadlessBackend backend_;
  toolkit::Console console_;
};

TEST_F(CompileJobTest, CompilesKalmoTxtWithTheSysopsKeys) {
  WriteFile(dir_ / "KALMO.TXT", Source({"!TOPIC 2 Editor", "Save with \x13" "002."}));
  KeyDefinitionTable keys = DefaultKeyTable();
  keys[1].firstKey = 0x8500;  // F11
  EXPECT_EQ(Compile(keys), HelpJobResult::Compiled);
  EXPECT_EQ(TopicText(ReadFile(dir_ / "KALMO.HLP"), 2), "Save with <F11>   . ");
  EXPECT_FALSE(FileExists(dir_ / "Help.$$$"));

  const toolkit::Screen& s = backend_.Screens().back();
  EXPECT_EQ(s.Text(6, 2, 21), "\xDA Help file compiler ");  // the frame around columns 7-74
  EXPECT_EQ(s.Text(75, 23, 1), "\xD9");
  EXPECT_EQ(s.AttrAt(7, 3), 0x1E);
  EXPECT_EQ(s.Text(7, 3, 35), "Keynames are being inserted :     2");
  EXPECT_TRUE(Shows("Sorting..."));
  EXPECT_TRUE(Shows("Press any key : "));
  EXPECT_EQ(console_.screen().Text(6, 2, 3), "   ");  // closed
}

// An error of the sysop's help text keeps the help file that works.
TEST_F(CompileJobTest, ASourceErrorIsShownAndTheOldHelpFileStays) {
  WriteFile(dir_ / "KALMO.TXT", Source({"!TOPIC 1", "!BOGUS"}));
  WriteFile(dir_ / "KALMO.HLP", "old");
  EXPECT_EQ(Compile(), HelpJobResult::SourceError);
  EXPECT_TRUE(Shows("ERROR: Unrecognized directive"));
  EXPECT_TRUE(Shows("File: Help.$$$"));
  EXPECT_TRUE(Shows("Press any key : "));
  EXPECT_EQ(ReadFile(dir_ / "KALMO.HLP"), "old");
  EXPECT_FALSE(FileExists(dir_ / "Help.$$$"));
}

TEST_F(CompileJobTest, OtherErrorsLeaveTheOutputAsItIs) {
  WriteFile(dir_ / "KALMO.TXT", Source({"!TOPIC 1", "!INCLUDE MISSING.TXT"}));
  EXPECT_EQ(Compile(), HelpJobResult::OtherError);
  EXPECT_TRUE(Shows("ERROR: MISSING.TXT not found"));
  EXPECT_FALSE(FileExists(dir_ / "KALMO.HLP"));  // none before the error, none made
  EXPECT_FALSE(FileExists(dir_ / "Help.$$$"));
}

TEST_F(CompileJobTest, WithoutKalmoTxtNothingIsCompiled) {
  EXPECT_EQ(Compile(), HelpJobResult::NoSource);
  EXPECT_TRUE(Shows("Couldn't open Kalmo.Txt"));
  EXPECT_FALSE(FileExists(dir_ / "KALMO.HLP"));
}

}  // namespace
}  // namespace kalmo::testing
