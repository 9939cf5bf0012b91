// The vertical pop-up menu (the setup program's main menu, columns 32-48 from row 7) and its
// toggle form that redraws values without closing.
#include "toolkit/popup_menu.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/text.h"
#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

// Drives the vertical menu with queued keys and clicks and checks the drawn box, the help row, the
// reported end and code, and the screen left behind. Most tests start from the five-entry setup
// menu and change only what they need, such as an exit key or a hook. Results name entries by
// code, not by place in the list. A menu that Run opened is closed again by Run, while one opened
// beforehand stays open, which the toggle test relies on.
constexpr uint8_t kNormal = 0x1F, kFrame = 0x1E, kHighlight = 0x4F, kHot = 0x1C, kHelp = 0x30;

PopupMenuLayout SetupMenu() {
  PopupMenuLayout layout;
  // Left, top and width describe the inside; the frame lies one cell further out, at column 31 and
  // row 6. The inside then covers columns 32 to 48.
  layout.left = 32;
  layout.top = 7;
  layout.width = 17;
  // Codes have gaps and need not match the order. The number after the text is the hot letter's
  // position counted from 1, so 2 picks the O of "cOmpile".
  layout.entries = {
      MenuItem(1, "BBS System", 1, "Choose the BBS System"),
      MenuItem(2, "General Items", 1, "Some Important information"),
      MenuItem(12, "cOmpile help", 2, "Compile the text help file"),
      MenuItem(14, "Save Setup", 1, "Save the Setup"),
      MenuItem(15, "Exit Setup", 1, "When You're done editing the Setup"),
  };
  layout.colours = MenuColours{kNormal, kFrame, kHighlight, kHot};
  layout.help = HelpLine{25, 0, kHelp};
  return layout;
}

class PopupMenuTest : public testing::WidgetTest {};

TEST_F(PopupMenuTest, BoxStandsAroundItsInsideWithHelpCentred) {
  PopupMenu menu(console, SetupMenu());
  menu.Begin();
  EXPECT_EQ(Glyphs(screen(), 31, 6, 19), "┌─────────────────┐") << Dump();
  EXPECT_EQ(Glyphs(screen(), 31, 7, 19), "│ BBS System      │") << Dump();
  EXPECT_EQ(Glyphs(screen(), 31, 9, 19), "│ cOmpile help    │") << Dump();
  EXPECT_EQ(Glyphs(screen(), 31, 12, 19), "└─────────────────┘") << Dump();
  // The bar covers the hot letter too: column 33 holds the B of "BBS", yet shows the highlight
  // colour. Entry text starts one cell inside, which puts the O of "cOmpile" at column 34.
  EXPECT_EQ(screen().AttrAt(33, 7), kHighlight);
  EXPECT_EQ(screen().AttrAt(48, 7), kHighlight);
  EXPECT_EQ(screen().AttrAt(34, 9), kHot);
  EXPECT_EQ(screen().AttrAt(33, 9), kNormal);
  std::string help = "Choose the BBS System";
  // The help text has 21 characters, so it starts at 1 + (80 - 21) / 2 = 30.
  EXPECT_EQ(screen().Text(1 + (80 - static_cast<int>(help.size())) / 2, 25, static_cast<int>(help.size())), help);
  menu.HandleKey(kKeyDown);
  EXPECT_EQ(platform::Trim(screen().RowText(25)), "Some Important information");
  menu.Close();
}

TEST_F(PopupMenuTest, KeyScriptsChooseLeaveOrEndWithAnExtraKey) {
  struct Case {
    const char* what;
    int start;  // highlighted code
    std::vector<KeyCode> keys;
    MenuEnd end;
    int code;
  };
  // A hot letter chooses at once, without Enter and in either case. Esc and exit keys report the
  // highlighted entry's code as well, so a caller has to look at the end before acting on the
  // code.
  const Case cases[] = {
      {"Enter on the start entry", 14, {kKeyEnter}, MenuEnd::Chosen, 14},
      {"Up wraps", 1, {kKeyUp, kKeyEnter}, MenuEnd::Chosen, 15},
      {"Down wraps", 15, {kKeyDown, kKeyEnter}, MenuEnd::Chosen, 1},
      {"End, Home", 2, {kKeyEnd, kKeyHome, kKeyDown, kKeyEnter}, MenuEnd::Chosen, 2},
      {"hot letter at position 2", 1, {KeyForCharacter('o')}, MenuEnd::Chosen, 12},
      {"hot letter upper case", 1, {KeyForCharacter('E')}, MenuEnd::Chosen, 15},
      {"Esc leaves on the highlight", 1, {kKeyDown, kKeyEsc}, MenuEnd::Left, 2},
      {"exit key", 12, {kKeyF2}, MenuEnd::ExtraKey, 12},
      {"other keys ignored", 1, {kKeyF5, KeyForCharacter('z'), kKeyEnter}, MenuEnd::Chosen, 1},
  };
  for (const Case& c : cases) {
    PopupMenuLayout layout = SetupMenu();
    layout.exitKeys = {kKeyF2};
    PopupMenu menu(console, layout);
    ASSERT_TRUE(menu.SetHighlighted(c.start));
    for (KeyCode key : c.keys) backend.QueueKey(key);
    MenuResult result = menu.Run();
    EXPECT_EQ(result.end, c.end) << c.what;
    EXPECT_EQ(result.code, c.code) << c.what;
    // An empty queue shows that no key ended the menu before its script was through.
    EXPECT_EQ(backend.PendingInput(), 0u) << c.what;
  }
}

TEST_F(PopupMenuTest, RunRemembersTheHighlightAndRestoresTheScreen) {
  testing::FillPattern(screen());
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  PopupMenu menu(console, SetupMenu());
  backend.QueueKeys({kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(menu.Run().code, 12);
  // The box is closed again and the help row has its text back.
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << Dump();
  // The second run gets no arrow key, so code 12 can only come from the highlight kept by the
  // first.
  backend.QueueKey(kKeyEnter);
  EXPECT_EQ(menu.Run().code, 12);
}

TEST_F(PopupMenuTest, ClicksChooseEntriesAndLeaveOutside) {
  PopupMenu menu(console, SetupMenu());
  // Row 10 is the fourth inside row, 7 + 3, which holds code 14.
  backend.QueueClick(MouseButton::Left, 40, 10);  // "Save Setup"
  EXPECT_EQ(menu.Run().code, 14);
  backend.QueueClick(MouseButton::Left, 31, 8);   // the frame: nothing
  backend.QueueClick(MouseButton::Left, 5, 20);   // outside: leave
  MenuResult result = menu.Run();
  EXPECT_EQ(result.end, MenuEnd::Left);
  // Had the frame click ended the run, the outside click would still be waiting here.
  EXPECT_EQ(backend.PendingInput(), 0u);
  backend.QueueClick(MouseButton::Right, 40, 10);
  EXPECT_EQ(menu.Run().end, MenuEnd::Left);
}

// The toggle menu: each entry shows its value at the end; a choice changes the value and
// redraws the entry, the menu stays open until Esc or F2.
TEST_F(PopupMenuTest, ToggleMenuRedrawsValuesWithoutClosing) {
  std::map<int, bool> flags{{40, false}, {42, true}};
  PopupMenuLayout layout;
  layout.left = 5;
  layout.top = 8;
  layout.width = 30;
  layout.entries = {MenuItem(40, "Exploding windows         ", 1, "Explode?"),
                  MenuItem(42, "Keep *.bak files          ", 1, "Keep?")};
  // " No" is padded to the width of "Yes", so a redraw covers the old value. One blank, 26
  // characters of text and 3 of value fill the inside width of 30.
  layout.valueText = [&](int code) { return std::string(flags[code] ? "Yes" : " No"); };
  layout.stayOpenOnChoice = true;
  layout.onChoice = [&](int code) { flags[code] = !flags[code]; };
  layout.exitKeys = {kKeyF2};
  PopupMenu menu(console, layout);
  // Opening before Run makes the test the owner of the window, so Run leaves it on the screen.
  ASSERT_TRUE(menu.Open());
  EXPECT_EQ(Glyphs(screen(), 4, 8, 32), "│ Exploding windows          No│") << Dump();
  EXPECT_EQ(Glyphs(screen(), 4, 9, 32), "│ Keep *.bak files          Yes│") << Dump();

  // Enter turns 40 on, Down and two hot letters turn 42 off and on again, and the click on row 8
  // turns 40 off. Each choice calls onChoice and the menu goes on until F2.
  backend.QueueKeys({kKeyEnter, kKeyDown, KeyForCharacter('k'), KeyForCharacter('k')});
  backend.QueueClick(MouseButton::Left, 10, 8);
  backend.QueueKey(kKeyF2);
  MenuResult result = menu.Run();
  EXPECT_EQ(result.end, MenuEnd::ExtraKey);
  EXPECT_EQ(result.event.key, kKeyF2);
  EXPECT_EQ(flags[40], false);  // Enter, then the click: toggled twice
  EXPECT_EQ(flags[42], true);   // two hot letters
  // Opened by the owner, it stays open after the run, showing the values.
  ASSERT_TRUE(menu.IsOpen());
  EXPECT_EQ(Glyphs(screen(), 4, 8, 32), "│ Exploding windows          No│") << Dump();
  flags[42] = false;
  // DrawEntry takes the place in the list counted from 0, not the code: 1 is the entry with code
  // 42. The changed flag is not on the screen until this call.
  menu.DrawEntry(1);
  EXPECT_EQ(Glyphs(screen(), 4, 9, 32), "│ Keep *.bak files           No│") << Dump();
}

TEST_F(PopupMenuTest, KeyHookHandlesKeysInsideTheMenu) {
  PopupMenuLayout layout = SetupMenu();
  std::vector<int> helpAsked;
  layout.keyHook = [&](KeyCode key, int code) {
    // Only F1 is taken by the hook; Down and Esc go back to the menu, so the second F1 sees code
    // 2.
    if (key != kKeyF1) return HookAnswer::NotMine;
    helpAsked.push_back(code);
    return HookAnswer::Handled;
  };
  PopupMenu menu(console, layout);
  backend.QueueKeys({kKeyF1, kKeyDown, kKeyF1, kKeyEsc});
  MenuResult result = menu.Run();
  EXPECT_EQ(result.end, MenuEnd::Left);
  EXPECT_EQ(helpAsked, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace kalmo::toolkit
