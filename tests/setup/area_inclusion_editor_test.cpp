// The area inclusion editor over a small RemoteAccess board: the items with their flag field in
// the alternate colours, the status line, the flag keys (Ctrl-L inverts, it does not mark
// all), the item widths in the window and zoomed, leaving and F1.
#include "setup/area_inclusion_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "setup/kalset_area_list.h"
#include "tests/support/kalset_test_state.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using toolkit::KeyCode;
using toolkit::kKeyEsc;
using toolkit::kKeyF1;
using toolkit::kKeyF2;
using toolkit::kKeyRight;
constexpr KeyCode kKeyAltZ = 0x2C00;
constexpr KeyCode kKeyCtrlL = 0x260C;
constexpr KeyCode kKeyCtrlP = 0x1910;

const char* const kNames[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};

class AreaInclusionEditorTest : public testing::KalsetTest {
 protected:
  void SetUp() override {
    std::vector<BoardArea> areas;
    for (int i = 0; i < 5; ++i)
      areas.push_back(BoardArea{kNames[i], "C:\\FILES\\AREA" + std::to_string(i + 1) + "\\", "", 10 * (i + 1)});
    ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess1, dir.path() + "BBS", areas));
    setenv("KALMO_DRIVE_C", dir.path().c_str(), 1);
    state.live.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
    state.live.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
    ASSERT_TRUE(EnsureKalsetAreaList(state));
    backend.RecordScreens(true);
  }
  void TearDown() override { unsetenv("KALMO_DRIVE_C"); }

  std::string Flags() const {
    std::string flags;
    for (int i = 0; i < state.areas.AreaCount(); ++i) {
      flags += state.areas.GetListFlag(i) ? 'L' : '-';
      flags += state.areas.GetPasswordFlag(i) ? 'P' : '-';
      flags += state.areas.GetDirListFlag(i) ? 'F' : '-';
      flags += ' ';
    }
    return flags;
  }
  static KeyCode Char(char ch) { return toolkit::KeyForCharacter(static_cast<uint8_t>(ch)); }
};

TEST_F(AreaInclusionEditorTest, ItemsFlagFieldColoursAndStatusLine) {
  state.areas.SetListFlag(0, true);
  state.areas.SetDirListFlag(1, true);
  Keys({kKeyEsc});
  EXPECT_FALSE(EditAreaInclusion(state));
  const toolkit::Screen& shown = backend.Screens().back();
  // Two columns of 35 from column 5: " " + 4 characters of the number, the flag field, the name.
  EXPECT_EQ(shown.Text(5, 3, 35), "   1  L   Alpha" + std::string(20, ' '));
  EXPECT_EQ(shown.Text(40, 3, 15), "   2    F Bravo");
  EXPECT_EQ(shown.Text(5, 4, 17), "   3      Charlie");
  EXPECT_NE(shown.RowText(2).find("Areas to be included in different lists"), std::string::npos);
  EXPECT_NE(shown.RowText(2).find("F1 Help/Alt-Z Zoom"), std::string::npos);
  EXPECT_EQ(shown.AttrAt(4, 2), 0x0E);  // the frame in "Area Select Frame"
  // The highlighted item: "Menu Select bar", its flag field in "Area Select Frame"; the others
  // in "Menu Normal" with the flag field in "Area Select Window".
  EXPECT_EQ(shown.AttrAt(6, 3), 0x4F);
  EXPECT_EQ(shown.AttrAt(10, 3), 0x0E);
  EXPECT_EQ(shown.AttrAt(15, 3), 0x4F);
  EXPECT_EQ(shown.AttrAt(41, 3), 0x03);
  EXPECT_EQ(shown.AttrAt(45, 3), 0x0F);
  EXPECT_EQ(shown.AttrAt(50, 3), 0x03);
  // The status line: download directory from column 1, the access level from column 70.
  EXPECT_EQ(shown.Text(1, 25, 16), "C:\\FILES\\AREA1\\ ");
  EXPECT_EQ(shown.Text(70, 25, 11), "       10  ");
  EXPECT_EQ(shown.AttrAt(1, 25), 0x1E);
}

TEST_F(AreaInclusionEditorTest, FlagKeysAndCtrlLSwapsTheMarkedAndUnmarkedAreas) {
  state.areas.SetListFlag(0, true);
  state.areas.SetListFlag(2, true);
  int topic = 0;
  state.helpAvailable = true;
  state.showHelpTopic = [&topic](int t) { topic = t; };
  Keys({kKeyCtrlL, Char('p'), kKeyRight, Char('F'), Char('l'), kKeyF1, kKeyEsc});
  EXPECT_TRUE(EditAreaInclusion(state));
  EXPECT_EQ(Flags(), "-P- --F --- L-- L-- ");
  EXPECT_EQ(topic, 6);
  // Escape kept the changes; F2 closes as well, and Ctrl-P inverts every area's P.
  Keys({kKeyCtrlP, kKeyF2});
  EXPECT_TRUE(EditAreaInclusion(state));
  EXPECT_EQ(Flags(), "--- -PF -P- LP- LP- ");
}

TEST_F(AreaInclusionEditorTest, ItemWidthsInTheWindowAndZoomed) {
  // Where "Bravo" (the second item) starts: on the first item row when there are several
  // columns, below "Alpha" in one column. The window's inside starts at column 5 and row 3;
  // zoomed at column 2 and row 2.
  const struct {
    int columns;
    bool zoomed;
    int column;
    int row;
  } cases[] = {
      {1, false, 5 + 10, 4}, {1, true, 2 + 10, 3}, {2, false, 5 + 35 + 10, 3},
      {2, true, 2 + 39 + 10, 2}, {3, false, 5 + 23 + 10, 3}, {3, true, 2 + 26 + 10, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.columns << (c.zoomed ? " zoomed" : ""));
    state.live.SetNumber(Setting::ColumnsInAreaList, c.columns);
    if (c.zoomed) Keys({kKeyAltZ});
    Keys({kKeyEsc});
    EditAreaInclusion(state);
    const toolkit::Screen& shown = backend.Screens().back();
    EXPECT_EQ(shown.Text(c.column, c.row, 5), "Bravo") << Dump();
    EXPECT_EQ(shown.Text(c.zoomed ? 1 : 4, c.zoomed ? 1 : 2, 1), "\xDA");
  }
}

}  // namespace
}  // namespace kalmo
