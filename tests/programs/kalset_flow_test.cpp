// kalset from start to end: the command line, the screen behind the menus, the main menu with
// its Escape rule, the exit question, help numbers, and damaged settings files that start
// kalset on defaults without being overwritten.
#include "programs/kalset_main.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "programs/kalset_help_hooks.h"
#include "setup/kalset_help.h"
#include "tests/programs/kalset_session.h"
#include "tests/support/screen_glyphs.h"

namespace kalmo {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::WriteFile;
using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF2;

class KalsetFlowTest : public testing::KalsetSessionTest {
 protected:
  KalsetFlowTest() { backend.RecordScreens(true); }
  // The main-menu row highlighted on a screen (0 when none).
  int HighlightedMenuRow(const toolkit::Screen& screen) const {
    // The fourteen entries fill rows 7 to 20, and column 40 lies inside the menu box, which spans
    // columns 31 to 49. An entry whose hot letter stood in column 40 could not be recognised this
    // way.
    for (int row = 7; row <= 20; ++row)
      if (screen.AttrAt(40, row) == state.Colour(Colour::MenuSelectBar)) return row;
    // Screen rows count from 1, so 0 can't be mistaken for a row.
    return 0;
  }
};

TEST(KalsetArguments, SettingsFileDecidesWhereTheOtherFilesAre) {
  const struct {
    std::vector<std::string> args;
    std::string path;
    std::string files;
    bool usage;
    bool version = false;
    const char* unknown = "";  // the argument refused
  } cases[] = {
      {{}, "/opt/kalmo/Kalmo.ctl", "/opt/kalmo/", false},
      {{"/s:/srv/bbs/my.ctl"}, "/SRV/BBS/MY.CTL", "/SRV/BBS/", false},
      {{"/S:C:\\BBS\\KALMO.CTL"}, "C:\\BBS\\KALMO.CTL", "C:\\BBS\\", false},
      {{"?"}, "/opt/kalmo/Kalmo.ctl", "/opt/kalmo/", true},
      {{"/S:x.ctl", "/?"}, "X.CTL", "", true},
      {{"--help"}, "/opt/kalmo/Kalmo.ctl", "/opt/kalmo/", true},
      {{"-H"}, "/opt/kalmo/Kalmo.ctl", "/opt/kalmo/", true},
      {{"--version"}, "/opt/kalmo/Kalmo.ctl", "/opt/kalmo/", false, true},
      {{"/S:x.ctl", "x", "y"}, "X.CTL", "", false, false, "x"},
      {{"KALMO.CTL"}, "/opt/kalmo/Kalmo.ctl", "/opt/kalmo/", false, false, "KALMO.CTL"},
  };
  for (const auto& c : cases) {
    const KalsetOptions options = ParseKalsetArguments(c.args, "/opt/kalmo/");
    EXPECT_EQ(options.settingsPath, c.path);
    EXPECT_EQ(options.filesDirectory, c.files);
    EXPECT_EQ(options.showUsage, c.usage);
    EXPECT_EQ(options.showVersion, c.version);
    EXPECT_EQ(options.unknown, c.unknown[0] != '\0');
    EXPECT_EQ(options.unknownArgument, c.unknown);
  }
}

// Topic 0 stands for no help. Numbers 135 and 139 are led to topic 133, yet 134, which lies
// between 133 and them, keeps a topic of its own.
TEST(KalsetHelpNumbers, SomeNumbersShowNothingAndTheEditEntriesShareOneTopic) {
  const std::pair<int, int> cases[] = {{0, 0},     {1, 1},     {2, 0},     {5, 0},   {6, 6},
                                       {13, 0},    {15, 0},    {16, 16},   {133, 133}, {134, 134},
                                       {135, 133}, {139, 133}, {140, 140}, {190, 0},   {192, 0},
                                       {193, 193}};
  for (const auto& [number, topic] : cases) EXPECT_EQ(HelpTopicFor(number), topic) << number;
}

TEST_F(KalsetFlowTest, ScreenBehindTheMenusAndTheMainMenu) {
  RunSession({kKeyEsc, kKeyEnter});  // Escape: to "Exit Setup", which leaves at once
  const toolkit::Screen& first = backend.Screens().front();
  EXPECT_EQ(first.Text(1, 1, 12), "o \xAE\xAF Kalmo \xAE") << DumpOf(first);
  EXPECT_EQ(first.Text(1, 2, 4), "mo \xDA");
  EXPECT_EQ(first.Text(1, 8, 9), "\xAE\xAF Kalmo ");
  EXPECT_EQ(first.Text(1, 9, 3), " \xAE\xAF") << "the shift wraps after nine rows";
  EXPECT_EQ(first.AttrAt(1, 1), state.Colour(Colour::Background));
  EXPECT_EQ(first.Text(5, 3, 23), "  Kalmo Setup Utility  ");
  EXPECT_EQ(first.RowText(24), std::string(80, '\xC4'));
  EXPECT_EQ(first.Text(31, 6, 19), "\xDA" + std::string(17, '\xC4') + "\xBF");
  EXPECT_EQ(testing::TextCellsAbove127(first), "");  // « », the line, the frames
  const char* entries[] = {"BBS System", "General Items", "Toggle Flags",   "Colours",
                           "List Setup", "Areas to List", "Files to ignore", "Xternal Support",
                           "text \"Macros\"", "Keyboard Setup", "cOmpile help", "eDit ctl files",
                           "Save Setup", "Exit Setup"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(platform::TrimRight(first.Text(33, 7 + i, 16)), entries[i]);
  EXPECT_EQ(first.AttrAt(40, 7), state.Colour(Colour::MenuSelectBar));
  EXPECT_EQ(first.AttrAt(33, 8), state.Colour(Colour::MenuHiCharacter));
  EXPECT_EQ(first.AttrAt(39, 15), state.Colour(Colour::MenuHiCharacter)) << "text \"Macros\": the M";
  const std::string help = "Choose the BBS System The Kalmo is Supposed to Work with";
  EXPECT_EQ(first.Text(1 + (80 - static_cast<int>(help.size())) / 2, 25, static_cast<int>(help.size())), help);
  EXPECT_EQ(HighlightedMenuRow(backend.Screens().back()), 20);
  EXPECT_FALSE(FileExists(SettingsFile()));
  EXPECT_EQ(Row(1), std::string(80, ' ')) << "cleared for the leaving line";
}

TEST_F(KalsetFlowTest, EscapeGoesToSaveSetupWhileChangesAreUnsavedAndExitAsksFirst) {
  RunSession({Char('t'), kKeyEnter, kKeyF2,  // Toggle Flags: "Exploding windows" off, accepted
              kKeyEsc,                       // to "Save Setup"
              Char('e'), kKeyEsc,            // the question menu; Escape stays
              Char('e'), Char('s'),          // "Save": saved, the program goes on
              kKeyEsc, Char('e')});          // nothing unsaved: "Exit Setup" leaves at once
  const auto& screens = backend.Screens();
  ASSERT_GE(screens.size(), 5u);
  // Screen 0 is the one before the first key, so screen 4 shows the effect of the fourth key, the
  // Escape. Row 19 is "Save Setup". An added key or an extra recorded screen before it would shift
  // this index.
  EXPECT_EQ(HighlightedMenuRow(screens[4]), 19) << DumpOf(screens[4]);
  EXPECT_TRUE(Showed(17, "\xB3  Save   Exit   Exit & Save  \xB3"));
  EXPECT_TRUE(Showed(25, "Save and continue to edit configuration"));
  ASSERT_TRUE(FileExists(SettingsFile()));
  SetupRecord saved;
  KeyDefinitionTable table{};
  // The flag is checked in a record read back from disk, so a change that only reached the memory
  // of the program would not pass.
  ReadSetupFile(SettingsFile(), &saved, &table);
  EXPECT_FALSE(saved.Flag(Setting::ExplodingWindows));
  EXPECT_FALSE(state.UnsavedChanges());
}

TEST_F(KalsetFlowTest, ExitWithoutSavingLeavesNoFileAndExitAndSaveStaysWhenTheSaveFails) {
  RunSession({Char('t'), kKeyEnter, kKeyF2, Char('e'), Char('e')});
  EXPECT_FALSE(FileExists(SettingsFile()));

  // The save is refused: kalset stays, the changes with it; "Exit & Save" again once the disk
  // takes the file saves them and leaves.
  platform::InjectFault({platform::FileOp::Create, "KALMO", 0, 1, platform::kDosAccessDenied});
  Keys({Char('t'), kKeyEnter, kKeyF2, Char('e'), Char('x')});
  backend.QueuePause();
  // These keys find the main menu only because the refused save left kalset running. The fault was
  // for one create, so this second save succeeds without ClearFaults.
  RunSession({Char('e'), Char('x')});
  EXPECT_TRUE(Showed(25, "Couldn't save file : " + state.settingsPath));
  ASSERT_TRUE(FileExists(SettingsFile()));
  SetupRecord saved;
  KeyDefinitionTable table{};
  ReadSetupFile(SettingsFile(), &saved, &table);
  EXPECT_EQ(saved, state.live);
}

// The mouse works as in the editor's menus: a click on an entry runs it; a click beside the
// main menu does nothing (the main menu stays), beside the "eDit ctl files" box closes it.
TEST_F(KalsetFlowTest, ClicksRunMenuEntriesAndAClickBesideClosesOnlyTheSubmenu) {
  StartSession();
  backend.QueueClick(toolkit::MouseButton::Left, 35, 9);   // "Toggle Flags"
  Keys({kKeyEsc});                                          // no change: it closes at once
  backend.QueueClick(toolkit::MouseButton::Left, 10, 15);  // beside the main menu
  backend.QueueClick(toolkit::MouseButton::Left, 35, 18);  // "eDit ctl files"
  backend.QueueClick(toolkit::MouseButton::Left, 10, 15);  // beside its box
  backend.QueueClick(toolkit::MouseButton::Left, 35, 20);  // "Exit Setup": nothing to save
  RunKalsetSession(state);
  EXPECT_EQ(backend.PendingInput(), 0u);
  EXPECT_TRUE(state.exitRequested);
  EXPECT_TRUE(ShowedAnywhere("Keep *.bak files")) << "the clicked entry did not run";
  EXPECT_TRUE(ShowedAnywhere("Edit area headers ctl file"));
  const auto& screens = backend.Screens();
  // Waiting after the click beside the main menu: the highlight is still on "Toggle Flags".
  const auto besideMenu = std::find_if(screens.begin(), screens.end(), [](const toolkit::Screen& shown) {
    return shown.RowText(25).find("Edit the area header control file") != std::string::npos;
  });
  ASSERT_NE(besideMenu, screens.begin());
  EXPECT_EQ(HighlightedMenuRow(*(besideMenu - 1)), 9);
  // After the click beside the submenu it is gone and the main menu waits on "eDit ctl files".
  ASSERT_GE(screens.size(), 2u);
  const toolkit::Screen& afterSubmenu = screens[screens.size() - 1];
  EXPECT_EQ(afterSubmenu.RowText(13).find("Edit area headers ctl file"), std::string::npos);
  EXPECT_EQ(HighlightedMenuRow(afterSubmenu), 18);
}

TEST_F(KalsetFlowTest, DamagedSettingsStartOnDefaultsAndStayUntouchedUntilSaved) {
  SetupRecord defaults;
  SetDefaultSetup(&defaults);
  // The first byte, 0x10, equals the 16 characters of the text after it; with the four zero bytes
  // the magic is 21 bytes long.
  const std::string magic = std::string(1, '\x10') + "Kalmo setup file" + std::string(4, '\0');
  // The first file stops two bytes after the magic. The second has a full header whose numbers are
  // stored low byte first: 34 0B is 2868, 00 90 00 00 is 36864 and 8A 91 00 00 is 37258. Its
  // explicit length of 12 is needed because a plain literal would end at the first zero byte.
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"short", magic + "\x95\x01"},
      // Record size 2868, key block at 36864 and ending at 36864 + 394.
      {"key block past the end", magic + std::string("\x95\x01\x34\x0B\x00\x90\x00\x00\x8A\x91\x00\x00", 12) +
                                     std::string(14, '\0') + std::string(defaults.bytes.begin(), defaults.bytes.end())},
  };
  for (const auto& file : files) {
    WriteFile(SettingsFile(), file.bytes);
    // Starting on defaults must not count as an unsaved change: Escape would then go to "Save
    // Setup", and Enter would overwrite the damaged file.
    RunSession({kKeyEsc, kKeyEnter});
    EXPECT_EQ(state.live, defaults) << file.what;
    EXPECT_EQ(state.liveKeys, DefaultKeyTable()) << file.what;
    EXPECT_EQ(ReadFile(SettingsFile()), file.bytes) << file.what;
  }
  // An explicit save is what replaces the damaged file left by the last round, with one of full
  // size.
  RunSession({Char('s'), kKeyEsc, kKeyEnter});
  EXPECT_EQ(ReadFile(SettingsFile()).size(), kSetupFileSize);
}

TEST_F(KalsetFlowTest, F1GivesTheTopicOfTheHighlightedEntryOrField) {
  std::vector<int> topics;
  state.helpAvailable = true;
  // The hook holds a reference to the local vector, so it must not be called after this test body
  // ends.
  state.showHelpTopic = [&topics](int topic) { topics.push_back(topic); };
  RunSession({toolkit::kKeyF1,                                   // "BBS System": topic 1
              kKeyDown, toolkit::kKeyF1,                         // "General Items": nothing
              Char('d'), kKeyDown, kKeyDown, toolkit::kKeyF1,    // "edit the tOtal list footer"
              kKeyEsc, Char('g'), kKeyDown, toolkit::kKeyF1, kKeyEsc,  // "Adopted Files": 21
              kKeyEsc, kKeyEnter});
  // Four presses of F1 give three calls: where an entry has no topic, the hook isn't called at
  // all, not even with 0.
  EXPECT_EQ(topics, (std::vector<int>{1, 133, 21}));
}

TEST_F(KalsetFlowTest, KalsetHelpBesideTheSettingsGivesF1ItsWindow) {
  WriteFile(dir / "KALSET.HLP", ReadFile(testing::BinaryDir() + "KALSET.HLP"));
  state.filesDirectory = dir.path();
  ASSERT_EQ(InstallKalsetHelp(state), HelpFileState::Opened);
  EXPECT_TRUE(state.helpAvailable);
  // F1 on "BBS System", Esc leaves the viewer; Esc and Enter leave kalset.
  backend.QueueKeys({toolkit::kKeyF1, kKeyEsc, kKeyEsc, kKeyEnter});
  RunKalsetSession(state);
  EXPECT_TRUE(ShowedAnywhere(" F1-Index / Alt-Z Zoom "));
  EXPECT_TRUE(ShowedAnywhere(" Esc - Exit "));
}

// A damaged or empty KALSET.HLP keeps nobody out of kalset: it runs as without help, and only
// F1 says that the file is broken.
TEST_F(KalsetFlowTest, ABrokenKalsetHelpIsSaidOnlyByF1) {
  const std::string good = ReadFile(testing::BinaryDir() + "KALSET.HLP");
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"empty", ""},
      {"not a help file", "not a help file"},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"its last byte missing", good.substr(0, good.size() - 1)},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    WriteFile(dir / "KALSET.HLP", file.bytes);
    // As kalset starts: the settings, then its help.
    StartSession();
    state.helpAvailable = false;
    state.showHelpTopic = nullptr;
    EXPECT_EQ(InstallKalsetHelp(state), HelpFileState::Broken);
    EXPECT_TRUE(static_cast<bool>(state.compileHelp));
    const size_t before = backend.Screens().size();
    backend.QueueKeys({toolkit::kKeyF1, kKeyEnter, kKeyEsc, kKeyEnter});
    RunKalsetSession(state);
    const auto& screens = backend.Screens();
    EXPECT_TRUE(std::any_of(screens.begin() + static_cast<long>(before), screens.end(), [](const toolkit::Screen& screen) {
      for (int row = 1; row <= screen.Rows(); ++row)
        if (screen.RowText(row).find("Help File is Broken, erase or get a new one") != std::string::npos) return true;
      return false;
    }));
    EXPECT_EQ(backend.PendingInput(), 0u) << "kalset went on after the message and left as asked";
  }
}

TEST_F(KalsetFlowTest, EditCtlFilesEditsTheFilesAndAFailedSaveKeepsTheText) {
  WriteFile(dir / "FOOTER.TXT", "old footer\r\n");
  SetupRecord settings;
  SetDefaultSetup(&settings);
  settings.SetText(Setting::FooterOfTotalList, dir / "FOOTER.TXT");
  ASSERT_EQ(WriteSetupFile(SettingsFile(), settings, DefaultKeyTable()), 0);
  RunSession({Char('d'), Char('c'),                       // HEADTEXT.KLM beside KALMO.CTL
              Char('N'), Char('e'), Char('w'), toolkit::kKeyF2,
              Char('o'), toolkit::kKeyCtrlEnd, Char('!'), toolkit::kKeyF2,  // "Keep *.bak files" is on
              Char('a'), kKeyEnter,                        // "edit Any text file" with no name
              kKeyEsc, kKeyEsc, kKeyEnter});
  EXPECT_EQ(ReadFile(dir / "HEADTEXT.KLM"), "New\r\n");  // every line ends with CR LF
  EXPECT_EQ(ReadFile(dir / "FOOTER.TXT"), "old footer\r\n!\r\n");
  EXPECT_EQ(ReadFile(dir / "FOOTER.BAK"), "old footer\r\n");
  EXPECT_TRUE(Showed(15, "\xDA Text file to edit \xC4"));

  // The disk says no: the message, and the editor stays with the text until F3.
  platform::InjectFault({platform::FileOp::Create, "HEADTEXT", 0, 1, platform::kDosDiskFull});
  RunSession({Char('d'), Char('c'), Char('X'), toolkit::kKeyF2, Char('Y'), toolkit::kKeyF2,
              kKeyEsc, kKeyEsc, kKeyEnter});
  EXPECT_TRUE(Showed(25, "Couldn't save file : " + state.filesDirectory + "HEADTEXT.KLM"));
  EXPECT_EQ(ReadFile(dir / "HEADTEXT.KLM"), "XYNew\r\n");
}

}  // namespace
}  // namespace kalmo
