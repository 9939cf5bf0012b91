// kalmo's help: topic 2 of KALMO.HLP in the help window at column 7 in the help colours, with
// its message on the status line; a damaged KALMO.HLP gets the missing-help window instead.
#include "editor/help_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "helpfile/compiler_console.h"
#include "helpfile/help_compiler.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {
namespace {

class KalmoHelpTest : public ::testing::Test {
 protected:
  KalmoHelpTest() {
    setenv("KALMO_HOME", dir_.path().c_str(), 1);
    t_.setup.SetColour(Colour::HelpScreen, 0x1F);
    t_.setup.SetColour(Colour::HelpScreenHiLight, 0x1E);
    t_.setup.SetColour(Colour::MenuSelectBar, 0x70);
  }
  ~KalmoHelpTest() override { unsetenv("KALMO_HOME"); }

  void MakeHelp(const std::string& source) {
    WriteFile(dir_ / "SOURCE.TXT", source);
    CompilerTranscript transcript;
    ASSERT_EQ(CompileHelp({dir_ / "SOURCE.TXT", "Help.$$$", dir_ / "KALMO.HLP", "Kalmo.Hlp", ""},
                          transcript),
              HelpCompileResult::Compiled)
        << transcript.Text();
  }
  const toolkit::Screen& ShowHelp() {
    t_.backend.RecordScreens(true);
    t_.backend.QueueKey(toolkit::kKeyEsc);
    ShowKalmoHelp(t_.ui);
    return t_.backend.Screens().front();
  }

  bool ShowsNoHelpWindow() const {
    for (const toolkit::Screen& s : t_.backend.Screens()) {
      if (s.RowText(9).find("Could it be that KALMO.HLP has gone missing?") != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  TempDir dir_;
  TestApp t_;
};

TEST_F(KalmoHelpTest, ShowsTopicTwoAtColumnSeven) {
  MakeHelp("!WIDTH 50\r\n!TOPIC 1 Main menu\r\nnot this\r\n!TOPIC 2 The editor\r\n"
           "Keys of the \x04" "1\x05main menu\x05.\r\n");
  const toolkit::Screen& s = ShowHelp();
  EXPECT_EQ(s.Text(7, 2, 1), "\xDA");
  EXPECT_EQ(s.Text(56, 2, 1), "\xBF");           // 50 columns wide, frame included
  EXPECT_EQ(s.Text(7, 23, 1), "\xC0");           // down to row ScreenRows - 2
  EXPECT_EQ(s.Text(9, 3, 25), "Keys of the main menu.   ");
  EXPECT_NE(s.RowText(2).find(" The editor "), std::string::npos);
  EXPECT_EQ(s.AttrAt(9, 3), 0x1F);
  EXPECT_EQ(s.AttrAt(21, 3), 0x70);  // the cross-reference that Enter follows
  EXPECT_EQ(s.Text(1, 25, 80),
            "Press escape to leave the help system                                           ");
  EXPECT_EQ(t_.Text(7, 2, 1), " ");  // closed after Esc
}

TEST_F(KalmoHelpTest, ADamagedOrIncompleteHelpFileShowsTheMissingHelpWindow) {
  for (const std::string& bytes : {std::string("TPH2 but nothing else"), std::string()}) {
    WriteFile(dir_ / "KALMO.HLP", bytes);
    t_.backend.ClearTones();
    t_.backend.RecordScreens(true);
    t_.backend.QueueKey(toolkit::kKeyEnter);
    ShowKalmoHelp(t_.ui);
    EXPECT_TRUE(ShowsNoHelpWindow());
    EXPECT_EQ(t_.backend.Tones().size(), 16u);  // the error sound
  }
  // A good file without topic 2.
  MakeHelp("!TOPIC 1 Only one\r\ntext\r\n");
  t_.backend.RecordScreens(true);
  t_.backend.QueueKey(toolkit::kKeyEnter);
  ShowKalmoHelp(t_.ui);
  EXPECT_TRUE(ShowsNoHelpWindow());
}

}  // namespace
}  // namespace kalmo::testing
