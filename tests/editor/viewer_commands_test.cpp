// The viewer commands from their default keys in the editor: which viewer each file reaches,
// that a set external viewer runs instead, and the editor screen back as it was afterwards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/editor/editor_fixture.h"

namespace kalmo::testing {
namespace {

constexpr toolkit::KeyCode kAltV = 0x2F00;      // "View TXT file using internal/external viewer"
constexpr toolkit::KeyCode kAltB = 0x3000;      // "View BIN file using internal/external viewer"
constexpr toolkit::KeyCode kF5 = 0x3F00;        // "Show Files.Bbs the way the user sees it"
constexpr toolkit::KeyCode kShiftF10 = 0x5D00;  // "Show ANSI or AVATAR file"

class ViewerCommandsTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    WriteFile(AreaFile("LOGO.ANS"), "\x1b[1;33;44mANSI logo\x1b[0m");
    WriteFile(AreaFile("TOOL.EXE"), "MZ program bytes");
    WriteFile(AreaFile("README.TXT"), "plain text");
    Open({"LOGO.ANS      The logo", "TOOL.EXE      A program", "README.TXT    Read me", "- end"});
    backend().RecordScreens(true);
  }

  // Runs the command's key on a line; the viewer's wait is answered by the Esc that the
  // exhausted script gives. The first row the viewer showed while it waited, or "" when no
  // viewer ran (the only wait was the editor's own for the command key).
  std::string Viewed(int line, toolkit::KeyCode key) {
    session().GoToLine(line, line);
    session().RefreshScreen();
    const toolkit::Screen before = ui().screen();
    const size_t screens = backend().Screens().size();
    Press(key);
    const bool viewed = backend().Screens().size() > screens + 1;
    shown_ = viewed ? backend().Screens()[screens + 1] : toolkit::Screen();
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(ui().screen().RowText(row), before.RowText(row)) << row;
    return viewed ? shown_.RowText(1) : "";
  }

  toolkit::Screen shown_;
};

TEST_F(ViewerCommandsTest, ScreenFilesGoToTheAnsiViewerFromBothKeys) {
  for (toolkit::KeyCode key : {kShiftF10, kAltV}) {
    EXPECT_EQ(Viewed(1, key).substr(0, 9), "ANSI logo");
    EXPECT_EQ(shown_.AttrAt(1, 1), 0x1E);
    EXPECT_EQ(shown_.Text(27, 25, 26), "Press any key to continue.");
  }
  EXPECT_EQ(Viewed(3, kShiftF10), "");  // README.TXT is no screen file
  EXPECT_EQ(Viewed(4, kShiftF10), "");  // nor is a comment line
}

TEST_F(ViewerCommandsTest, ProgramsGoToTheHexViewerUnlessABinaryViewerIsSet) {
  EXPECT_EQ(Viewed(2, kAltB).substr(0, 9), "0000:0000");
  EXPECT_EQ(Viewed(2, kAltV).substr(0, 9), "0000:0000");
  EXPECT_EQ(Viewed(3, kAltB).substr(0, 9), "0000:0000");  // any file, by the binary command
  // A set binary viewer runs as its external program instead, on the file of the line.
  setenv("COMSPEC", "/bin/sh", 1);
  setup().SetText(Setting::BinaryFileViewer, "echo hex ~F >> VIEWED");
  EXPECT_NE(Viewed(2, kAltB).substr(0, 9), "0000:0000");
  EXPECT_NE(Viewed(2, kAltV).substr(0, 9), "0000:0000");
  unsetenv("COMSPEC");
  EXPECT_EQ(ReadFile(AreaFile("VIEWED")), "hex TOOL.EXE\nhex TOOL.EXE\n");
  EXPECT_EQ(backend().Suspends(), 2);
}

TEST_F(ViewerCommandsTest, TextFilesGoToTheTextViewerAndASetTextViewerTakesEveryFile) {
  EXPECT_EQ(Viewed(3, kAltV).substr(0, 10), "plain text");
  EXPECT_EQ(shown_.AttrAt(1, 1), ui().Colour(Colour::EditScreen));
  EXPECT_EQ(shown_.Text(1, 25, 11), " README.TXT");
  EXPECT_EQ(shown_.AttrAt(1, 25), ui().Colour(Colour::StatusLine));
  EXPECT_EQ(Viewed(4, kAltV), "");  // a comment line has no file
  setenv("COMSPEC", "/bin/sh", 1);
  setup().SetText(Setting::TextFileViewer, "echo text ~F >> VIEWED");
  EXPECT_NE(Viewed(1, kAltV).substr(0, 9), "ANSI logo");
  EXPECT_NE(Viewed(2, kAltV).substr(0, 9), "0000:0000");
  unsetenv("COMSPEC");
  EXPECT_EQ(ReadFile(AreaFile("VIEWED")), "text LOGO.ANS\ntext TOOL.EXE\n");
}

TEST_F(ViewerCommandsTest, ABlankExternalProgramSlotSaysWhichSettingToFillIn) {
  const struct {
    toolkit::KeyCode key;
    const char* setting;
  } slots[] = {
      {0x1900, "GIF image viewer"},  // Alt-P
      {0x2C00, "Archive viewer"},    // Alt-Z
      {0x5E00, "External1"},         // Ctrl-F1 .. Ctrl-F5
      {0x5F00, "External2"},
      {0x6000, "External3"},
      {0x6100, "External4"},
      {0x6200, "External5"},
  };
  for (const auto& slot : slots) {
    backend().ClearTones();
    EXPECT_NE(Viewed(3, slot.key), "") << slot.setting << ": a window waited for a key";
    EXPECT_NE(shown_.RowText(12).find("\"" + std::string(slot.setting) + "\" is blank in the settings."),
              std::string::npos)
        << slot.setting << "\n" << shown_.RowText(12);
    EXPECT_NE(shown_.RowText(13).find("Fill it in with kalset, under Xternal Support."), std::string::npos);
    EXPECT_FALSE(backend().Tones().empty()) << slot.setting;
  }
  EXPECT_EQ(backend().Suspends(), 0) << "nothing ran";
}

TEST_F(ViewerCommandsTest, TheCallersViewStartsAtTheWindowsTopLine) {
  session().GoToLine(3, 2);  // line 3 on window row 2: line 2 is on top
  view().RedrawWindow();
  session().RefreshScreen();
  Press(kF5);
  ASSERT_FALSE(backend().Screens().empty());
  const toolkit::Screen& shown = backend().Screens().back();
  EXPECT_EQ(shown.Text(1, 1, 14), "TOOL.EXE      ");
  EXPECT_EQ(shown.Text(1, 2, 14), "README.TXT    ");
  EXPECT_EQ(shown.Text(1, 3, 5), "- end");
}

}  // namespace
}  // namespace kalmo::testing
