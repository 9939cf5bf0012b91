// The screen laid out again for new rows, whatever is open: fixed windows keep their cells
// (and move up off the status row of a 24-row screen), stretching windows and pick lists show
// more or fewer rows, painters come back in their order, the status row and the cursor go
// along; and the console's side: window changes through the rows rule, keys dropped while the
// terminal is too small, the suspend key.
#include "toolkit/screen_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/widget_screen.h"
#include "toolkit/menu_bar.h"
#include "toolkit/pick_list.h"
#include "toolkit/screen_rows.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

constexpr uint8_t kBackdrop = 0x17;

class LayoutTest : public testing::WidgetTest {
 protected:
  // A backdrop of dots with a status line, as a program paints below its windows.
  void PaintBackdrop() {
    ++backdropPaints;
    screen().Fill(Rect{1, 1, 80, screen().Rows()}, 0xFA, kBackdrop);
    StatusLine("status");
  }
  void StatusLine(const std::string& text) {
    screen().PutText(1, screen().Rows(), text + std::string(80 - text.size(), ' '), 0x70);
  }
  int backdropPaints = 0;
};

TEST_F(LayoutTest, FixedWindowsKeepTheirCellsAndTheStatusRowMovesDown) {
  ScreenPainterScope backdrop(console, [this] { PaintBackdrop(); });
  PaintBackdrop();
  Window dialog(console, WindowLayout::Outer(10, 5, 40, 9).Colours(0x1F, 0x1E).WithShadow().WithTitle("Quit"));
  ASSERT_TRUE(dialog.Open());
  dialog.WriteAt(2, 2, "Do you still want to Quit ?");
  dialog.PlaceCursor(3, 2);
  const std::vector<Cell> shown = screen().Save(Rect{1, 1, 80, 20});
  StatusLine("a help text");

  console.ChangeRows(40);
  ASSERT_EQ(screen().Rows(), 40);
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 20}), shown) << Dump();
  EXPECT_EQ(screen().Text(1, 40, 11), "a help text");
  EXPECT_EQ(screen().at(1, 25).ch, 0xFA) << "the old status row is backdrop again";
  EXPECT_EQ(screen().at(5, 39).ch, 0xFA);
  EXPECT_EQ(screen().CursorColumn(), 13);
  EXPECT_EQ(screen().CursorRow(), 7);

  console.ChangeRows(24);
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 20}), shown) << Dump();
  EXPECT_EQ(screen().Text(1, 24, 11), "a help text");
  EXPECT_EQ(backdropPaints, 3);

  dialog.Close();
  EXPECT_EQ(screen().at(20, 7).ch, 0xFA) << "what lay below the dialog came back: " << Dump();
}

TEST_F(LayoutTest, AWindowThatWouldReachTheStatusRowMovesUpOnTwentyFourRows) {
  Window low(console, WindowLayout::Outer(5, 18, 60, 24).Colours(0x1F, 0x1E));
  ASSERT_TRUE(low.Open());
  low.WriteAt(1, 1, "first row");
  EXPECT_EQ(low.Outer().top, 18);

  console.ChangeRows(24);
  EXPECT_EQ(low.Outer().top, 17);
  EXPECT_EQ(low.Outer().bottom, 23);
  EXPECT_EQ(screen().Text(6, 18, 9), "first row") << Dump();
  console.ChangeRows(25);
  EXPECT_EQ(low.Outer().bottom, 24);
  EXPECT_EQ(screen().Text(6, 19, 9), "first row") << Dump();
  low.Close();

  // Opened on a 24-row screen it stands one row higher at once; a window above row 24 stays.
  console.ChangeRows(24);
  Window again(console, WindowLayout::Outer(5, 18, 60, 24));
  ASSERT_TRUE(again.Open());
  EXPECT_EQ(again.Outer().top, 17);
  Window high(console, WindowLayout::Outer(5, 3, 60, 23));
  ASSERT_TRUE(high.Open());
  EXPECT_EQ(high.Outer().top, 3);
}

TEST_F(LayoutTest, AStretchingPickListShowsMoreRowsAndKeepsTheHighlightInView) {
  PickListLayout layout;
  layout.window = WindowLayout::Outer(3, 3, 60, 23).BottomFromEnd(2);
  layout.count = 100;
  layout.itemText = [](int index) { return "area " + std::to_string(index); };
  layout.start = 19;
  PickList list(console, std::move(layout));
  ASSERT_TRUE(list.Open());
  EXPECT_EQ(list.VisibleRows(), 19);

  console.ChangeRows(40);
  EXPECT_EQ(list.window()->Outer().bottom, 38);
  EXPECT_EQ(list.VisibleRows(), 34);
  EXPECT_EQ(screen().Text(4, 37, 8), "area 34 ") << Dump();
  EXPECT_EQ(Glyphs(screen(), 3, 38, 2), "└─");

  console.ChangeRows(24);
  EXPECT_EQ(list.VisibleRows(), 18);
  const int row = 4 + (list.Highlighted() - list.TopRow());
  EXPECT_LE(row, 21);
  EXPECT_EQ(screen().Text(4, row, 7), "area 19") << Dump();
  EXPECT_EQ(screen().at(3, 22).ch, 0xC0) << "the frame's bottom row: " << Dump();
}

// A painter registered above a window paints after that window is back; one below it first.
TEST_F(LayoutTest, PaintersComeBackInTheirOrderAmongTheWindows) {
  ScreenPainterScope backdrop(console, [this] { PaintBackdrop(); });
  PaintBackdrop();
  Window editor(console, WindowLayout::Outer(1, 2, 80, 23).BottomFromEnd(1));
  ASSERT_TRUE(editor.Open());
  int repaints = 0;
  editor.OnReshape([&] {
    ++repaints;
    editor.WriteAt(1, editor.Height(), "last text row");
  });
  ScreenPainterScope bar(console, [this] { screen().PutText(1, 1, "File   Text   View", 0x30); });
  screen().PutText(1, 1, "File   Text   View", 0x30);

  console.ChangeRows(30);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(editor.Outer().bottom, 29);
  EXPECT_EQ(screen().Text(2, 28, 13), "last text row") << Dump();
  EXPECT_EQ(screen().Text(1, 1, 4), "File") << Dump();
  EXPECT_EQ(screen().at(5, 10).ch, ' ') << "the backdrop stays below the window";
  EXPECT_EQ(screen().Text(1, 30, 6), "status");
}

// A menu bar with a box open: the bar keeps its highlight, the box its cells, and the help
// row (the status row) comes back on the new last row when the menu ends.
TEST_F(LayoutTest, AnOpenMenuBarAndItsHelpRowFollow) {
  StatusLine("key hints");
  MenuBarLayout layout;
  layout.help = HelpLine{kStatusRow, 0, 0x70};
  MenuTitle file;
  file.text = "File";
  file.column = 3;
  file.help = "File related routines";
  MenuEntry save;
  save.text = "Save";
  save.code = 2;
  save.help = " - Save";
  file.entries = {save};
  layout.titles = {file};
  MenuBar bar(console, layout);
  backend.QueueKey(kKeyDown);
  backend.QueueResize(80, 30);
  backend.QueueKey(kKeyEsc);
  backend.QueueKey(kKeyEsc);
  console.SetRowsRule([](int rows) { return rows; });
  backend.RecordScreens(true);
  bar.Run();
  ASSERT_EQ(screen().Rows(), 30);
  const Screen* withBox = nullptr;
  for (const Screen& shown : backend.Screens())
    if (shown.Rows() == 30 && shown.Text(4, 3, 4) == "Save") withBox = &shown;
  ASSERT_NE(withBox, nullptr) << "the box did not stay open over the change";
  EXPECT_EQ(withBox->AttrAt(3, 1), layout.colours.highlight);
  EXPECT_NE(withBox->RowText(30).find("- Save"), std::string::npos) << "the help text is on the new last row";
  EXPECT_EQ(screen().Text(1, 30, 9), "key hints") << Dump();
}

TEST_F(LayoutTest, WindowChangesFollowTheRowsRuleAndKeysWaitForALargeEnoughTerminal) {
  console.SetRowsRule([](int terminalRows) { return ScreenRowsFor(3, terminalRows); });
  backend.QueueResize(80, 40);
  backend.QueueKey(KeyForCharacter('a'));
  backend.QueueResize(70, 20);  // too small: the request for a larger window shows
  backend.QueueKey(KeyForCharacter('b'));
  backend.QueueClick(MouseButton::Left, 5, 5);
  backend.QueueResize(80, 24);
  backend.QueueKey(KeyForCharacter('c'));
  EXPECT_EQ(console.ReadEvent().key, KeyForCharacter('a'));
  EXPECT_EQ(screen().Rows(), 40);
  EXPECT_EQ(console.ReadEvent().key, KeyForCharacter('c')) << "keys typed at the request were not dropped";
  EXPECT_EQ(screen().Rows(), 24);
}

TEST_F(LayoutTest, TheSuspendKeyStopsTheProgramInsteadOfBeingRead) {
  backend.QueueKeys({kKeyCtrlZ, KeyForCharacter('x'), kKeyCtrlZ, KeyForCharacter('y')});
  EXPECT_EQ(console.ReadEvent().key, kKeyCtrlZ) << "no suspend key set: Ctrl-Z is a key";
  EXPECT_EQ(console.ReadEvent().key, KeyForCharacter('x'));
  console.SetSuspendKey(kKeyCtrlZ);
  EXPECT_EQ(console.ReadEvent().key, KeyForCharacter('y'));
  EXPECT_EQ(backend.ProcessSuspends(), 1);
}

// A long run that only presents the screen meets a window change at its next update.
TEST_F(LayoutTest, FlushAnswersAWindowChangeWithoutReadingKeys) {
  console.SetRowsRule([](int terminalRows) { return terminalRows; });
  backend.QueueResize(80, 30);
  backend.QueueKey(KeyForCharacter('k'));
  console.Flush();
  EXPECT_EQ(screen().Rows(), 30);
  EXPECT_EQ(backend.PendingInput(), 1u) << "the key stays where it was";
}

}  // namespace
}  // namespace kalmo::toolkit
