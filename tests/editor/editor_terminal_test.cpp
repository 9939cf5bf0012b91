// The editor on a Linux terminal: it follows the screen's rows while open (and works on 24),
// keeps unsaved work in a rescue file when kalmo is told to end and names that file when the
// area is opened again, never types a control byte that breaks the file, and opens the menu
// title that was clicked.
#include <gtest/gtest.h>

#include "editor/editing_commands.h"
#include "filesbbs/rescue_file.h"
#include "tests/editor/editor_fixture.h"
#include "toolkit/keys.h"
#include "toolkit/screen_rows.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::CrLf;
using testing::EditorTest;
using testing::Numbered;
using testing::ReadFile;
using testing::WriteFile;

class EditorTerminalTest : public EditorTest {
 protected:
  explicit EditorTerminalTest(int rows = 25) : EditorTest(rows) {}

  // The terminal changes to rows; a key follows, as the editor waits for one.
  void Resize(int rows) {
    ui().console.SetRowsRule([](int terminalRows) { return ScreenRowsFor(3, terminalRows); });
    backend().QueueResize(80, rows);
    Press(kKeyHome);
  }
  // The layout that depends on ScreenRows, row by row.
  void ExpectLayout(int rows) {
    ASSERT_EQ(ui().ScreenRows(), rows);
    EXPECT_EQ(screen().Row(1), platform::Fit(kEditorMenuBarText, 80)) << screen().Dump();
    EXPECT_EQ(screen().Text(1, rows - 1, 1), "\xC0") << screen().Dump();
    EXPECT_EQ(screen().Text(15, rows - 1, 1), "\xC1");
    EXPECT_EQ(screen().Text(80, rows - 2, 1), "\x19") << "the scroll bar's down arrow";
    EXPECT_EQ(screen().Text(32, rows, 20), "<F1>-Help <F10>-Menu") << screen().Dump();
    EXPECT_EQ(screen().Text(4, 2, 21), "\xB4 General Utilities \xC3");
  }
};

TEST_F(EditorTerminalTest, TheWindowFollowsTheScreenRowsWithTheCurrentLineInView) {
  Open(Numbered(60));
  Press(kKeyDown, 15);
  ASSERT_EQ(Row(), 16);

  Resize(40);
  ExpectLayout(40);
  EXPECT_EQ(session().WindowHeight(), 36);
  EXPECT_EQ(Row(), 16);
  EXPECT_EQ(RowText(36), Shown(" line 36")) << screen().Dump();
  Press(kKeyDown, 20);
  EXPECT_EQ(Row(), 36);
  EXPECT_EQ(RowAttr(36), testing::kCursorLine);

  Resize(24);  // the current line was on row 36: it stays in view, on the last row
  ExpectLayout(24);
  EXPECT_EQ(session().WindowHeight(), 20);
  EXPECT_EQ(CurrentLine(), 36);
  EXPECT_EQ(Row(), 20);
  EXPECT_EQ(RowText(20), Shown(" line 36")) << screen().Dump();
  EXPECT_EQ(RowAttr(20), testing::kCursorLine);
  EXPECT_EQ(screen().Text(3, 23, 7), "\xB4" "1:36\xC3\xC4");
  Press(kKeyPgDn);
  EXPECT_EQ(CurrentLine(), 55) << "a page is ScreenRows - 5 lines";
}

class TwentyFourRowEditorTest : public EditorTerminalTest {
 protected:
  TwentyFourRowEditorTest() : EditorTerminalTest(24) {}
};

TEST_F(TwentyFourRowEditorTest, OnTwentyFourRowsTheStatusLineIsRowTwentyFour) {
  Open(Numbered(30));
  ExpectLayout(24);
  EXPECT_EQ(session().WindowHeight(), 20);
  EXPECT_EQ(RowText(20), Shown(" line 20"));
}

// The end hook writes a modified document beside files.bbs and leaves files.bbs alone; a
// second end does not write over the first rescue file; an unmodified document writes none.
TEST_F(EditorTerminalTest, TheEndHookKeepsUnsavedWorkInARescueFile) {
  Open({"README.TXT   Read this first", "  more about it"});
  const std::string original = ReadFile(FilesBbs());
  EXPECT_EQ(view().KeepUnsavedWork(), "") << "nothing to keep";
  EXPECT_FALSE(testing::FileExists(AreaFile("FILES.SAV")));

  Type("New ");
  std::vector<std::string> notes = ui().console.RunEndHooks();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find(AreaFile("FILES.SAV")), std::string::npos) << notes[0];
  EXPECT_EQ(ReadFile(AreaFile("FILES.SAV")),
            CrLf({"New README.TXT   Read this first", "  more about it"}));
  EXPECT_EQ(ReadFile(FilesBbs()), original);

  notes = ui().console.RunEndHooks();
  EXPECT_NE(notes[0].find(AreaFile("FILES.SA1")), std::string::npos) << notes[0];
  EXPECT_EQ(ReadFile(AreaFile("FILES.SAV")), ReadFile(AreaFile("FILES.SA1")));
}

TEST_F(EditorTerminalTest, ARescueFileThatCannotBeWrittenIsReportedAndFilesBbsUntouched) {
  Open({"README.TXT   Read this first"});
  const std::string original = ReadFile(FilesBbs());
  Type("x");
  platform::InjectFault({platform::FileOp::Create, "FILES.SAV", 0, -1, platform::kDosAccessDenied});
  const std::vector<std::string> notes = ui().console.RunEndHooks();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("are lost"), std::string::npos) << notes[0];
  EXPECT_NE(notes[0].find("DOS error 5"), std::string::npos) << notes[0];
  EXPECT_FALSE(testing::FileExists(AreaFile("FILES.SAV")));
  EXPECT_EQ(ReadFile(FilesBbs()), original);
}

TEST_F(EditorTerminalTest, OpeningAnAreaWithARescueFileSaysSoAndLoadsTheFilesBbs) {
  WriteFile(AreaFile("FILES.SAV"), CrLf({"RESCUED.ZIP  from last time"}));
  backend().RecordScreens(true);
  backend().QueueKey(kKeySpace);
  Open({"README.TXT   Read this first"});
  bool named = false;
  for (const Screen& shown : backend().Screens())
    for (int row = 1; row <= shown.Rows(); ++row)
      if (shown.RowText(row).find("beside it in FILES.SAV.") != std::string::npos) named = true;
  EXPECT_TRUE(named) << "no message window named the rescue file";
  EXPECT_EQ(Line(1), "README.TXT   Read this first");
  EXPECT_FALSE(document().Modified);
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu") << screen().Dump();
}

// Ctrl-Enter or Ctrl-J (LF), and Enter and Ctrl-Z through the character literal, are refused
// with the invalid-key sound (Ctrl-@ has no character code: the literal takes nothing); the
// AVATAR codes Ctrl-V and Ctrl-Y still go in.
TEST_F(EditorTerminalTest, ControlBytesThatBreakTheFileAreNeverTyped) {
  const struct {
    const char* name;
    KeyCode key;
    bool literal;
    std::string typed;  // what the line starts with afterwards
    bool refused;       // the invalid-key sound
  } cases[] = {
      {"Ctrl-Enter", kKeyCtrlEnter, false, "README", true},
      {"literal Enter", kKeyEnter, true, "README", true},
      {"literal Ctrl-J", kKeyCtrlEnter, true, "README", true},
      {"literal Ctrl-Z", kKeyCtrlZ, true, "README", true},
      {"literal Ctrl-@", 0x0300, true, "README", false},
      {"literal Ctrl-V", 0x2F16, true, "\x16README", false},
      {"literal Ctrl-Y", 0x1519, true, "\x19README", false},
      {"literal Ctrl-A", 0x1E01, true, "\x01README", false},
  };
  for (const auto& c : cases) {
    Open({"README.TXT   Read this first"});
    backend().QueueKey(c.key);
    if (c.literal) {
      CharacterLiteralCommand(session());
    } else {
      Run();
    }
    EXPECT_EQ(Line(1).substr(0, c.typed.size()), c.typed) << c.name;
    EXPECT_EQ(document().LineCount(), 2) << c.name;
    EXPECT_EQ(InvalidKeySounded(), c.refused) << c.name;
    view_.reset();
    document().ResetDocument();
  }
}

// The keypad's Enter arrives as SS3 M in application mode: it is Enter and splits the line.
TEST_F(EditorTerminalTest, KeypadEnterIsEnter) {
  Open({"README.TXT   Read this first"});
  backend().QueueBytes("\x1bOM");
  Run();
  EXPECT_EQ(Line(1), "");
  EXPECT_EQ(Line(2), "README.TXT   Read this first");
}

TEST_F(EditorTerminalTest, AClickOnAMenuTitleOpensThatTitle) {
  Open({"README.TXT   Read this first"});
  backend().RecordScreens(true);
  backend().QueueClick(MouseButton::Left, 11, 1);  // "Text"
  backend().QueueKeys({kKeyEsc, kKeyEsc});
  Run();
  bool textOpened = false, fileOpened = false;
  for (const Screen& shown : backend().Screens()) {
    textOpened = textOpened || shown.Text(10, 3, 12) == " Adopt files";
    fileOpened = fileOpened || shown.Text(3, 3, 5) == " Save";
  }
  EXPECT_TRUE(textOpened) << "the Text box did not open";
  EXPECT_FALSE(fileOpened) << "the File box opened first";
  EXPECT_FALSE(document().Modified);
}

}  // namespace
}  // namespace kalmo
