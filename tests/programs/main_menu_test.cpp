// The main menu of kalmo through the headless backend: the bar and its boxes where they belong,
// opened by key, hot letter and click, the help line, the loop's answers to Esc and Quit, and
// the entries that need nothing but the frame (Version, General Info, a list entry whose list
// has no name).
#include "programs/main_menu.h"

#include <gtest/gtest.h>

#include "tests/support/kalmo_test_app.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::TestApp;

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() { t.backend.RecordScreens(true); }
  const Screen& Shown() { return t.backend.Screens().back(); }
  TestApp t;
};

TEST_F(MainMenuTest, BarHasItsTitlesAtTheirColumns) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  std::string bar = t.Row(1);
  EXPECT_EQ(bar.substr(5, 16), "Area Maintenance");
  EXPECT_EQ(bar.substr(31, 5), "Lists");
  EXPECT_EQ(bar.substr(47, 8), "Kalmo...");
  EXPECT_EQ(bar.substr(67, 4), "Quit");
  EXPECT_EQ(t.Attr(40, 1), t.ui.Colour(Colour::MenuNormal));
}

TEST_F(MainMenuTest, EscOnTheBarEndsWithoutAQuestion) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  t.backend.QueueKey(kKeyEsc);
  menu.Loop();
  EXPECT_TRUE(menu.ExitRequested());
  EXPECT_EQ(t.backend.PendingInput(), 0u);
}

TEST_F(MainMenuTest, QuitAsksAndNoOrEscGoesBack) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  // Quit, No; Quit, Esc (back in the menu); Quit, Yes.
  t.backend.QueueKeys({KeyForCharacter('q'), kKeyRight, kKeyEnter, KeyForCharacter('q'), kKeyEsc,
                       KeyForCharacter('q'), kKeyEnter});
  menu.Loop();
  EXPECT_TRUE(menu.ExitRequested());
  EXPECT_EQ(t.backend.PendingInput(), 0u);
}

TEST_F(MainMenuTest, SubmenusOpenByKeyHotLetterAndClick) {
  struct Case {
    const char* how;
    std::vector<KeyCode> keys;
    int clickColumn;  // 0: no click
    int boxColumn;    // the box's left frame column
    const char* firstEntry;
    const char* help;
  };
  const Case cases[] = {
      {"Right, Enter", {kKeyRight, kKeyEnter}, 0, 31, "Total List", "Creates a Total Filelist"},
      {"hot letter L", {KeyForCharacter('l')}, 0, 31, "Total List", "Creates a Total Filelist"},
      {"Alt-K", {AltKeyFor('k')}, 0, 47, "Version", "Displays Version Information"},
      {"click on Kalmo...", {}, 50, 47, "Version", "Displays Version Information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TestApp fresh;
    fresh.backend.RecordScreens(true);
    MainMenu menu(fresh.ui, fresh.areas, fresh.document, fresh.editorMemory);
    for (KeyCode key : c.keys) fresh.backend.QueueKey(key);
    if (c.clickColumn) fresh.backend.QueueClick(MouseButton::Left, c.clickColumn, 1);
    fresh.backend.QueueKeys({kKeyEsc, kKeyEsc});  // close the box, leave the bar
    menu.Loop();
    // The screen shown while the box waited for the first Esc.
    const auto& screens = fresh.backend.Screens();
    ASSERT_GE(screens.size(), 2u);
    const Screen& open = screens[screens.size() - 2];
    EXPECT_EQ(open.Text(c.boxColumn, 2, 1), "\xDA");
    EXPECT_EQ(open.Text(c.boxColumn + 2, 3, std::string(c.firstEntry).size()), c.firstEntry);
    EXPECT_NE(open.RowText(25).find(c.help), std::string::npos);
  }
}

TEST_F(MainMenuTest, VersionBlipsThenShowsTheVersionScreen) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  t.settings.environmentText = "\xFE Running under Linux \xFE";
  t.backend.QueueKeys({KeyForCharacter('k'), kKeyEnter, kKeySpace, kKeyEsc});
  menu.Loop();
  ASSERT_GE(t.backend.Tones().size(), 2u);
  EXPECT_EQ(t.backend.Tones()[0].hertz, 500);
  EXPECT_EQ(t.backend.Tones()[1].hertz, 1000);
  bool seen = false;
  for (const Screen& shown : t.backend.Screens())
    seen |= shown.RowText(14).find("Version 1.96") != std::string::npos &&
            shown.RowText(18).find("Running under Linux") != std::string::npos;
  EXPECT_TRUE(seen);
}

TEST_F(MainMenuTest, GeneralInfoShowsItsLines) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  t.backend.QueueKeys({KeyForCharacter('k'), kKeyDown, kKeyEnter, kKeySpace, kKeyEsc});
  menu.Loop();
  bool seen = false;
  for (const Screen& shown : t.backend.Screens())
    seen |= shown.RowText(13).find("KALMO --- In the future.") != std::string::npos &&
            shown.Text(15, 16, 46) == "-  All requests for new functions appreciated ";
  EXPECT_TRUE(seen);
}

TEST_F(MainMenuTest, ReopensOnTheEntryChosenLast) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  t.backend.QueueKeys({KeyForCharacter('k'), kKeyDown, kKeyEnter, kKeySpace});  // General Info
  t.backend.QueueKeys({kKeyEsc, kKeyEsc});
  menu.Loop();
  // After General Info the menu came back with its box open on that entry.
  const auto& screens = t.backend.Screens();
  const Screen& reopened = screens[screens.size() - 2];
  EXPECT_EQ(reopened.AttrAt(50, 4), t.ui.Colour(Colour::MenuSelectBar));
  EXPECT_NE(reopened.RowText(25).find("Some General Information"), std::string::npos);
}

// The mouse works as in the editor's menus: a click on a title opens it, on an entry runs it,
// and a click beside an open box closes the box (the bar stays: it is the main menu).
TEST_F(MainMenuTest, ClicksRunTitlesAndEntriesAndAClickBesideClosesTheBox) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);
  t.backend.QueueClick(MouseButton::Left, 50, 1);  // Kalmo...
  t.backend.QueueClick(MouseButton::Left, 50, 4);  // General Info
  t.backend.QueueKey(kKeySpace);
  t.backend.QueueClick(MouseButton::Left, 10, 15);  // beside the box that came back
  menu.Loop();  // the script's end reads as Esc on the bar
  // The screens presented while keys were read: General Info, then the menu back with its box
  // on the entry chosen, then the menu after the click beside it.
  const auto& screens = t.backend.Screens();
  size_t info = screens.size();
  for (size_t i = 0; i < screens.size(); ++i)
    if (screens[i].RowText(13).find("KALMO --- In the future.") != std::string::npos) info = i;
  ASSERT_LT(info + 2, screens.size()) << "the clicked entry did not run";
  EXPECT_EQ(screens[info + 1].Text(47, 2, 1), "\xDA") << "the box came back on the entry chosen";
  const Screen& beside = screens[info + 2];
  EXPECT_NE(beside.Text(47, 2, 1), "\xDA") << "the click beside did not close the box";
  EXPECT_EQ(beside.AttrAt(49, 1), t.ui.Colour(Colour::MenuSelectBar)) << "the bar stays on Kalmo...";

  TestApp quitting;
  MainMenu quitMenu(quitting.ui, quitting.areas, quitting.document, quitting.editorMemory);
  quitting.backend.QueueClick(MouseButton::Left, 69, 1);  // Quit asks, Enter says Yes
  quitting.backend.QueueKey(kKeyEnter);
  quitMenu.Loop();
  EXPECT_TRUE(quitMenu.ExitRequested());
  EXPECT_EQ(quitting.backend.PendingInput(), 0u);
}

TEST_F(MainMenuTest, ListEntryWithoutAListNameMakesNothing) {
  MainMenu menu(t.ui, t.areas, t.document, t.editorMemory);  // the default settings name no list
  t.backend.QueueKeys({KeyForCharacter('l'), kKeyEnter, kKeyEsc, kKeyEsc});
  menu.Loop();
  EXPECT_TRUE(menu.ExitRequested());
  for (const Screen& shown : t.backend.Screens())
    EXPECT_EQ(shown.RowText(3).find("Scanning areas"), std::string::npos);
}

}  // namespace
}  // namespace kalmo
