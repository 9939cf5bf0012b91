// The area list read on first need and the area pick list, through the headless backend: the
// window for one to three columns, the entry texts, the status line with path and access level
// (and the files.bbs path in debug mode), choosing, leaving and Ctrl-Enter, and the error boxes.
#include "areas/area_pick.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text.h"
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
    t.setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
    t.setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
    t.backend.RecordScreens(true);
  }
  void TearDown() override { unsetenv("KALMO_DRIVE_C"); }

  const Screen& Shown() { return t.backend.Screens().back(); }

  TempDir dir;
  TestApp t;
};

TEST_F(AreaPickTest, ChoosingGivesTheHighlightedAreaAndChangesNothing) {
  // Two columns, row by row: Down moves two areas on, Right one.
  t.backend.QueueKeys({kKeyDown, kKeyRight, kKeyEnter});
  const PickedArea picked = PickArea(t.ui, t.areas);
  EXPECT_EQ(picked.result, PickAreaResult::Chosen);
  EXPECT_EQ(picked.area, 3);
  EXPECT_EQ(t.areas.current, -1) << "the caller makes it current";
  EXPECT_TRUE(t.areas.loaded);
}

TEST_F(AreaPickTest, TypedNumbersAndNamesJumpAndAMissGivesTheInvalidKeySound) {
  // "4" goes to area 4; "a" (typed at once, so "4A" names nothing) sounds and stays.
  t.backend.QueueKeys({KeyForCharacter('4'), KeyForCharacter('a'), kKeyEnter});
  PickedArea picked = PickArea(t.ui, t.areas);
  EXPECT_EQ(picked.result, PickAreaResult::Chosen);
  EXPECT_EQ(picked.area, 3);
  EXPECT_FALSE(t.backend.Tones().empty());
  EXPECT_NE(Shown().RowText(t.ui.ScreenRows()).find("C:\\FILES\\AREA4\\"), std::string::npos);
  // After Up the prefix is new: "a" goes to the next area with that letter.
  t.areas.current = picked.area;  // the list opens again where the editor went
  t.backend.ClearTones();
  t.backend.QueueKeys({kKeyUp, KeyForCharacter('a'), kKeyEnter});
  picked = PickArea(t.ui, t.areas);
  EXPECT_EQ(picked.result, PickAreaResult::Chosen);
  EXPECT_EQ(picked.area, 2);
  EXPECT_TRUE(t.backend.Tones().empty());
}

TEST_F(AreaPickTest, EscapeLeavesTheCurrentAreaAlone) {
  t.areas.current = 1;
  t.backend.QueueKeys({kKeyDown, kKeyEsc});
  EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Nothing);
  EXPECT_EQ(t.areas.current, 1);
  t.backend.QueueClick(MouseButton::Right, 40, 10);
  EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Nothing);
}

TEST_F(AreaPickTest, CtrlEnterOnlyWhereTheCallerAllowsIt) {
  t.backend.QueueKeys({kKeyCtrlEnter, kKeyEsc});
  EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Nothing);
  t.backend.QueueKey(kKeyCtrlEnter);
  EXPECT_EQ(PickArea(t.ui, t.areas, true).result, PickAreaResult::CtrlEnter);
  EXPECT_EQ(t.areas.current, -1);
}

TEST_F(AreaPickTest, WindowWidthAndItemsFollowTheColumns) {
  struct Case {
    int columns;
    int right;       // the window's right frame column
    int secondItem;  // screen column where the second item starts on the first row (0: next row)
  };
  const Case cases[] = {{1, 60, 0}, {2, 78, 4 + 37}, {3, 78, 4 + 24}};
  for (const Case& c : cases) {
    t.setup.SetNumber(Setting::ColumnsInAreaList, c.columns);
    t.backend.QueueKey(kKeyEsc);
    PickArea(t.ui, t.areas);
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
    EXPECT_EQ(shown.AttrAt(4, 4), t.ui.Colour(Colour::MenuSelectBar));
    EXPECT_EQ(shown.AttrAt(3, 3), t.ui.Colour(Colour::AreaSelectFrame));
    EXPECT_EQ(shown.Text(3, 23, 1), "\xC0");  // rows 3 to ScreenRows - 2
  }
}

TEST_F(AreaPickTest, ColumnsZeroIsTakenAsOne) {
  t.setup.SetNumber(Setting::ColumnsInAreaList, 0);
  t.backend.QueueKey(kKeyEsc);
  PickArea(t.ui, t.areas);
  EXPECT_EQ(Shown().Text(60, 3, 1), "\xBF");
  EXPECT_EQ(t.setup.Number(Setting::ColumnsInAreaList), 0) << "the settings stay as they were read";
}

TEST_F(AreaPickTest, StatusLineShowsPathAndAccessLevel) {
  t.backend.QueueKeys({kKeyRight, kKeyEsc});
  PickArea(t.ui, t.areas);
  std::string status = Shown().RowText(25);
  EXPECT_EQ(status.substr(0, 15), "C:\\FILES\\AREA2\\");
  EXPECT_EQ(status.substr(55, 24), "Access Level :        20");

  t.ui.debugMode = true;
  t.backend.QueueKey(kKeyEsc);
  PickArea(t.ui, t.areas);
  EXPECT_EQ(Shown().RowText(25).substr(0, 41), "C:\\FILES\\AREA1\\ C:\\FILES\\AREA1\\FILES.BBS ");
}

TEST_F(AreaPickTest, TheListIsReadOnce) {
  t.backend.QueueKey(kKeyEsc);
  PickArea(t.ui, t.areas);
  // Gone from disk: the list in memory is used.
  std::remove((dir / "BBS/FILES.RA").c_str());
  t.backend.QueueKeys({kKeyEnter});
  EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Chosen);
}

TEST_F(AreaPickTest, UnreadableDatabaseShowsTheSetupErrorAndTriesAgainNextTime) {
  t.setup.SetText(Setting::PathToBbsFiles, "C:\\NOWHERE\\");
  EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Nothing);
  EXPECT_FALSE(t.areas.loaded);
  bool sawError = false;
  for (const Screen& shown : t.backend.Screens())
    sawError |= shown.RowText(12).find("Error reading BBS area file") != std::string::npos;
  EXPECT_TRUE(sawError);
  t.setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
  t.backend.QueueKey(kKeyEnter);
  EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Chosen);
}

// True when some screen shown while keys were read held the text, which may be wrapped over
// rows (the rows are joined by one blank, as the wrap took one).
bool ShowedAnywhere(const TestApp& t, std::string_view text) {
  for (const Screen& shown : t.backend.Screens()) {
    std::string all;
    for (int row = 1; row <= shown.Rows(); ++row) {
      std::string inside = shown.RowText(row);
      for (char& c : inside)
        if (static_cast<uint8_t>(c) == 0xB3) c = ' ';  // the window's sides
      all += platform::Trim(inside) + " ";
    }
    if (all.find(text) != std::string::npos) return true;
  }
  return false;
}

// An area on a drive that cannot be used is not taken: the window names the area, the path and
// the variable to set, and after a key the list is back on that area.
TEST_F(AreaPickTest, AnAreaOnADriveThatCannotBeUsedIsNamedAndTheListComesBack) {
  testing::WriteFile(dir / "plain", "x");
  setenv("KALMO_DRIVE_D", (dir / "plain").c_str(), 1);
  setenv("KALMO_DRIVE_F", (dir / "gone").c_str(), 1);
  unsetenv("KALMO_DRIVE_E");
  std::vector<BoardArea> areas = {
      {"On E", "E:\\FILES\\", "", 10},        {"On a digit", "1:\\FILES\\", "", 10},
      {"On a file", "D:\\FILES\\", "", 10},   {"On nothing", "F:\\FILES\\", "", 10},
      {"Listed on E", "C:\\FILES\\AREA5\\", "E:\\LISTS\\FILES.5", 10},
      {"Fine", "C:\\FILES\\AREA6\\", "", 10}};
  // ProBoard keeps a files.bbs path of its own per area.
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::ProBoard, dir.path() + "BBS", areas));
  t.setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::ProBoard));
  struct Case {
    int area;
    std::string path;
    std::string problem;
  };
  const Case cases[] = {
      {0, "E:\\FILES\\", "drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
      {1, "1:\\FILES\\", "\"1:\" is not a drive letter (A-Z)"},
      {2, "D:\\FILES\\", "KALMO_DRIVE_D=" + dir / "plain" + " is not a directory: point it at the directory of drive D:"},
      {3, "F:\\FILES\\", "KALMO_DRIVE_F=" + dir / "gone" + " does not exist: point it at the directory of drive F:"},
      {4, "E:\\LISTS\\FILES.5", "drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    t.areas.current = c.area;
    t.backend.QueueKeys({kKeyEnter, KeyForCharacter('x'), kKeyEsc});
    EXPECT_EQ(PickArea(t.ui, t.areas).result, PickAreaResult::Nothing);
    EXPECT_EQ(t.areas.current, c.area);
    EXPECT_TRUE(ShowedAnywhere(t, "Area " + std::to_string(c.area + 1) + " : " + areas[static_cast<size_t>(c.area)].name));
    EXPECT_TRUE(ShowedAnywhere(t, c.path));
    EXPECT_TRUE(ShowedAnywhere(t, c.problem));
    // The list came back, on the same area: its path is on the status line again.
    const std::string& areaPath = areas[static_cast<size_t>(c.area)].downloadPath;
    EXPECT_EQ(Shown().RowText(25).substr(0, areaPath.size()), areaPath);
    EXPECT_EQ(t.backend.PendingInput(), 0u);
  }
  t.areas.current = 5;
  t.backend.QueueKeys({kKeyEnter});
  const PickedArea picked = PickArea(t.ui, t.areas);
  EXPECT_EQ(picked.result, PickAreaResult::Chosen);
  EXPECT_EQ(picked.area, 5);
  unsetenv("KALMO_DRIVE_D");
  unsetenv("KALMO_DRIVE_F");
}

}  // namespace
}  // namespace kalmo
