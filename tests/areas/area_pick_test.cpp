// The area list read on first need and the area pick list, through the headless backend: the
// window for one to three columns, the entry texts, the status line with path and access level
// (and the files.bbs path in debug mode), choosing, leaving and Ctrl-Enter, and the error boxes.
#include "areas/area_pick.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::TempDir;
using testing::TestApp;

class AreaPickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<BoardArea> areas;
    for (int i = 1; i <= 5; ++i)
      areas.push_back(BoardArea{"Area number " + std::to_string(i),
                                "C:\\FILES\\AREA" + std::to_string(i) + "\\", "", 10 * i});
    ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess1, dir.path() + "BBS", areas));
    setenv("KALMO_DRIVE_C", dir.path().c_str(), 1);
    t.app.setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
    t.app.setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
    t.backend.RecordScreens(true);
  }
  void TearDown() override { unsetenv("KALMO_DRIVE_C"); }

  const Screen& Shown() { return t.backend.Screens().back(); }

  TempDir dir;
  TestApp t;
};

TEST_F(AreaPickTest, ChoosingMakesTheHighlightedAreaCurrent) {
  // Two columns, row by row: Down moves two areas on, Right one.
  t.backend.QueueKeys({kKeyDown, kKeyRight, kKeyEnter});
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Chosen);
  EXPECT_EQ(t.app.currentArea, 3);
  EXPECT_TRUE(t.app.areaListLoaded);
}

TEST_F(AreaPickTest, TypedNumbersAndNamesJumpAndAMissGivesTheInvalidKeySound) {
  // "4" goes to area 4; "a" (typed at once, so "4A" names nothing) sounds and stays.
  t.backend.QueueKeys({KeyForCharacter('4'), KeyForCharacter('a'), kKeyEnter});
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Chosen);
  EXPECT_EQ(t.app.currentArea, 3);
  EXPECT_FALSE(t.backend.Tones().empty());
  EXPECT_NE(Shown().RowText(t.app.ScreenRows()).find("C:\\FILES\\AREA4\\"), std::string::npos);
  // After Up the prefix is new: "a" goes to the next area with that letter.
  t.backend.ClearTones();
  t.backend.QueueKeys({kKeyUp, KeyForCharacter('a'), kKeyEnter});
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Chosen);
  EXPECT_EQ(t.app.currentArea, 2);
  EXPECT_TRUE(t.backend.Tones().empty());
}

TEST_F(AreaPickTest, EscapeLeavesTheCurrentAreaAlone) {
  t.app.currentArea = 1;
  t.backend.QueueKeys({kKeyDown, kKeyEsc});
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Nothing);
  EXPECT_EQ(t.app.currentArea, 1);
  t.backend.QueueClick(kKeyClickRight, 40, 10);
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Nothing);
}

TEST_F(AreaPickTest, CtrlEnterOnlyWhereTheCallerAllowsIt) {
  t.backend.QueueKeys({kKeyCtrlEnter, kKeyEsc});
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Nothing);
  t.backend.QueueKey(kKeyCtrlEnter);
  EXPECT_EQ(PickArea(t.app, true), PickAreaResult::CtrlEnter);
  EXPECT_EQ(t.app.currentArea, -1);
}

TEST_F(AreaPickTest, WindowWidthAndItemsFollowTheColumns) {
  struct Case {
    int columns;
    int right;       // the window's right frame column
    int secondItem;  // screen column where the second item starts on the first row (0: next row)
  };
  const Case cases[] = {{1, 60, 0}, {2, 78, 4 + 37}, {3, 78, 4 + 24}};
  for (const Case& c : cases) {
    t.app.setup.SetNumber(Setting::ColumnsInAreaList, c.columns);
    t.backend.QueueKey(kKeyEsc);
    PickArea(t.app);
    const Screen& shown = Shown();
    SCOPED_TRACE(c.columns);
    EXPECT_EQ(shown.Text(3, 3, 1), "\xDA");
    EXPECT_EQ(shown.Text(c.right, 3, 1), "\xBF");
    // " " + the first 4 characters of the number text + " " + the name.
    EXPECT_EQ(shown.Text(4, 4, 19), "   1  Area number 1");
    if (c.secondItem)
      EXPECT_EQ(shown.Text(c.secondItem, 4, 19), "   2  Area number 2");
    else
      EXPECT_EQ(shown.Text(4, 5, 19), "   2  Area number 2");
    EXPECT_EQ(shown.AttrAt(4, 4), t.app.Colour(Colour::MenuSelectBar));
    EXPECT_EQ(shown.AttrAt(3, 3), t.app.Colour(Colour::AreaSelectFrame));
    EXPECT_EQ(shown.Text(3, 23, 1), "\xC0");  // rows 3 to ScreenRows - 2
  }
}

TEST_F(AreaPickTest, ColumnsZeroIsTakenAsOne) {
  t.app.setup.SetNumber(Setting::ColumnsInAreaList, 0);
  t.backend.QueueKey(kKeyEsc);
  PickArea(t.app);
  EXPECT_EQ(Shown().Text(60, 3, 1), "\xBF");
  EXPECT_EQ(t.app.setup.Number(Setting::ColumnsInAreaList), 1);
}

TEST_F(AreaPickTest, StatusLineShowsPathAndAccessLevel) {
  t.backend.QueueKeys({kKeyRight, kKeyEsc});
  PickArea(t.app);
  std::string status = Shown().RowText(25);
  EXPECT_EQ(status.substr(0, 15), "C:\\FILES\\AREA2\\");
  EXPECT_EQ(status.substr(55, 24), "Access Level :        20");

  t.app.options.debugMode = true;
  t.backend.QueueKey(kKeyEsc);
  PickArea(t.app);
  EXPECT_EQ(Shown().RowText(25).substr(0, 41), "C:\\FILES\\AREA1\\ C:\\FILES\\AREA1\\FILES.BBS ");
}

TEST_F(AreaPickTest, TheListIsReadOnce) {
  t.backend.QueueKey(kKeyEsc);
  PickArea(t.app);
  // Gone from disk: the list in memory is used.
  std::remove((dir / "BBS/FILES.RA").c_str());
  t.backend.QueueKeys({kKeyEnter});
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Chosen);
}

TEST_F(AreaPickTest, UnreadableDatabaseShowsTheSetupErrorAndTriesAgainNextTime) {
  t.app.setup.SetText(Setting::PathToBbsFiles, "C:\\NOWHERE\\");
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Nothing);
  EXPECT_FALSE(t.app.areaListLoaded);
  bool sawError = false;
  for (const Screen& shown : t.backend.Screens())
    sawError |= shown.RowText(12).find("Error reading BBS area file") != std::string::npos;
  EXPECT_TRUE(sawError);
  t.app.setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
  t.backend.QueueKey(kKeyEnter);
  EXPECT_EQ(PickArea(t.app), PickAreaResult::Chosen);
}

}  // namespace
}  // namespace kalmo
