// The key editor, the area inclusion editor and the colour setup reached from kalset's main
// menu: what they accept reaches the saved files, and new colours repaint the program.
#include <gtest/gtest.h>

#include "areadb/area_inclusion.h"
#include "tests/programs/kalset_session.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using toolkit::kKeyBackspace;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF2;
using toolkit::kKeyRight;

class KalsetEditorsSessionTest : public testing::KalsetSessionTest {
 protected:
  KalsetEditorsSessionTest() { backend.RecordScreens(true); }
};

TEST_F(KalsetEditorsSessionTest, NewColoursRepaintTheBackgroundTheTitleAndTheMenu) {
  // "Colours", " Background" (0x01) one background step on: 0x11.
  RunSession({Char('c'), kKeyEnter, kKeyRight, kKeyEnter, kKeyF2, Char('e'), Char('e')});
  // The screen while the question menu of "Exit Setup" waits.
  const toolkit::Screen& after = backend.Screens()[backend.Screens().size() - 1];
  EXPECT_EQ(after.AttrAt(1, 1), 0x11) << DumpOf(after);
  EXPECT_EQ(after.AttrAt(80, 23), 0x11);
  EXPECT_EQ(after.AttrAt(1, 24), 0x11) << "the line above the status line";
  EXPECT_NE(after.RowText(3).find("  Kalmo Setup Utility"), std::string::npos);
  EXPECT_EQ(after.Text(33, 7, 10), "BBS System");
  EXPECT_EQ(after.Text(33, 20, 10), "Exit Setup");
}

TEST_F(KalsetEditorsSessionTest, AnAcceptedKeyTableIsWhatTheSaveWrites) {
  // "Keyboard Setup": the first key of "OnLine Help function" cleared, accepted, saved.
  Keys({Char('k'), kKeyEnter, kKeyBackspace});
  backend.QueuePause();
  RunSession({kKeyF2, Char('s'), Char('e')});
  SetupRecord saved;
  KeyDefinitionTable table{};
  ReadSetupFile(SettingsFile(), &saved, &table);
  KeyDefinitionTable expected = DefaultKeyTable();
  expected[0].firstKey = 0;
  EXPECT_EQ(table, expected);
}

// Area marks are not in the settings checksum, yet leaving after changing them asks about
// saving like any other change; "Exit & Save" then writes them to areafile.klm.
TEST_F(KalsetEditorsSessionTest, LeavingAfterMarkingAreasAsksAboutSaving) {
  const std::string bbs = dir / "bbs";
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess1, bbs,
                                {{"Utilities", "C:\\FILES\\UTIL\\"}, {"Games", "C:\\FILES\\GAMES\\"}}));
  SetupRecord settings;
  settings.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
  settings.SetText(Setting::PathToBbsFiles, bbs + "/");
  ASSERT_EQ(WriteSetupFile(SettingsFile(), settings, DefaultKeyTable()), platform::kDosOk);
  // "Areas to List", L on the first area, Escape; "Exit Setup" asks; "eXit & save".
  Keys({Char('a'), Char('l'), kKeyEsc});
  backend.QueuePause();  // the list empties the keyboard buffer when it closes
  RunSession({Char('e'), Char('x')});
  EXPECT_EQ(ReadFile(dir / std::string(kAreaInclusionFileName)), "  1       =L   \r\n  2       =    \r\n");
}

}  // namespace
}  // namespace kalmo
