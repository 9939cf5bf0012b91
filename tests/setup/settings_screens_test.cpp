// kalset's data-entry screens and menus over the settings: General Items, List Setup, Crap
// Files, eXternal support, Text "macros", the Toggle Flags menu and the BBS choice, each under
// the settings-screen protocol.
#include "setup/settings_screens.h"

#include <gtest/gtest.h>

#include "setup/bbs_choice.h"
#include "setup/toggle_menu.h"
#include "tests/support/kalset_test_state.h"

namespace kalmo {
namespace {

using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF2;
using toolkit::kKeyF3;
using toolkit::kKeyF4;
using toolkit::kKeyHome;
using toolkit::kKeyUp;
constexpr toolkit::KeyCode kKeyCtrlY = 0x1519;
constexpr toolkit::KeyCode kKeyAltZ = 0x2C00;

// Keys are queued before a screen runs, and the screen then reads them as if typed. Recording
// starts here in the constructor, so Showed and ShowedAnywhere can search what was on the console
// while each key was read, even after the window has closed.
class SettingsScreensTest : public testing::KalsetTest {
 protected:
  SettingsScreensTest() { backend.RecordScreens(true); }
  // Only queues the keys. A screen opens on field 0, so the count is also the index of the field
  // reached: 10 from the top is "Temporary DIR".
  void GoDown(int fields) {
    for (int i = 0; i < fields; ++i) Keys({kKeyDown});
  }
  // Gives numbers as decimal text, so one case table can hold text and number settings alike.
  std::string Shown(const Setting setting) const {
    const SettingDescriptor& d = DescriptorOf(setting);
    return d.kind == FieldKind::Text ? state.live.Text(setting) : std::to_string(state.live.Number(setting));
  }
};

TEST_F(SettingsScreensTest, GeneralItemsFieldsFollowTheirPicturesLimitsAndTheBackslashRule) {
  const struct {
    int field;
    // Home comes first because an editing key keeps the old value and starts editing it; Ctrl-Y
    // then empties the field.
    bool clear;
    std::string typed;
    Setting setting;
    // Compared in refused rows too, so those name the value that must remain: "4" for DateStyle
    // leaves "1".
    std::string stored;  // empty with refused: the value stays the factory one
    bool refused = false;
  } cases[] = {
      {10, false, "c:\\temp", Setting::TemporaryDir, "C:\\TEMP\\"},
      {10, false, "C:", Setting::TemporaryDir, "C:"},
      {10, false, "", Setting::TemporaryDir, ""},
      {0, true, "c:\\bbs", Setting::PathToBbsFiles, "C:\\BBS\\"},
      {0, true, std::string(40, 'x'), Setting::PathToBbsFiles, std::string(40, 'X')},  // no room for "\"
      {1, true, "Mixed Case kept", Setting::AdoptedFiles, "Mixed Case kept"},
      {5, true, "kalmo.swp", Setting::NameOfSwapfile, "KALMO.SWP"},
      {4, false, "3", Setting::DateStyle, "3"},
      {4, false, "x0", Setting::DateStyle, "0"},  // "99" takes digits only
      {4, false, "4", Setting::DateStyle, "1", true},
      {6, false, "77", Setting::IndentToColumn, "77"},
      {6, false, "1", Setting::IndentToColumn, "32", true},
      {11, false, "BBS", Setting::Background, "BBS"},
  };
  for (const auto& c : cases) {
    // The cases share one state, so each starts again from a fresh record with the defaults;
    // otherwise the "C:\BBS\" saved by one row would be the starting value of the next.
    state.live = SetupRecord{};
    SetDefaultSetup(&state.live);
    backend.ClearTones();
    GoDown(c.field);
    if (c.clear) Keys({kKeyHome, kKeyCtrlY});
    Type(c.typed);
    Keys({kKeyF2});
    // A refused value keeps the window open after F2, so the script must still leave it: Escape
    // asks about the changes and y drops them. After an accepted value these two keys would be
    // left over and reach the next case.
    if (c.refused) Keys({kKeyEsc, Char('y')});
    RunGeneralItems(state);
    EXPECT_EQ(Shown(c.setting), c.stored) << "field " << c.field << " typed '" << c.typed << "'";
    // A tone must sound exactly when the value is refused. The tones were cleared at the start of
    // the case, so one from an earlier row cannot count here.
    EXPECT_EQ(backend.Tones().empty(), !c.refused) << c.typed;
    if (c.refused) {
      EXPECT_TRUE(Showed(25, "Legal values are")) << c.typed;
    }
  }
  // Proves that the screens read every queued key; one that closed too early would leave some
  // behind.
  EXPECT_EQ(backend.PendingInput(), 0u);
}

TEST_F(SettingsScreensTest, TextFieldsAsInEveryEntryScreen) {
  // The first printable key replaces what the field holds, an editing key first keeps it,
  // Ctrl-Y clears it; a native path keeps its letter case where a DOS path is upper-cased.
  const toolkit::KeyCode kLeft = toolkit::kKeyLeft, kEnd = toolkit::kKeyEnd, kBack = toolkit::kKeyBackspace,
                         kDel = toolkit::kKeyDel;
  const struct {
    int field;
    // These show where the cursor starts, which is after the last character. From "D:\RA\", Left
    // steps before the final backslash, so x gives "D:\RAX\"; Backspace removes that backslash, so
    // 2 gives "D:\RA2", and the separator is added again on leaving.
    std::vector<toolkit::KeyCode> first;  // keys before the typing
    std::string typed;
    Setting setting;
    std::string stored;
  } cases[] = {
      {0, {}, "c:\\ra", Setting::PathToBbsFiles, "C:\\RA\\"},          // not D:\RA\C:\RA
      {0, {kKeyHome}, "c:", Setting::PathToBbsFiles, "C:D:\\RA\\"},
      {0, {kEnd}, "x", Setting::PathToBbsFiles, "D:\\RA\\X\\"},
      {0, {kLeft}, "x", Setting::PathToBbsFiles, "D:\\RAX\\"},
      {0, {kBack}, "2", Setting::PathToBbsFiles, "D:\\RA2\\"},
      {0, {kDel}, "x", Setting::PathToBbsFiles, "D:\\RA\\X\\"},
      {0, {kKeyCtrlY}, "", Setting::PathToBbsFiles, ""},
      {0, {}, "/home/sysop/bbs", Setting::PathToBbsFiles, "/home/sysop/bbs/"},  // its own separator
      {0, {}, "/home/sysop/bbs/", Setting::PathToBbsFiles, "/home/sysop/bbs/"},
      {1, {}, "New upload", Setting::AdoptedFiles, "New upload"},
      {1, {kEnd}, "!", Setting::AdoptedFiles, "[00] Description Missing!"},
      {4, {}, "2", Setting::DateStyle, "2"},
      {7, {}, "/var/log/Kalmo.log", Setting::NameOfLogfile, "/var/log/Kalmo.log"},
      {7, {}, "c:\\lists\\kalmo.log", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG"},
  };
  for (const auto& c : cases) {
    state.live = SetupRecord{};
    SetDefaultSetup(&state.live);
    GoDown(c.field);
    // Keys takes an initializer list, which a vector does not convert to, so the keys are queued
    // one by one.
    for (toolkit::KeyCode key : c.first) Keys({key});
    Type(c.typed);
    Keys({kKeyF2});
    RunGeneralItems(state);
    EXPECT_EQ(Shown(c.setting), c.stored) << "field " << c.field << " typed '" << c.typed << "'";
  }
  EXPECT_EQ(backend.PendingInput(), 0u);
}

TEST_F(SettingsScreensTest, GeneralItemsWindowFieldsAndHelpLines) {
  // Four Downs end on the date style field, whose help line is looked for below. Nothing was
  // changed, so a single Escape closes the window without a question.
  Keys({kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyEsc});
  RunGeneralItems(state);
  // The first screen recorded is the one shown before any key took effect, so the select bar is
  // still on field 0.
  const toolkit::Screen& first = backend.Screens().front();
  EXPECT_EQ(first.Text(8, 7, 15), " General Items ") << DumpOf(first);
  EXPECT_EQ(first.Text(9, 9, 26), "Path to BBS files : D:\\RA\\");
  EXPECT_EQ(first.Text(9, 19, 20), "Temporary DIR     : ");
  EXPECT_NE(first.RowText(21).find(" F2 Save "), std::string::npos);
  EXPECT_NE(first.RowText(21).find(" Escape - Exit "), std::string::npos);
  // The label and its colon fill columns 9 to 28, so column 29 is the first cell of the value.
  // Only the value carries the bar; the label keeps its own colour, and the value one row below is
  // in the normal one.
  EXPECT_EQ(first.AttrAt(29, 9), state.Colour(Colour::MenuSelectBar));
  EXPECT_EQ(first.AttrAt(9, 9), state.Colour(Colour::MenuBorder));
  EXPECT_EQ(first.AttrAt(29, 10), state.Colour(Colour::MenuNormal));
  const std::string help = "Path to Your BBS files and the filearea file";
  // The help line is centred in 80 columns: 44 characters leave 36, half of that is 18, so the
  // text starts at column 19.
  EXPECT_EQ(first.Text(1 + (80 - static_cast<int>(help.size())) / 2, 25, static_cast<int>(help.size())), help);
  EXPECT_EQ(first.AttrAt(1, 25), state.Colour(Colour::StatusLine));
  EXPECT_TRUE(Showed(25, "0 = M D Y, 1 = D M Y, 2 = Y M D, 3 = Use DOS to decide"));
  EXPECT_EQ(Text(9, 9, 10), "          ") << "the window is closed";
}

// A path field left with a drive that cannot be used warns, naming the field, the path and the
// variable to set; the value is kept, the screen goes on after a key, and walking past the
// field again says nothing new.
TEST_F(SettingsScreensTest, PathFieldsWarnAboutADriveThatCannotBeUsed) {
  // Two ways for a drive to be unusable: E: has no mapping at all, while F: is mapped to a
  // directory that was not created. The fixture maps C: and D:, so "c:\bbs" passes without a
  // warning.
  environment.Set("KALMO_DRIVE_E", std::nullopt);
  environment.Set("KALMO_DRIVE_F", dir / "gone");
  const struct {
    int field;
    std::string typed;
    Setting setting;
    std::string stored;
    std::string warning;  // "" for none
  } cases[] = {
      {0, "e:\\ra", Setting::PathToBbsFiles, "E:\\RA\\", "drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
      {0, "1:\\ra", Setting::PathToBbsFiles, "1:\\RA\\", "\"1:\" is not a drive letter (A-Z)"},
      {10, "f:\\tmp", Setting::TemporaryDir, "F:\\TMP\\", "point it at the directory of drive F:"},
      {7, "e:\\lists\\kalmo.log", Setting::NameOfLogfile, "E:\\LISTS\\KALMO.LOG",
       "drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
      {0, "c:\\bbs", Setting::PathToBbsFiles, "C:\\BBS\\", ""},
      {0, "/srv/bbs", Setting::PathToBbsFiles, "/srv/bbs/", ""},  // a native path as typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    state.live = SetupRecord{};
    SetDefaultSetup(&state.live);
    backend.ClearTones();
    GoDown(c.field);
    Keys({kKeyHome, kKeyCtrlY});
    Type(c.typed);
    // Moving off the field is what triggers the check, before anything is saved.
    Keys({kKeyDown});
    // Queued only when a warning is expected, since without one the x would be typed into the next
    // field.
    if (!c.warning.empty()) Keys({Char('x')});  // the key the warning waits for
    // A repeated warning would show up twice over: as a second tone, and as a key taken from this
    // sequence.
    Keys({kKeyUp, kKeyDown, kKeyF2});            // past the field again: no second warning
    // Recorded screens pile up over all the cases, so the search for the warning window starts at
    // this run's first screen. Otherwise the warning of an earlier row would be found for a path
    // that gives none.
    const size_t screensBefore = backend.Screens().size();
    RunGeneralItems(state);
    bool warned = false;
    for (size_t i = screensBefore; i < backend.Screens().size(); ++i)
      warned |= backend.Screens()[i].RowText(9).find(" Warning ") != std::string::npos;
    EXPECT_EQ(warned, !c.warning.empty());
    if (!c.warning.empty()) {
      EXPECT_TRUE(ShowedAnywhere(c.warning));
    }
    EXPECT_EQ(backend.Tones().size(), c.warning.empty() ? 0u : 1u) << "one warning, one bell";
    EXPECT_EQ(state.live.Text(c.setting), c.stored) << "the value is kept";
    EXPECT_EQ(backend.PendingInput(), 0u);
  }
  // What the warning shows: the field, the path and the fix, in its own window.
  EXPECT_TRUE(ShowedAnywhere("Name of Logfile : E:\\LISTS\\KALMO.LOG"));
}

TEST_F(SettingsScreensTest, EscapeClosesAtOnceWithoutChangesAndAsksWithThem) {
  Keys({kKeyDown, kKeyDown, kKeyEsc});  // looking only
  RunGeneralItems(state);
  EXPECT_FALSE(ShowedAnywhere("Skip changes?"));

  // End makes the X go after "D:\RA\" instead of replacing it.
  Keys({toolkit::kKeyEnd});
  Type("X");  // into "Path to BBS files", after what it holds
  Keys({kKeyEsc, Char('n')});  // N: stays, with the change
  Keys({kKeyF2});
  RunGeneralItems(state);
  EXPECT_TRUE(ShowedAnywhere(" Skip changes? (y/N)"));
  EXPECT_EQ(state.live.Text(Setting::PathToBbsFiles), "D:\\RA\\X\\");

  // Live settings before the second edit; comparing the whole record afterwards also catches a
  // change to some other field.
  const SetupRecord before = state.live;
  Type("Y");
  // The first Escape is answered by Enter, which means no and returns to the screen; a second
  // Escape is therefore needed before Y can drop the edit.
  Keys({kKeyEsc, kKeyEnter, kKeyEsc, Char('Y')});  // Enter answers no; Y skips the changes
  RunGeneralItems(state);
  EXPECT_EQ(state.live, before);
  EXPECT_EQ(backend.PendingInput(), 0u);
}

TEST_F(SettingsScreensTest, ListSetupScrollsZoomsAndChecksItsNumbers) {
  // The number rows test both sides of a limit: 360 days is stored, 361 is refused and 30 remains.
  // "-100" is not refused, because the field is full after "-10" and the last 0 is lost, leaving a
  // value in range.
  const struct {
    int field;
    std::string typed;
    Setting setting;
    std::string stored;
    bool refused;
  } cases[] = {
      {3, "-99", Setting::ErrorDateHandling, "-99", false},
      {3, "99", Setting::ErrorDateHandling, "99", false},
      {3, "100", Setting::ErrorDateHandling, "0", true},
      {3, "-100", Setting::ErrorDateHandling, "-10", false},  // three places take "-10"
      {2, "361", Setting::DaysForNewsList, "30", true},
      {2, "360", Setting::DaysForNewsList, "360", false},
      {14, "4", Setting::ItemsInTheAbove, "50", true},
      {0, "allfiles.txt", Setting::TotalListName, "ALLFILES.TXT", false},
      {15, "(needs a PASSWORD)", Setting::FreqPossibleMsg, "(needs a PASSWORD)", false},  // replaces
  };
  for (const auto& c : cases) {
    SetDefaultSetup(&state.live);
    GoDown(c.field);
    Type(c.typed);
    Keys({kKeyF2});
    if (c.refused) Keys({kKeyEsc, Char('y')});
    RunListSetup(state);
    EXPECT_EQ(Shown(c.setting), c.stored) << c.typed;
  }

  // The last field is on content row 33: the view scrolls; Alt-Z gives the full screen.
  const size_t seen = backend.Screens().size();
  // Up from the first field wraps round to the last one, which forces the view to scroll.
  Keys({kKeyUp, kKeyAltZ, kKeyEsc});
  RunListSetup(state);
  const std::vector<toolkit::Screen> screens(backend.Screens().begin() + static_cast<long>(seen),
                                             backend.Screens().end());
  // One screen is recorded per key read: before Up, before Alt-Z and before Escape. The assertion
  // stops the test on another count, as the indexes below depend on it.
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[0].Text(6, 6, 10), "Main lists") << DumpOf(screens[0]);
  EXPECT_EQ(screens[1].Text(6, 20, 20), "Missing files report") << DumpOf(screens[1]);
  EXPECT_EQ(screens[1].Text(6, 19, 7), "Reports");
  EXPECT_NE(screens[1].RowText(4).find(" List Setup "), std::string::npos);
  EXPECT_EQ(screens[2].Text(3, 23, 20), "Missing files report") << DumpOf(screens[2]);
  EXPECT_NE(screens[2].RowText(1).find(" List Setup "), std::string::npos);
  EXPECT_NE(screens[2].RowText(24).find(" F2 Save / Alt-Z Zoom"), std::string::npos);
}

TEST_F(SettingsScreensTest, ListSetupStyleIsAChoiceAndF4EditsTheFileTheLiveSettingsName) {
  testing::WriteFile(dir / "TOTAL.HDR", "Welcome to our files\r\n");
  const std::string header = dir / "TOTAL.HDR";
  // Set in the live settings before the screen opens, so that the live name and the name typed
  // later differ when F4 is pressed.
  state.live.SetText(Setting::HeaderOfTotalList, header);
  GoDown(6);
  Keys({kKeyEnter});  // "Style of above list": Binkley -> FrontDoor
  GoDown(11);         // "Header of total list"
  Keys({kKeyHome, kKeyCtrlY});
  Type("other.hdr");
  // F3 leaves the editor without saving and returns to the same field, so the count of Downs that
  // follows still holds.
  Keys({kKeyF4, kKeyF3});  // the editor opens on TOTAL.HDR, not on what was typed
  GoDown(5);               // "Missing files report"
  Keys({kKeyF4, kKeyF2});
  RunListSetup(state);
  EXPECT_EQ(state.live.Number(Setting::StyleOfAboveList), 0);
  EXPECT_EQ(state.live.Text(Setting::HeaderOfTotalList), "OTHER.HDR");
  EXPECT_TRUE(Showed(4, "Welcome to our files"));
  // Counts the screens with the editor's key line. The editor reads one key, F3, hence one screen;
  // had the second F4 opened it too, the closing F2 would have been read there and counted as
  // well.
  int editorScreens = 0;
  for (const toolkit::Screen& screen : backend.Screens())
    if (screen.RowText(22).find(" F2-Save / F3 - Exit no Save ") != std::string::npos) ++editorScreens;
  EXPECT_EQ(editorScreens, 1) << "F4 on \"Missing files report\" opens nothing";
  EXPECT_TRUE(Showed(13, "FrontDoor"));
}

TEST_F(SettingsScreensTest, CrapFilesExternalAndMacrosKeepCaseAsTheirPicturesSayAndTheirStatusLines) {
  // Puts a known text on row 25, so that it shows whether a screen leaves the status line alone or
  // clears it.
  ShowStatusCentred(state, "before");
  GoDown(9);
  Type("file_id.diz");
  Keys({kKeyF2});
  RunCrapFiles(state);
  EXPECT_EQ(state.live.Text(Setting::CrapFile10), "FILE_ID.DIZ");
  EXPECT_TRUE(Showed(25, "before")) << "Crap Files leaves the status line";
  EXPECT_NE(backend.Screens().back().RowText(7).find(" Crap Files "), std::string::npos);

  GoDown(12);
  Type("unzip -l ~F");
  Keys({kKeyF2});
  RunExternalSupport(state);
  EXPECT_EQ(state.live.Text(Setting::External2), "unzip -l ~F");
  EXPECT_EQ(backend.Screens().back().RowText(25), std::string(80, ' ')) << "eXternal support clears it";

  ShowStatusCentred(state, "kept");
  GoDown(4);
  // Five characters more than the field takes: 65 are stored and the rest are dropped.
  Type(std::string(70, 'm'));
  Keys({kKeyF2});
  RunTextMacros(state);
  EXPECT_EQ(state.live.Text(Setting::Text5), std::string(65, 'm'));
  EXPECT_NE(backend.Screens().back().RowText(11).find(" Text \"macros\" Setup "), std::string::npos);
  EXPECT_TRUE(Showed(25, "kept"));
}

TEST_F(SettingsScreensTest, ToggleEntriesShowAndStepTheirValues) {
  // Steps the values without a menu. The number after the last wraps to the first, 3 columns to 1
  // and 20 to 1 for the delay, and a value outside the range comes back into it: 0 columns become
  // 1. For a yes/no setting any value but 0 counts as yes, so 7 steps to 0.
  const struct {
    int code;
    Setting setting;
    int32_t before;
    int32_t after;
    const char* shownAfter;
  } cases[] = {
      {45, Setting::ColumnsInAreaList, 3, 1, "1"}, {45, Setting::ColumnsInAreaList, 0, 1, "1"},
      {45, Setting::ColumnsInAreaList, 2, 3, "3"}, {51, Setting::EmptyLinesLast, 5, 0, "0"},
      {46, Setting::DelayWhenExplode, 20, 1, "01"}, {46, Setting::DelayWhenExplode, 9, 10, "10"},
      {49, Setting::VideoMode, 3, 1, "   25"},      {49, Setting::VideoMode, 1, 2, "43/50"},
      {49, Setting::VideoMode, 2, 3, " Auto"},      {42, Setting::KeepBakFiles, 1, 0, " No"},
      {42, Setting::KeepBakFiles, 7, 0, " No"},     {54, Setting::StripChar255, 0, 1, "Yes"},
  };
  for (const auto& c : cases) {
    SetupRecord record;
    record.SetNumber(c.setting, c.before);
    ToggleEntry(&record, c.code);
    EXPECT_EQ(record.Number(c.setting), c.after) << c.code << " from " << c.before;
    EXPECT_EQ(ToggleValueText(record, c.code), c.shownAfter);
  }
}

TEST_F(SettingsScreensTest, ToggleMenuChangesTheWorkingCopyUntilF2) {
  // Down five times: "Columns in area list"; Enter twice: 2 -> 3 -> 1.
  GoDown(5);
  // Answering n returns to the menu with the changes still there. The hot letter both finds its
  // entry and steps it, so no Enter follows the k.
  Keys({kKeyEnter, kKeyEnter, kKeyEsc, Char('n'), Char('k'), kKeyF2});  // hot letter K: Keep *.bak
  RunToggleFlags(state);
  EXPECT_EQ(state.live.Number(Setting::ColumnsInAreaList), 1);
  EXPECT_EQ(state.live.Number(Setting::KeepBakFiles), 0);
  EXPECT_TRUE(Showed(13, "Columns in area list        1"));
  EXPECT_TRUE(Showed(8, " Exploding windows         Yes"));
  EXPECT_TRUE(Showed(14, " delay When explode         15"));
  EXPECT_TRUE(Showed(16, " Video mode               Auto"));
  EXPECT_TRUE(Showed(25, "How many columns will be displayed in the area pick list"));

  // The menu opens on its first entry, "Exploding windows"; Enter turns it off in the working copy
  // only, and y throws that copy away.
  Keys({kKeyEnter, kKeyEsc, Char('y')});
  RunToggleFlags(state);
  EXPECT_TRUE(state.live.Flag(Setting::ExplodingWindows)) << "Y skipped the change";
}

TEST_F(SettingsScreensTest, BbsChoiceStoresAtOnceReleasesTheAreasAndShowsTheRemoteAccessNotice) {
  state.areaListLoaded = true;  // as if "Areas to List" had read the list
  // Choosing the stored row again is no change, so the area list must stay loaded.
  Keys({kKeyF2});               // the row already stored
  RunBbsChoice(state);
  EXPECT_TRUE(state.areaListLoaded);
  EXPECT_EQ(state.live.Number(Setting::BbsSystem), 0);
  EXPECT_TRUE(Showed(9, " Maximus       2.0x  "));
  EXPECT_TRUE(ShowedAnywhere(" F2 Save "));

  GoDown(6);
  Keys({kKeyF2, Char(' ')});  // RemoteAccess 2.xx, then a key for the notice
  RunBbsChoice(state);
  EXPECT_EQ(state.live.Number(Setting::BbsSystem), 6);
  // The list was read for the BBS chosen before, so a different choice must release it.
  EXPECT_FALSE(state.areaListLoaded);
  EXPECT_TRUE(state.UnsavedChanges());
  EXPECT_TRUE(Showed(13, "Kalmo does not handle the RemoteAccess 2.xx"));
  EXPECT_TRUE(Showed(14, "filedatabase. It only supports files.bbs files"));

  // The menu opens on the stored row 6. Up moves the bar away, but Escape stores nothing; the
  // notice depends on the stored choice and so still waits for the space.
  Keys({kKeyUp, kKeyEsc, Char(' ')});  // Escape keeps 6, and the notice comes again
  RunBbsChoice(state);
  EXPECT_EQ(state.live.Number(Setting::BbsSystem), 6);
  EXPECT_TRUE(Showed(15, " RemoteAccess  2.xx  "));
  EXPECT_TRUE(Showed(13, "Kalmo does not handle the RemoteAccess 2.xx"));
  // Also proves that the notice came a second time: without it the space would still be queued.
  EXPECT_EQ(backend.PendingInput(), 0u);
}

}  // namespace
}  // namespace kalmo
