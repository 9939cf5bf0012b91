// The screen-file viewer and the caller's view of files.bbs on the headless screen: what they
// show while they wait for the key, the bell, and the editor screen back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "inspect/ansi_viewer.h"
#include "inspect/cell_grid.h"
#include "inspect/terminal_emulator.h"
#include "inspect/user_view.h"
#include "inspect/view_kinds.h"
#include "platform/clock.h"
#include "platform/dos_file.h"
#include "platform/text.h"
#include "settings/date_format.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::TestApp;
using testing::WriteFile;

TEST(ViewKinds, ByTheUpperCasedExtension) {
  struct Case {
    const char* name;
    ViewKind kind;
  };
  const Case cases[] = {
      {"WELCOME.ANS", ViewKind::ScreenFile}, {"menu.avt", ViewKind::ScreenFile},
      {"X.GBS", ViewKind::ScreenFile},       {"X.Asc", ViewKind::ScreenFile},
      {"TUNE.MUS", ViewKind::ScreenFile},    {"TOOL.EXE", ViewKind::Program},
      {"tool.com", ViewKind::Program},       {"TOOL.OVR", ViewKind::Program},
      {"README.TXT", ViewKind::Other},       {"README", ViewKind::Other},
      {"C:\\SCREENS.ANS\\README", ViewKind::Other},
      {"/srv/bbs/ANSI/LOGO.ANS", ViewKind::ScreenFile},
      {"ARCHIVE.ANSI", ViewKind::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewKindOf(c.name), c.kind) << c.name;
}

// The editor screen the viewers cover: a marker that must be back afterwards.
void PaintEditor(TestApp& t) {
  t.ui.screen().PutText(1, 1, "editor screen", 0x1E);
  t.ui.screen().PutText(1, 25, "status line", 0x70);
}

void ExpectEditorBack(const TestApp& t) {
  EXPECT_EQ(t.Text(1, 1, 13), "editor screen");
  EXPECT_EQ(t.Attr(1, 1), 0x1E);
  EXPECT_EQ(t.Text(1, 25, 11), "status line");
}

TEST(ViewAnsiFile, ShowsTheScreenInColourUntilAKey) {
  TempDir dir;
  WriteFile(dir / "LOGO.ANS", "\x1b[2J\x1b[1;33;44mHello\x1b[0m\r\n\x1b[31mred\x07 \x16\x01\x1e" "avatar");
  TestApp t;
  PaintEditor(t);
  t.backend.RecordScreens(true);
  ViewAnsiFile(t.ui, dir / "LOGO.ANS");

  ASSERT_FALSE(t.backend.Screens().empty());
  const toolkit::Screen& shown = t.backend.Screens().back();
  EXPECT_EQ(shown.Text(1, 1, 13), "Hello        ");
  EXPECT_EQ(shown.AttrAt(1, 1), 0x1E);
  EXPECT_EQ(shown.Text(1, 2, 10), "red avatar");
  EXPECT_EQ(shown.AttrAt(1, 2), 0x04);
  EXPECT_EQ(shown.AttrAt(5, 2), 0x1E);
  EXPECT_EQ(shown.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(shown.Shape(), toolkit::CursorShape::Hidden);

  // The bell is one rising sound.
  const std::vector<toolkit::Tone>& tones = t.backend.Tones();
  ASSERT_GE(tones.size(), 2u);
  EXPECT_EQ(tones.front().hertz, 1000);
  EXPECT_EQ(tones.back().hertz, 3000);
  for (size_t i = 1; i < tones.size(); ++i) EXPECT_GT(tones[i].hertz, tones[i - 1].hertz);
  ExpectEditorBack(t);
}

// Art that went through Unix tools (LF line ends) shows as its artist drew it, cell for cell
// as the CR LF original; an LF inside an AVATAR code (attribute 10) is no line end. The
// emulator of a live stream keeps the console's rule: a lone LF only moves down.
TEST(ViewAnsiFile, ALoneLineFeedEndsTheLineOfAScreenFile) {
  TempDir dir;
  const std::string welcome = ReadFile(testing::SourceDir() + "tools/demo-assets/WELCOME.ANS");
  std::string unix;
  for (size_t i = 0; i < welcome.size(); ++i) {
    if (!(welcome[i] == '\r' && i + 1 < welcome.size() && welcome[i + 1] == '\n')) unix += welcome[i];
  }
  ASSERT_LT(unix.size(), welcome.size());
  WriteFile(dir / "DOS.ANS", welcome);
  WriteFile(dir / "UNIX.ANS", unix);
  WriteFile(dir / "MIXED.ANS", std::string("one\ntwo\r\nthree\n\rfour\x16\x01\x0a" "five\nsix"));
  std::vector<toolkit::Screen> shown;
  for (const char* name : {"DOS.ANS", "UNIX.ANS", "MIXED.ANS"}) {
    TestApp t;
    t.backend.RecordScreens(true);
    ViewAnsiFile(t.ui, dir / name);
    ASSERT_FALSE(t.backend.Screens().empty()) << name;
    shown.push_back(t.backend.Screens().back());
  }
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(shown[1].RowText(row), shown[0].RowText(row)) << row;
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(shown[1].AttrAt(column, row), shown[0].AttrAt(column, row));
  }
  const std::vector<std::string> mixed = {"one", "two", "three", "fourfive", "six"};
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(platform::Trim(shown[2].RowText(row)), mixed[row - 1]);
  EXPECT_EQ(shown[2].AttrAt(5, 4), 0x0A);

  CellGrid grid(80, 25);
  TerminalEmulator live(grid);
  live.EmulateText("ab\ncd");
  EXPECT_EQ(grid.At(3, 2).ch, 'c') << "the console's rule";
}

// A terminal that changes its rows while the screen is shown: the screen stays at the top, as
// many of its rows as fit, and the prompt moves to the new last row.
TEST(ViewAnsiFile, FollowsTheScreenWhenItChangesItsRows) {
  TempDir dir;
  WriteFile(dir / "LOGO.ANS", "\x1b[1;33;44mHello\x1b[0m\x1b[23;1Hrow 23");
  for (int rows : {24, 30}) {
    TestApp t;
    t.console.SetRowsRule([](int terminalRows) { return terminalRows; });
    t.backend.RecordScreens(true);
    t.backend.QueueResize(80, rows);
    ViewAnsiFile(t.ui, dir / "LOGO.ANS");

    const toolkit::Screen& shown = t.backend.Screens().back();
    ASSERT_EQ(shown.Rows(), rows);
    EXPECT_EQ(shown.Text(1, 1, 5), "Hello") << rows;
    EXPECT_EQ(shown.AttrAt(1, 1), 0x1E);
    EXPECT_EQ(shown.Text(1, 23, 6), "row 23");
    EXPECT_EQ(shown.Text(27, rows, 26), "Press any key to continue.");
  }
}

TEST(ViewAnsiFile, OtherNamesAndMissingFilesShowNothing) {
  TempDir dir;
  WriteFile(dir / "README.TXT", "\x1b[31mnot a screen file");
  for (const std::string& path : {dir / "README.TXT", dir / "GONE.ANS", dir.path() + "."}) {
    TestApp t;
    PaintEditor(t);
    ViewAnsiFile(t.ui, path);
    EXPECT_EQ(t.backend.PresentCount(), 0) << path;
    EXPECT_EQ(t.backend.PendingInput(), 0u);
    ExpectEditorBack(t);
  }
}

// An area on disk and a document as the editor would hold it.
class UserViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.settings.dateFormat = DateFormat{1, '-'};
    t_.setup.SetNumber(Setting::DateStyle, 1);
    WriteDated("PRESENT.ZIP", std::string(123, 'z'));
    WriteDated("LONGDESC.TXT", "text");
    WriteDated("HUGE.ZIP", "h", 12345678);
  }

  // size: the file is made that long without writing it (sparse).
  void WriteDated(const std::string& name, const std::string& bytes, uintmax_t size = 0) {
    WriteFile(dir_ / name, bytes);
    if (size > 0) std::filesystem::resize_file(dir_ / name, size);
    platform::DosFile file;
    ASSERT_EQ(file.Open(dir_ / name, platform::OpenMode::ReadWrite), 0);
    ASSERT_EQ(file.SetStamp(platform::ToDosStamp(platform::DateTime{2024, 3, 15, 10, 30, 0})), 0);
  }

  void Load(std::initializer_list<std::string> lines) {
    t_.document.ResetDocument();
    for (const std::string& line : lines) ASSERT_TRUE(t_.document.AppendLine(line));
  }

  // What the view showed while it waited for the key.
  const toolkit::Screen& Show(int topLine) {
    t_.backend.RecordScreens(true);
    ViewFilesBbsAsUser(t_.ui, t_.document, dir_.path(), topLine);
    EXPECT_FALSE(t_.backend.Screens().empty());
    return t_.backend.Screens().back();
  }

  TempDir dir_;
  TestApp t_;
};

TEST_F(UserViewTest, FileLinesInTheCallersColours) {
  const std::string description48(48, 'd');
  Load({"-- Files of the area --",
        "PRESENT.ZIP   A small file   ",
        "MISSING.ZIP   Gone for good",
        "LONGDESC.TXT  " + description48,
        "HUGE.ZIP      big",
        " +more words with \x16\x01\x1c" "colour"});
  const toolkit::Screen& s = Show(1);

  EXPECT_EQ(s.Text(1, 1, 24), "-- Files of the area -- ");
  EXPECT_EQ(s.AttrAt(1, 1), 0x0F);

  EXPECT_EQ(s.RowText(2).substr(0, 44), "PRESENT.ZIP       123 15-03-24 A small file ");
  EXPECT_EQ(s.AttrAt(1, 2), 0x0E);   // name
  EXPECT_EQ(s.AttrAt(15, 2), 0x0D);  // size
  EXPECT_EQ(s.AttrAt(23, 2), 0x0A);  // date
  EXPECT_EQ(s.AttrAt(32, 2), 0x03);  // description

  EXPECT_EQ(s.RowText(3).substr(0, 35), "MISSING.ZIP    (\xC4\xC4 missing \xC4\xC4) Gone");
  EXPECT_EQ(s.AttrAt(15, 3), 0x0C);
  EXPECT_EQ(s.AttrAt(32, 3), 0x03);

  // 48 characters of description stay whole; a size of more than 7 digits widens its field.
  EXPECT_EQ(s.RowText(4), "LONGDESC.TXT        4 15-03-24 " + description48 + " ");
  EXPECT_EQ(s.RowText(5).substr(0, 36), "HUGE.ZIP      12345678 15-03-24 big ");

  // A line without a file name in white; its colour code is obeyed, not shown.
  EXPECT_EQ(s.Text(1, 6, 23), " +more words with colou");
  EXPECT_EQ(s.AttrAt(2, 6), 0x0F);
  EXPECT_EQ(s.AttrAt(18, 6), 0x0F);
  EXPECT_EQ(s.AttrAt(19, 6), 0x1C);
  EXPECT_EQ(s.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(s.AttrAt(1, 10), 0x00);  // black below
}

TEST_F(UserViewTest, LongDescriptionsWrapAt47ColumnsBelowTheDescription) {
  // 49 characters: longer than 48, so the first chunk breaks before "wrap".
  const std::string words = "one two three four five six seven eight nine wrap";
  ASSERT_EQ(words.size(), 49u);
  Load({"LONGDESC.TXT  " + words + " and then more words that go on to a third chunk of the text",
        "NEXT.ZIP      next"});
  const toolkit::Screen& s = Show(1);
  const std::string indent(31, ' ');
  EXPECT_EQ(s.RowText(1).substr(31), platform::PadRight("one two three four five six seven eight nine", 49));
  EXPECT_EQ(s.RowText(2), platform::PadRight(indent + "wrap and then more words that go on to a third", 80));
  EXPECT_EQ(s.RowText(3), platform::PadRight(indent + "chunk of the text", 80));
  EXPECT_EQ(s.AttrAt(32, 2), 0x03);
  EXPECT_EQ(s.Text(1, 4, 8), "NEXT.ZIP");
}

TEST_F(UserViewTest, StartsAtTheEditorsTopLineAndStopsAtTheBottomRow) {
  t_.document.ResetDocument();
  for (int i = 1; i <= 40; ++i) t_.document.AppendLine("- comment " + std::to_string(i));
  PaintEditor(t_);
  const toolkit::Screen& s = Show(3);
  EXPECT_EQ(s.Text(1, 1, 12), "- comment 3 ");
  EXPECT_EQ(s.Text(1, 24, 12), "- comment 26");
  EXPECT_EQ(s.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(s.Shape(), toolkit::CursorShape::Hidden);
  ExpectEditorBack(t_);
}

}  // namespace
}  // namespace kalmo
