// The picture information window: its lines for a real GIF, its two colours, and the text for
// a file that is not there.
#include "inspect/picture_window.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/dos_file.h"
#include "platform/text.h"
#include "settings/date_format.h"
#include "settings/setup_file.h"
#include "tests/support/screen_glyphs.h"
#include "tests/support/temp_dir.h"
#include "toolkit/headless_backend.h"

namespace kalmo {
namespace {

using testing::TempDir;

// Keeps the screen as it was presented last (the window is open while it waits for the key).
class LastScreenBackend : public toolkit::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void Present(const toolkit::Screen& screen) override {
    HeadlessBackend::Present(screen);
    // A copy is needed because the window is closed again before ShowPictureWindow returns, so the
    // console's own screen no longer shows it.
    last = screen;
  }
  toolkit::Screen last;
};

class PictureWindowTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: the backend before the console that draws on it, and
  // both console and settings before the Ui that takes them.
  PictureWindowTest() : console(backend, 25), ui(console, settings) {
    SetDefaultSetup(&settings.setup);
    // Style 0 puts the month first, so 19 December 1995 reads 12-19-95.
    settings.setup.SetNumber(Setting::DateStyle, 0);
  }
  std::string Text(int column, int row, int length) const { return backend.last.Text(column, row, length); }

  TempDir dir;
  LastScreenBackend backend{80, 25};
  toolkit::Console console;
  KalmoSettings settings;
  Ui ui;
};

TEST_F(PictureWindowTest, ShowsNameDateSizeAndResolution) {
  testing::WriteFile(dir / "PIC.GIF",
                     testing::ReadFile(testing::SourceDir() + "tests/inspect/data/sixteen89.gif"));
  {
    platform::DosFile file;
    ASSERT_EQ(file.Open(dir / "PIC.GIF", platform::OpenMode::ReadWrite), 0);
    // WriteFile leaves the current time on the file; a fixed stamp makes the date column
    // predictable.
    ASSERT_EQ(file.SetStamp(platform::ToDosStamp({1995, 12, 19, 10, 0, 0})), 0);
  }
  // This template differs from the line expected on row 13, so the test fails if the window
  // formats with the user's setting or leaves it changed.
  settings.setup.SetText(Setting::GifInfoStyle, "(~Wx~H)");
  ShowPictureWindow(ui, dir.path(), "PIC.GIF");

  // Inside the frame: columns 9..51, rows 7..13.
  EXPECT_EQ(Text(9, 7, 33), " Name         \xB3 Date       \xB3 Size");
  EXPECT_EQ(Text(9, 9, 33), " PIC.GIF      \xB3 12-19-95   \xB3 1153");
  EXPECT_EQ(Text(9, 11, 12), " Resolution ");
  EXPECT_EQ(Text(9, 12, 42), std::string(42, '\xC4'));
  EXPECT_EQ(Text(9, 13, 26), " X = 64  Y=48  C=16       ") << "the window's own template";
  EXPECT_EQ(settings.setup.Text(Setting::GifInfoStyle), "(~Wx~H)");
  EXPECT_EQ(Text(27, 25, 26), "Press any key to continue.");

  const toolkit::Screen& s = backend.last;
  EXPECT_EQ(s.AttrAt(10, 7), 0x1F) << "label";
  EXPECT_EQ(s.AttrAt(10, 9), 0x1E) << "value";
  // The name field fills 14 cells from column 9, which puts the first rule at column 23; it keeps
  // the label colour even on the value row.
  EXPECT_EQ(s.AttrAt(23, 9), 0x1F) << "column rule";
  EXPECT_EQ(s.AttrAt(10, 13), 0x1E) << "resolution";
  EXPECT_EQ(s.AttrAt(8, 6), 0x1F) << "frame";
  EXPECT_EQ(testing::TextCellsAbove127(s), "");  // the table's rules
  EXPECT_EQ(s.at(10, 9).glyphs, toolkit::GlyphSet::Text) << "the file's name";
  // The same cell is 0x1E in the kept copy.
  EXPECT_EQ(console.screen().AttrAt(10, 9), 0x07) << "closed afterwards";
}

TEST_F(PictureWindowTest, AMissingFileIsSaidSo) {
  ShowPictureWindow(ui, dir.path(), "GONE.JPG");
  // The temporary path varies in length, so the expected text is fitted to the 43 inner columns, 9
  // to 51.
  EXPECT_EQ(Text(9, 8, 43), platform::Fit(" " + dir.path() + "GONE.JPG", 43));
  EXPECT_EQ(Text(9, 10, 24), " File does not exist ...");
  EXPECT_EQ(backend.last.AttrAt(9, 10), 0x1F);
}

}  // namespace
}  // namespace kalmo
