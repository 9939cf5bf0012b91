// The one-row choice menu, set up like kalmo's Yes/No and quit questions.
#include "toolkit/row_menu.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

// Checks the one-row menu through two layouts, a two-entry question and the same question with a
// third entry and another start. Tests queue keys or clicks, call Run, and compare the chosen flag
// and the index, and in one case the code. One test opens the menu itself to look at the drawn
// cells, and another compares the whole screen before and after a run.
constexpr uint8_t kNormal = 0x1F, kFrame = 0x1E, kHighlight = 0x4F, kHot = 0x1C, kHelp = 0x30;

// The position is the column of the first letter inside the frame, counted from 1: with the frame
// at column 30, position 3 puts the text at column 33.
RowMenuEntry Entry(std::string text, int position, int code, int hot = 1) {
  RowMenuEntry e;
  e.text = std::move(text);
  e.position = position;
  e.code = code;
  e.hotPosition = hot;
  return e;
}

RowMenuLayout YesNo() {
  RowMenuLayout layout;
  // Index and code differ here: "Yes" is index 0 with code 1, "No" is index 1 with code 0.
  layout.entries = {Entry("Yes", 3, 1), Entry("No", 10, 0)};
  // The frame is sized from the entries, so they have to be set first. "No" ends at position 11,
  // one blank follows, and with both sides the box is 14 columns wide.
  layout.outer = RowMenuLayout::OuterAt(30, 12, 0, layout.entries);
  layout.colours = MenuColours{kNormal, kFrame, kHighlight, kHot};
  layout.helpLine = HelpLine{25, 1, kHelp};
  layout.help = "Use arrowkeys to change option. Escape escapes. Enter choose.";
  return layout;
}

RowMenuLayout Quit() {
  RowMenuLayout layout = YesNo();
  layout.entries.push_back(Entry("Save & Exit", 15, 2));
  // The added entry needs a wider frame, so the rectangle copied from the shorter menu has to be
  // worked out again.
  layout.outer = RowMenuLayout::OuterAt(25, 12, 0, layout.entries);
  layout.start = 2;
  return layout;
}

class RowMenuTest : public testing::WidgetTest {};

TEST_F(RowMenuTest, EntriesStandAtTheirPositionsInsideTheFrame) {
  RowMenu menu(console, YesNo());
  ASSERT_TRUE(menu.Open());
  EXPECT_EQ(Glyphs(screen(), 30, 12, 14), "┌────────────┐") << Dump();
  EXPECT_EQ(Glyphs(screen(), 30, 13, 14), "│  Yes    No │") << Dump();
  // The bar takes one blank on each side of the text, columns 32 to 36 for a "Yes" at 33 to 35.
  EXPECT_EQ(Glyphs(screen(), 30, 14, 14), "└────────────┘") << Dump();
  // " Yes " is the highlight bar; the hot letter of "No" stands out.
  for (int column = 32; column <= 36; ++column) EXPECT_EQ(screen().AttrAt(column, 13), kHighlight) << column;
  EXPECT_EQ(screen().AttrAt(31, 13), kNormal);
  EXPECT_EQ(screen().AttrAt(40, 13), kHot);
  EXPECT_EQ(screen().AttrAt(41, 13), kNormal);
  EXPECT_EQ(screen().AttrAt(30, 12), kFrame);
  EXPECT_EQ(platform::Trim(screen().RowText(25)), "Use arrowkeys to change option. Escape escapes. Enter choose.");
  menu.Close();
}

TEST_F(RowMenuTest, KeyScriptsGiveTheChoiceOrNone) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    bool chosen;
    int index;
  };
  // With two entries, Down, Down, Up goes 0, 1, 0, 1, wrapping twice. Esc still reports the
  // highlighted index, so only the chosen flag tells a choice from leaving.
  const Case cases[] = {
      {"Enter on the first", {kKeyEnter}, true, 0},
      {"Right then Enter", {kKeyRight, kKeyEnter}, true, 1},
      {"Left wraps", {kKeyLeft, kKeyEnter}, true, 1},
      {"Right wraps", {kKeyRight, kKeyRight, kKeyEnter}, true, 0},
      {"Down and Up move too", {kKeyDown, kKeyDown, kKeyUp, kKeyEnter}, true, 1},
      {"Esc", {kKeyRight, kKeyEsc}, false, 1},
      {"hot letter", {KeyForCharacter('n')}, true, 1},
      {"other keys ignored", {KeyForCharacter('x'), kKeyF1, kKeyEnter}, true, 0},
  };
  for (const Case& c : cases) {
    RowMenu menu(console, YesNo());
    for (KeyCode key : c.keys) backend.QueueKey(key);
    RowMenuResult result = menu.Run();
    EXPECT_EQ(result.chosen, c.chosen) << c.what;
    EXPECT_EQ(result.index, c.index) << c.what;
    EXPECT_EQ(backend.PendingInput(), 0u) << c.what;
  }
}

TEST_F(RowMenuTest, StartsOnTheGivenEntryAndRestoresTheScreen) {
  testing::FillPattern(screen());
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  RowMenu menu(console, Quit());
  // Enter alone is queued, so the result is the layout's start entry, index 2.
  backend.QueueKey(kKeyEnter);
  RowMenuResult result = menu.Run();
  EXPECT_TRUE(result.chosen);
  EXPECT_EQ(result.index, 2);
  EXPECT_EQ(result.code, 2);
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << Dump();
}

TEST_F(RowMenuTest, ClicksChooseAnEntryOrLeave) {
  // Quit menu: frame at 25, inside from 26; "Yes" at 28, "No" at 35, "Save & Exit" at 40.
  RowMenu menu(console, Quit());
  // The entries are on row 13, one below the top of the frame, and column 35 is the N of "No".
  backend.QueueClick(MouseButton::Left, 35, 13);
  RowMenuResult result = menu.Run();
  EXPECT_TRUE(result.chosen);
  EXPECT_EQ(result.index, 1);

  RowMenu outside(console, Quit());
  backend.QueueClick(MouseButton::Left, 30, 12);  // on the frame: nothing
  backend.QueueClick(MouseButton::Left, 5, 5);    // outside: leave
  result = outside.Run();
  EXPECT_FALSE(result.chosen);
  // Both clicks are used up, so the one on the frame did not end the menu.
  EXPECT_EQ(backend.PendingInput(), 0u);

  RowMenu right(console, Quit());
  backend.QueueClick(MouseButton::Right, 35, 13);
  EXPECT_FALSE(right.Run().chosen);
}

}  // namespace
}  // namespace kalmo::toolkit
