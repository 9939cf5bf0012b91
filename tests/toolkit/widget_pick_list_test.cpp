// The pick list: layout in one to three columns, moving and scrolling, the highlight-moved
// callback, extra keys and the key hook, clicks, and the character-1 colour switch.
#include "toolkit/pick_list.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

// Builds pick lists on a headless console and checks which cells they draw and which item and end
// reason they report. The fixture's layout feeds every test, and unless a test replaces them its
// callbacks count text requests and record highlight moves. Some tests queue input first and then
// call Run, which opens, handles and closes by itself. Others call Open, in places Begin, and pass
// keys to HandleKey one at a time, so they can look at the screen between keys. Queued input has
// to end the run, so those scripts finish with Enter, Esc, an exit key or a deciding click.
constexpr uint8_t kNormal = 0x1F, kHighlight = 0x4F, kAltNormal = 0x1A, kAltHighlight = 0x4A;

std::string Name(int index) { return "A" + std::to_string(index); }

class PickListTest : public testing::WidgetTest {
 protected:
  // A window with an inside of 30 columns by 4 rows at columns 11..40, rows 3..6.
  PickListLayout MakeLayout(int count, int columns, int itemWidth = 0) {
    PickListLayout layout;
    // The corners include the frame: 41 - 10 - 1 = 30 columns and 7 - 2 - 1 = 4 rows remain
    // inside. The expected cells and page sizes in the tests below depend on these numbers.
    layout.window = WindowLayout::Outer(10, 2, 41, 7);
    layout.count = count;
    layout.columns = columns;
    layout.itemWidth = itemWidth;
    layout.colours = PickListColours{kNormal, kHighlight, kAltNormal, kAltHighlight};
    // Both callbacks capture the fixture, so the counters go on across all lists a test makes and
    // need a reset where only part of the work is to be measured.
    layout.itemText = [this](int index) {
      ++textCalls;
      return Name(index);
    };
    layout.onMove = [this](int index) { moves.push_back(index); };
    return layout;
  }
  // The inside rows as plain text.
  std::vector<std::string> Inside() {
    std::vector<std::string> rows;
    for (int row = 3; row <= 6; ++row) rows.push_back(Glyphs(screen(), 11, row, 30));
    return rows;
  }

  int textCalls = 0;
  std::vector<int> moves;
};

TEST_F(PickListTest, ItemsAreLaidOutRowByRowInTheirColumns) {
  struct Case {
    int columns, itemWidth;
    std::vector<std::string> rows;
  };
  // With a column count given, the inside width is shared out: 30 / 2 = 15 cells per item, 30 / 3
  // = 10. One column shows only A0 to A3 of the seven items, since the window has four rows.
  const Case cases[] = {
      {1, 0, {"A0                            ", "A1                            ",
              "A2                            ", "A3                            "}},
      {2, 0, {"A0             A1             ", "A2             A3             ",
              "A4             A5             ", "A6                            "}},
      {3, 0, {"A0        A1        A2        ", "A3        A4        A5        ",
              "A6                            ", "                              "}},
      // Item width given, columns as the width allows: 30 / 9 = 3, 3 columns left blank.
      {0, 9, {"A0       A1       A2          ", "A3       A4       A5          ",
              "A6                            ", "                              "}},
  };
  for (const Case& c : cases) {
    PickList list(console, MakeLayout(7, c.columns, c.itemWidth));
    ASSERT_TRUE(list.Open());
    EXPECT_EQ(Inside(), c.rows) << Dump();
    EXPECT_EQ(screen().AttrAt(11, 3), kHighlight);
    EXPECT_EQ(screen().AttrAt(11, 4), kNormal);
  }
}

TEST_F(PickListTest, KeysMoveTheHighlightInTwoColumns) {
  // Seven items in two columns: rows [0 1] [2 3] [4 5] [6].
  struct Case {
    const char* what;
    int start;
    std::vector<KeyCode> keys;
    int index;
  };
  // Up and Down move by the column count, Left and Right by one. Down from 5 would give 7, past
  // the end, so it lands on 6. PgDn from 1 would give 1 + 4 * 2 = 9 and also lands on 6, while
  // PgUp from 5 keeps its column, 5 % 2 = 1.
  const Case cases[] = {
      {"Down", 0, {kKeyDown}, 2},
      {"Down onto the short last row", 5, {kKeyDown}, 6},
      {"Down on the last row stays", 6, {kKeyDown}, 6},
      {"Up", 5, {kKeyUp}, 3},
      {"Up on the first row stays", 1, {kKeyUp}, 1},
      {"Right goes on in the next row", 1, {kKeyRight}, 2},
      {"Left goes back a row", 2, {kKeyLeft}, 1},
      {"Right at the end stays", 6, {kKeyRight}, 6},
      {"End", 1, {kKeyEnd}, 6},
      {"Home", 5, {kKeyHome}, 0},
      {"Ctrl-PgDn", 0, {kKeyCtrlPgDn}, 6},
      {"Ctrl-PgUp", 6, {kKeyCtrlPgUp}, 0},
      {"PgDn by the window's four rows", 1, {kKeyPgDn}, 6},
      {"PgUp to the same column of the first row", 5, {kKeyPgUp}, 1},
  };
  for (const Case& c : cases) {
    PickListLayout layout = MakeLayout(7, 2);
    layout.start = c.start;
    PickList list(console, layout);
    for (KeyCode key : c.keys) backend.QueueKey(key);
    // Enter ends the run without moving, so the returned index is where the script left the
    // highlight.
    backend.QueueKey(kKeyEnter);
    PickResult result = list.Run();
    EXPECT_EQ(result.end, PickEnd::Chosen) << c.what;
    EXPECT_EQ(result.index, c.index) << c.what;
  }
}

TEST_F(PickListTest, TenThousandItemsScrollToTheEndDrawingOnlyVisibleRows) {
  PickList list(console, MakeLayout(10000, 3));
  ASSERT_TRUE(list.Open());
  // Drawing done by Open is left out of the count; the limit of 12 below is one full window, 4
  // rows of 3 items.
  textCalls = 0;
  list.Begin();
  ASSERT_TRUE(list.HandleKey(kKeyEnd));
  EXPECT_EQ(list.Highlighted(), 9999);
  // 3334 rows; the last four are on screen, the last holding item 9999 alone.
  EXPECT_EQ(list.TopRow(), 3330);
  EXPECT_EQ(Glyphs(screen(), 11, 6, 30), "A9999                         ") << Dump();
  EXPECT_EQ(Glyphs(screen(), 11, 3, 30), "A9990     A9991     A9992     ") << Dump();
  EXPECT_EQ(screen().AttrAt(11, 6), kHighlight);
  EXPECT_LE(textCalls, 12);

  textCalls = 0;
  list.HandleKey(kKeyPgUp);
  // A page is 4 * 3 = 12 items: 9999 - 12 = 9987, and the top row goes back by four as well.
  EXPECT_EQ(list.Highlighted(), 9987);
  EXPECT_EQ(list.TopRow(), 3326);
  list.HandleKey(kKeyUp);
  list.HandleKey(kKeyHome);
  EXPECT_EQ(list.Highlighted(), 0);
  EXPECT_EQ(list.TopRow(), 0);
  // Three keys may each redraw one window at most, however far the jump goes.
  EXPECT_LE(textCalls, 3 * 12);
  // The leading 0 is the start item, reported before any key is handled. After it comes one entry
  // per move, with no items in between for End or Home.
  EXPECT_EQ(moves, (std::vector<int>{0, 9999, 9987, 9984, 0}));
}

TEST_F(PickListTest, ScrollingKeepsTheHighlightInView) {
  PickList list(console, MakeLayout(20, 1));
  ASSERT_TRUE(list.Open());
  for (int i = 0; i < 5; ++i) list.HandleKey(kKeyDown);
  // Item 5 has to be the last of four visible rows, so the top is 5 - 3 = 2.
  EXPECT_EQ(list.TopRow(), 2);
  EXPECT_EQ(Glyphs(screen(), 11, 3, 3), "A2 ");
  EXPECT_EQ(Glyphs(screen(), 11, 6, 3), "A5 ");
  EXPECT_EQ(screen().AttrAt(11, 6), kHighlight);
  list.HandleKey(kKeyPgDn);
  EXPECT_EQ(list.Highlighted(), 9);
  EXPECT_EQ(list.TopRow(), 6);
  list.HandleKey(kKeyPgDn);
  list.HandleKey(kKeyPgDn);
  EXPECT_EQ(list.Highlighted(), 17);
  EXPECT_EQ(list.TopRow(), 14);
  // 17 + 4 = 21 is cut to the last item, 19, and the top stops at 20 - 4 = 16 instead of 18.
  list.HandleKey(kKeyPgDn);
  EXPECT_EQ(list.Highlighted(), 19);
  EXPECT_EQ(list.TopRow(), 16);  // the window does not scroll past the end
  EXPECT_EQ(Glyphs(screen(), 11, 6, 3), "A19");
}

TEST_F(PickListTest, CtrlEnterEndsTheListOnlyWhenAllowed) {
  PickListLayout layout = MakeLayout(7, 2);
  layout.exitKeys = {kKeyCtrlEnter};
  PickList allowed(console, layout);
  backend.QueueKeys({kKeyDown, kKeyCtrlEnter});
  PickResult result = allowed.Run();
  EXPECT_EQ(result.end, PickEnd::ExtraKey);
  EXPECT_EQ(result.event.key, kKeyCtrlEnter);
  EXPECT_EQ(result.index, 2);

  PickList plain(console, MakeLayout(7, 2));
  // Without the exit key, Ctrl-Enter is consumed and ignored; Esc is what ends the run, which
  // leaves the queue empty.
  backend.QueueKeys({kKeyCtrlEnter, kKeyEsc});
  result = plain.Run();
  EXPECT_EQ(result.end, PickEnd::Left);
  EXPECT_EQ(backend.PendingInput(), 0u);
}

TEST_F(PickListTest, ClicksChooseItemsOrLeave) {
  PickList list(console, MakeLayout(7, 2));
  backend.QueueClick(MouseButton::Left, 10, 4);   // the frame: nothing
  // Row 6 is the fourth row, so the right half would be item 3 * 2 + 1 = 7, one past the last.
  // Neither this click nor the one on the frame may end the run, or the result would not be item
  // 3.
  backend.QueueClick(MouseButton::Left, 30, 6);   // the blank right half of the last row
  backend.QueueClick(MouseButton::Left, 28, 4);   // item 3: second column, second row
  PickResult result = list.Run();
  EXPECT_EQ(result.end, PickEnd::Chosen);
  EXPECT_EQ(result.index, 3);
  EXPECT_TRUE(result.event.IsLeftClick());

  PickList right(console, MakeLayout(7, 2));
  // The same cell that chose item 3 with the left button leaves the list with the right one.
  backend.QueueClick(MouseButton::Right, 28, 4);
  EXPECT_EQ(right.Run().end, PickEnd::Left);
}

TEST_F(PickListTest, RunClosesTheWindowItOpened) {
  testing::FillPattern(screen());
  // The whole screen is saved, not just the window's rectangle, because the shadow falls outside
  // the frame.
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  PickListLayout layout = MakeLayout(7, 1);
  layout.window.WithShadow().WithTitle("[ Choose ]");
  PickList list(console, layout);
  backend.QueueKey(kKeyEsc);
  list.Run();
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << Dump();
  // An empty list ends at once, without a window.
  PickList empty(console, MakeLayout(0, 1));
  // No key is queued here, so the run has to end by itself.
  EXPECT_EQ(empty.Run().end, PickEnd::Left);
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << Dump();
}

// The setup program's area list: a hook toggles a flag of the highlighted item and the row is
// drawn again; character 1 puts the flag field in the alternate colours.
TEST_F(PickListTest, KeyHookTogglesAndCharacterOneSwitchesColours) {
  std::vector<bool> listed(5, false);
  PickListLayout layout = MakeLayout(5, 1);
  layout.switchOnChar1 = true;
  layout.itemText = [&](int index) {
    // The markers take no cell: two cells are normal, three alternate, and "Area" starts at the
    // sixth. "\x01" stays a literal of its own because a hex escape would swallow the A that
    // follows.
    return " " + std::to_string(index) + "\x01" + (listed[index] ? " L " : "   ") + "\x01" + "Area";
  };
  layout.keyHook = [&](KeyCode key, int index) {
    // NotMine hands the key back to the list, which is how Down still moves the highlight.
    if (key != KeyForCharacter('l')) return HookAnswer::NotMine;
    listed[index] = !listed[index];
    return HookAnswer::Handled;
  };
  PickList list(console, layout);
  ASSERT_TRUE(list.Open());
  list.Begin();
  EXPECT_TRUE(list.HandleKey(KeyForCharacter('l')));
  // Moving on leaves item 0 in the normal pair of colours and item 1 in the highlight pair, so
  // both pairs can be checked on one screen.
  list.HandleKey(kKeyDown);
  EXPECT_EQ(Glyphs(screen(), 11, 3, 9), " 0 L Area") << Dump();
  EXPECT_EQ(Glyphs(screen(), 11, 4, 9), " 1   Area") << Dump();
  const uint8_t normalRow[] = {kNormal, kNormal, kAltNormal, kAltNormal, kAltNormal, kNormal};
  const uint8_t litRow[] = {kHighlight, kHighlight, kAltHighlight, kAltHighlight, kAltHighlight, kHighlight};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(screen().AttrAt(11 + i, 3), normalRow[i]) << i;
    EXPECT_EQ(screen().AttrAt(11 + i, 4), litRow[i]) << i;
  }
  EXPECT_TRUE(listed[0]);
  EXPECT_FALSE(listed[1]);
}

TEST_F(PickListTest, NewLayoutReopensTheWindowWithOtherColumns) {
  PickListLayout layout = MakeLayout(7, 0, 15);
  PickList list(console, layout);
  ASSERT_TRUE(list.Open());
  EXPECT_EQ(list.Columns(), 2);
  list.SetHighlighted(6);
  // A column count of 0 derives it from the width: 78 / 26 = 3. Item 6 stays highlighted but moves
  // from the fourth row (6 / 2 = 3) to the third (6 / 3 = 2).
  ASSERT_TRUE(list.SetLayout(Rect{1, 2, 80, 7}, 0, 26));  // zoomed: 78 columns, item width 26
  EXPECT_EQ(list.Columns(), 3);
  EXPECT_EQ(list.Highlighted(), 6);
  EXPECT_EQ(Glyphs(screen(), 1, 2, 1), "┌");
  EXPECT_EQ(Glyphs(screen(), 2, 3, 30), "A0                        A1  ") << Dump();
  EXPECT_EQ(screen().AttrAt(2, 5), kHighlight);  // item 6 on the third row
}

}  // namespace
}  // namespace kalmo::toolkit
