// The pull-down menu bar, built like the main menu of kalmo: titles at columns 6, 32, 48 and
// 68, the "Lists" pulldown at column 31 on row 2, help texts on the last row.
#include "toolkit/menu_bar.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::FillPattern;
using testing::Glyphs;

// The five attributes all differ, so one AttrAt tells which part of the menu painted a cell.
constexpr uint8_t kNormal = 0x1F, kFrame = 0x1E, kHighlight = 0x4F, kHot = 0x1C, kHelp = 0x30;

// A title without entries is a leaf: choosing it ends the menu with its own code. The box column
// matters only for a title that has entries.
MenuTitle Title(std::string text, int column, int code, std::string help,
                std::vector<MenuEntry> entries = {}, int boxLeft = 0) {
  MenuTitle t;
  t.text = std::move(text);
  t.column = column;
  t.code = code;
  t.help = std::move(help);
  t.entries = std::move(entries);
  t.boxLeft = boxLeft;
  return t;
}

// Titles have the codes 1 to 4 and entries 5 to 10. No code is used twice, so the code in a result
// is enough to tell which item was meant.
MenuBarLayout MainMenu() {
  MenuBarLayout layout;
  layout.titles = {
      Title("Area Maintenance", 6, 1, "Lets you choose an area to work on"),
      Title("Lists", 32, 2, "Create Filelists ",
            {MenuItem(5, "Total List", 1, "Creates a Total Filelist"),
             MenuItem(6, "News List", 1, "Creates a List containing new Files"),
             MenuItem(7, "Both Total/New", 1, "Creates both a total and a New Filelist"),
             MenuItem(8, "Condensed List", 1, "Creates a list containing all Areas in condensed mode")},
            31),
      Title("Kalmo...", 48, 3, "Some General Information",
            {MenuItem(9, "Version", 1, "Displays Version Information"),
             MenuItem(10, "General Info", 1, "Some General Information")},
            47),
      Title("Quit", 68, 4, "Exit Kalmo"),
  };
  layout.colours = MenuColours{kNormal, kFrame, kHighlight, kHot};
  // The help row is fixed at row 25, the row that HelpRow reads back.
  layout.help = HelpLine{25, 0, kHelp};
  return layout;
}

// The bar lives for one test and remembers its last choice between runs. A test that needs a fresh
// start for each script builds its own MenuBar instead.
class MenuBarTest : public testing::WidgetTest {
 protected:
  // The keys are queued before Run starts, since Run returns only when the menu has ended. A
  // script therefore needs a last key that chooses or leaves.
  MenuResult RunWith(std::initializer_list<KeyCode> keys) {
    backend.QueueKeys(keys);
    return bar.Run();
  }
  // Trimming takes away the blanks that centre the text, and also the blank at the end of the help
  // for "Lists". Where the text stands on the row has to be checked separately.
  std::string HelpRow() { return platform::Trim(screen().RowText(25)); }

  // The console comes from the base class, which is built before this member.
  MenuBar bar{console, MainMenu()};
};

// Draw alone shows the bar at rest: the first title has its hot letter and no highlight, which
// comes with Begin or Run. The normal colour reaches column 80, past the last title.
TEST_F(MenuBarTest, BarShowsTitlesAtTheirColumnsWithHotLetters) {
  bar.Draw();
  EXPECT_EQ(Row(1),
            "     Area Maintenance          Lists           Kalmo...            Quit")
      << Dump();
  EXPECT_EQ(screen().AttrAt(6, 1), kHot);
  EXPECT_EQ(screen().AttrAt(7, 1), kNormal);
  EXPECT_EQ(screen().AttrAt(80, 1), kNormal);
  EXPECT_EQ(screen().AttrAt(68, 1), kHot);
}

// When the menu is left, the code is that of the highlighted title: 3 after two steps right, and 2
// when Esc has first closed the box of "Lists".
TEST_F(MenuBarTest, KeyScriptsChooseOrLeave) {
  const KeyCode altK = AltKeyFor('K'), altQ = AltKeyFor('Q');
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    MenuEnd end;
    int code;
  };
  // A box opens on its first entry. Right, Down, Down goes to "Lists", opens it on code 5 and
  // moves to 6. Up from 5 wraps to 8, and End followed by Up gives 7. With a box open, Right opens
  // the box of the next title, so one Down there reaches 10.
  const Case cases[] = {
      {"Enter on a leaf", {kKeyEnter}, MenuEnd::Chosen, 1},
      {"Enter opens, Enter chooses", {kKeyRight, kKeyEnter, kKeyEnter}, MenuEnd::Chosen, 5},
      {"Down opens", {kKeyRight, kKeyDown, kKeyDown, kKeyEnter}, MenuEnd::Chosen, 6},
      {"Up wraps in the box", {kKeyRight, kKeyEnter, kKeyUp, kKeyEnter}, MenuEnd::Chosen, 8},
      {"End in the box", {kKeyRight, kKeyEnter, kKeyEnd, kKeyUp, kKeyEnter}, MenuEnd::Chosen, 7},
      {"Left wraps on the bar", {kKeyLeft, kKeyEnter}, MenuEnd::Chosen, 4},
      {"Right in a box opens the next", {kKeyRight, kKeyEnter, kKeyRight, kKeyDown, kKeyEnter},
       MenuEnd::Chosen, 10},
      {"Left from a box to a leaf", {kKeyRight, kKeyEnter, kKeyLeft, kKeyEnter}, MenuEnd::Chosen, 1},
      {"hot letters, any case", {'l', 'c'}, MenuEnd::Chosen, 8},
      {"hot letters upper case", {'K', 'G'}, MenuEnd::Chosen, 10},
      {"Alt key opens", {altK, kKeyEnter}, MenuEnd::Chosen, 9},
      {"Alt key on a leaf chooses", {altQ}, MenuEnd::Chosen, 4},
      {"Alt key inside a box", {'l', altQ}, MenuEnd::Chosen, 4},
      {"Esc on the bar leaves", {kKeyRight, kKeyRight, kKeyEsc}, MenuEnd::Left, 3},
      {"Esc closes the box first", {kKeyRight, kKeyEnter, kKeyDown, kKeyEsc, kKeyEsc}, MenuEnd::Left, 2},
      {"keys of no meaning are ignored", {'z', kKeyF5, kKeyEnter}, MenuEnd::Chosen, 1},
  };
  for (const Case& c : cases) {
    // A bar used again would open on the entry chosen by the case before, and the scripts count
    // their steps from the first title.
    MenuBar menu(console, MainMenu());
    // The table writes letters as bare characters, which are below 0x100, and these are turned
    // into key codes here. Codes from 0x100 up are queued as they are.
    for (KeyCode key : c.keys) backend.QueueKey(key < 0x100 ? KeyForCharacter(static_cast<uint8_t>(key)) : key);
    MenuResult result = menu.Run();
    EXPECT_EQ(result.end, c.end) << c.what;
    EXPECT_EQ(result.code, c.code) << c.what;
    // An empty queue shows that the menu did not end before the last key of the script.
    EXPECT_EQ(backend.PendingInput(), 0u) << c.what;
  }
}

TEST_F(MenuBarTest, MouseOpensChoosesAndLeaves) {
  // A click on "Lists", then on "News List" (row 4 of the screen: frame on row 2).
  backend.QueueClick(MouseButton::Left, 33, 1);
  backend.QueueClick(MouseButton::Left, 36, 4);
  MenuResult result = bar.Run();
  EXPECT_EQ(result.end, MenuEnd::Chosen);
  EXPECT_EQ(result.code, 6);

  MenuBar quit(console, MainMenu());
  backend.QueueClick(MouseButton::Left, 69, 1);
  // One click is enough on a leaf title, as there is no box to open.
  EXPECT_EQ(quit.Run().code, 4);

  MenuBar outside(console, MainMenu());
  backend.QueueClick(MouseButton::Left, 33, 1);
  // Column 10 of row 15 is neither on the bar nor in the box. Such a click leaves the menu at
  // once, where a right click would first close the box.
  backend.QueueClick(MouseButton::Left, 10, 15);
  result = outside.Run();
  EXPECT_EQ(result.end, MenuEnd::Left);

  // A right click is Esc: the first closes the box, the second leaves.
  MenuBar right(console, MainMenu());
  backend.QueueClick(MouseButton::Left, 33, 1);
  backend.QueueClick(MouseButton::Right, 1, 1);
  // After the first right click the menu is still running with the highlight on "Lists", and Down
  // opens the box again. That is why two more right clicks follow, one for the box and one to
  // leave.
  backend.QueueKey(kKeyDown);
  backend.QueueClick(MouseButton::Right, 1, 1);
  backend.QueueClick(MouseButton::Right, 1, 1);
  result = right.Run();
  EXPECT_EQ(result.end, MenuEnd::Left);
  EXPECT_EQ(result.code, 2);
  // The result carries the input that ended the menu, so a caller can tell a right click from Esc.
  EXPECT_TRUE(result.event.IsRightClick());
  EXPECT_EQ(backend.PendingInput(), 0u);
}

// Begin, HandleKey and End are called here in place of Run, so that the screen can be looked at
// between two keys.
TEST_F(MenuBarTest, PulldownBoxAndHelpLineFollowTheHighlight) {
  bar.Begin();
  EXPECT_EQ(HelpRow(), "Lets you choose an area to work on");
  EXPECT_EQ(screen().AttrAt(6, 1), kHighlight);
  EXPECT_EQ(screen().AttrAt(5, 1), kHighlight);  // the bar reaches a blank either side

  bar.HandleKey(kKeyRight);
  EXPECT_EQ(HelpRow(), "Create Filelists");
  // The title left behind gets both its colours back, the hot letter and the normal rest.
  EXPECT_EQ(screen().AttrAt(6, 1), kHot);
  EXPECT_EQ(screen().AttrAt(7, 1), kNormal);
  EXPECT_EQ(screen().AttrAt(32, 1), kHighlight);

  bar.HandleKey(kKeyEnter);
  EXPECT_EQ(HelpRow(), "Creates a Total Filelist");
  // The longest entries have 14 characters. With a blank and a frame cell on either side the box
  // is 18 wide, columns 31 to 48, and the entry texts start at column 33.
  EXPECT_EQ(Glyphs(screen(), 31, 2, 18), "┌────────────────┐") << Dump();
  EXPECT_EQ(Glyphs(screen(), 31, 3, 18), "│ Total List     │") << Dump();
  EXPECT_EQ(Glyphs(screen(), 31, 6, 18), "│ Condensed List │") << Dump();
  EXPECT_EQ(Glyphs(screen(), 31, 7, 18), "└────────────────┘") << Dump();
  EXPECT_EQ(screen().AttrAt(33, 3), kHighlight);
  EXPECT_EQ(screen().AttrAt(33, 4), kHot);
  EXPECT_EQ(screen().AttrAt(34, 4), kNormal);
  EXPECT_EQ(screen().AttrAt(31, 3), kFrame);
  // Column 50 is outside the frame, which ends at column 48, so this cell belongs to the shadow.
  EXPECT_EQ(screen().AttrAt(50, 5), kShadowAttr);

  bar.HandleKey(kKeyDown);
  EXPECT_EQ(HelpRow(), "Creates a List containing new Files");
  EXPECT_EQ(screen().AttrAt(33, 3), kHot);
  EXPECT_EQ(screen().AttrAt(33, 4), kHighlight);

  // The help text is centred on the status row.
  std::string help = "Creates a List containing new Files";
  // The text has 35 characters, so (80 - 35) / 2 = 22 blanks go before it and it starts at column
  // 23. The odd blank falls to the right.
  EXPECT_EQ(screen().Text(1 + (80 - static_cast<int>(help.size())) / 2, 25, static_cast<int>(help.size())), help);
  EXPECT_EQ(screen().AttrAt(1, 25), kHelp);
  bar.End();
}

TEST_F(MenuBarTest, RunLeavesTheScreenAsItWasExceptTheBar) {
  FillPattern(screen());
  // Row 1 is left out because the bar stays there after Run. Row 25 is included, so the help row
  // has to be put back as well.
  std::vector<Cell> before = screen().Save(Rect{1, 2, 80, 25});
  EXPECT_EQ(RunWith({kKeyRight, kKeyEnter, kKeyDown, kKeyEnter}).code, 6);
  EXPECT_EQ(screen().Save(Rect{1, 2, 80, 25}), before) << Dump();
  EXPECT_EQ(Glyphs(screen(), 32, 1, 5), "Lists");
  EXPECT_EQ(screen().AttrAt(32, 1), kHot);  // no highlight once the menu is done
  bar.Erase();
  EXPECT_EQ(screen().at(1, 1).ch, 'c');  // the pattern is back on row 1
}

// The runs build on each other, each starting from what the one before left remembered, so their
// order matters.
TEST_F(MenuBarTest, OpensOnTheEntryChosenLast) {
  EXPECT_EQ(bar.RememberedCode(), 0);
  EXPECT_EQ(RunWith({kKeyRight, kKeyEnter, kKeyDown, kKeyEnter}).code, 6);
  EXPECT_EQ(bar.RememberedCode(), 6);

  // Next time the pulldown is open on "News List" at once.
  bar.Begin();
  EXPECT_EQ(screen().AttrAt(32, 1), kHighlight);
  EXPECT_EQ(screen().AttrAt(33, 4), kHighlight) << Dump();
  EXPECT_EQ(HelpRow(), "Creates a List containing new Files");
  bar.End();

  // Enter alone is enough, as the box is already open on the remembered entry.
  EXPECT_EQ(RunWith({kKeyEnter}).code, 6);
  // Leaving with Esc does not change what is remembered.
  EXPECT_EQ(RunWith({kKeyDown, kKeyEsc, kKeyEsc}).end, MenuEnd::Left);
  EXPECT_EQ(bar.RememberedCode(), 6);
  // A leaf is remembered as its title.
  EXPECT_EQ(RunWith({kKeyEsc, kKeyRight, kKeyRight, kKeyEnter}).code, 4);
  EXPECT_EQ(RunWith({kKeyEnter}).code, 4);
  // The owner can set the entry to open on.
  EXPECT_TRUE(bar.Remember(10));
  EXPECT_EQ(RunWith({kKeyEnter}).code, 10);
  // No item has the code 99, so it is refused.
  EXPECT_FALSE(bar.Remember(99));
}

// The hook gets the key and the code of the highlighted item: 1 on the first title, then 5 once
// the box is open. Handled keeps the key from the menu, NotMine lets the menu act on it, and End
// stops the menu with that key in the result.
TEST_F(MenuBarTest, KeyHookSeesKeysFirst) {
  MenuBarLayout layout = MainMenu();
  std::vector<int> seen;
  layout.keyHook = [&](KeyCode key, int code) {
    if (key == kKeyF1) {
      seen.push_back(code);
      return HookAnswer::Handled;
    }
    return key == kKeyF2 ? HookAnswer::End : HookAnswer::NotMine;
  };
  MenuBar menu(console, layout);
  backend.QueueKeys({kKeyF1, kKeyRight, kKeyEnter, kKeyF1, kKeyF2});
  MenuResult result = menu.Run();
  EXPECT_EQ(result.end, MenuEnd::ExtraKey);
  EXPECT_EQ(result.event.key, kKeyF2);
  EXPECT_EQ(result.code, 5);
  EXPECT_EQ(seen, (std::vector<int>{1, 5}));
}

TEST_F(MenuBarTest, DisabledEntriesAreSkippedAndNotChosen) {
  MenuBarLayout layout = MainMenu();
  // Down goes from "Total List" (5) straight to "Both Total/New" (7), and the hot letter n does
  // nothing, so the final Enter gives 7.
  layout.titles[1].entries[1].enabled = false;  // "News List"
  MenuBar menu(console, layout);
  backend.QueueKeys({kKeyRight, kKeyEnter, kKeyDown, KeyForCharacter('n'), kKeyEnter});
  EXPECT_EQ(menu.Run().code, 7);
}

TEST_F(MenuBarTest, FurtherBoxesOpenAndCloseInside) {
  MenuBarLayout layout = MainMenu();
  // With a submenu, Enter on "General Info" opens a further box and no longer chooses code 10.
  layout.titles[2].entries[1].submenu = {MenuItem(21, "First", 1, "one"), MenuItem(22, "Second", 1, "two")};
  MenuBar menu(console, layout);
  // Open "Kalmo...", go to "General Info", open its box, close it with Left, open again with
  // Right, choose the second entry.
  backend.QueueKeys({AltKeyFor('K'), kKeyDown, kKeyEnter, kKeyLeft, kKeyRight, kKeyDown, kKeyEnter});
  MenuResult result = menu.Run();
  EXPECT_EQ(result.code, 22);
  EXPECT_EQ(menu.RememberedCode(), 22);
  menu.Begin();
  // Begin opens both boxes again down to the remembered entry, so the help row shows the text of
  // "Second".
  EXPECT_EQ(Row(25).find("two") != std::string::npos, true) << Dump();
  menu.End();
}

}  // namespace
}  // namespace kalmo::toolkit
