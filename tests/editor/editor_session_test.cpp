// The editor as a whole session on a board on disk: saving with its status-line messages and
// failures, the quit guard and its answers, fast exit, switching area, the menu bar and what
// its entries run, the mouse rules, the help fallback, the file information on the status
// line, and files from real boards (too long to hold, LF line ends, lower-case names).
#include <gtest/gtest.h>

#include "editor/editor_screen.h"
#include "editor/help_command.h"
#include "platform/clock.h"
#include "platform/dos_file.h"
#include "platform/program_dir.h"
#include "settings/date_format.h"
#include "tests/editor/editor_fixture.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

using namespace toolkit;
using platform::FileOp;
using testing::EditorTest;
using testing::ReadFile;
using testing::WriteFile;

// A key without a character carries its scan code in the high byte and zero in the low byte, so
// F2, scan code 0x3C, is 0x3C00. The bare 0x4400 and 0x3B00 in the tests below are F10 and F1 in
// the same form.
constexpr KeyCode kF2 = 0x3C00;
constexpr KeyCode kF3 = 0x3D00;
constexpr KeyCode kAltX = 0x2D00;
constexpr KeyCode kAltS = 0x1F00;
constexpr KeyCode kAltC = 0x2E00;
constexpr KeyCode kAlt1 = 0x7800;

// Despite the name there are four lines here. The first has a lower-case file name and the last
// two are empty or blank, so loading and saving always changes the bytes: the name comes back as
// README.TXT and the two blank lines at the end are dropped. The tests rely on this when they
// compare the file with kThreeLinesBytes to see whether a save took place.
const std::vector<std::string> kThreeLines = {"readme.txt   Read this first", "  more about it", "", "   "};
// Built from kThreeLines when the program starts, so it has to stay below it: objects in one
// source file are initialised in the order they are written.
const std::string kThreeLinesBytes = testing::CrLf(kThreeLines);

// Searches one row at a time, with rows counted from 1, so a text that wraps onto a second row is
// not found. Pass only a piece that fits on one row.
bool ScreenHas(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= screen.Rows(); ++row)
    if (screen.RowText(row).find(text) != std::string::npos) return true;
  return false;
}

TEST_F(EditorTest, SaveWritesTheDocumentKeepsTheOldFileAndCountsTheLines) {
  Open(kThreeLines);
  Press(kKeyDown);
  Type("!");
  backend().RecordScreens(true);
  Press({kF2, kKeyDown});
  // Both changes made at load and save are visible here: the name is in upper case and the two
  // blank lines at the end are gone, which leaves the 2 lines that the message counts.
  EXPECT_EQ(ReadFile(FilesBbs()), "README.TXT   Read this first\r\n!  more about it\r\n");
  // The backup must hold the bytes as they were on disk, lower-case name and blank end lines
  // included, not the document as it was after loading.
  EXPECT_EQ(ReadFile(AreaFile("FILES.BAK")), kThreeLinesBytes);
  EXPECT_FALSE(testing::FileExists(AreaFile("FILES.$$$")));
  EXPECT_FALSE(document().Modified);
  // The count stays until a key, which the editor then handles.
  EXPECT_EQ(backend().Screens().back().Text(30, 25, 21), "   2 Lines were saved");
  EXPECT_EQ(CurrentLine(), 3);
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");
}

TEST_F(EditorTest, SaveRefusedByTheBoardLeavesFileAndDocumentAsTheyWere) {
  Open(kThreeLines);
  Type("x");
  // The fault makes the rename that involves FILES.BBS fail with DOS error 5, access denied. It is
  // set after Open and Type, so only the save meets it. The Enter after F2 closes the error
  // message, and the hints on row 25 must then be back.
  platform::InjectFault({.op = FileOp::Rename, .pathContains = "FILES.BBS", .error = 5});
  backend().RecordScreens(true);
  Press({kF2, kKeyEnter});
  EXPECT_TRUE(ScreenHas(backend().Screens().back(), "Access denied to"));
  EXPECT_EQ(ReadFile(FilesBbs()), kThreeLinesBytes);
  EXPECT_TRUE(document().Modified);
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");
}

// Another program appends an upload line while the sysop edits: F2 asks before writing over
// it. "No" writes nothing and the document stays modified; "Yes" saves, the appended line is
// in the .BAK, and the next F2 asks nothing.
TEST_F(EditorTest, SaveAsksWhenTheFileChangedOnDisk) {
  Open(kThreeLines);
  Type("x");
  const std::string appended = kThreeLinesBytes + "UPLOAD.ZIP   Uploaded meanwhile\r\n";
  testing::WriteFile(FilesBbs() + ".new", appended);
  // On POSIX a rename replaces the target in one step, so the editor finds a whole new file under
  // the old name, as it would after another program had rewritten it. The assertion stops the test
  // if that did not work, since nothing after it would then prove anything.
  ASSERT_EQ(std::rename((FilesBbs() + ".new").c_str(), FilesBbs().c_str()), 0);
  backend().RecordScreens(true);
  // The question opens with "Yes" highlighted: Right moves to "No" before Enter takes it. In the
  // second round below Enter alone therefore means "Yes".
  Press({kF2, kKeyRight, kKeyEnter});  // "No"
  EXPECT_TRUE(ScreenHas(backend().Screens().back(), "This files.bbs was changed on disk"));
  EXPECT_EQ(ReadFile(FilesBbs()), appended);
  EXPECT_TRUE(document().Modified);

  Press({kF2, kKeyEnter, kKeyDown});  // "Yes", then the key after the count
  EXPECT_FALSE(document().Modified);
  // The backup is made from what is on disk at the time of the save, so the other program's
  // UPLOAD.ZIP line survives there although the new files.bbs does not have it.
  EXPECT_EQ(ReadFile(AreaFile("FILES.BAK")), appended);
  EXPECT_NE(ReadFile(FilesBbs()), appended);

  Type("y");
  // These keys hold no answer to a question: Down is meant for the line count. The save has to
  // have taken note of the file it wrote itself, or the editor would take its own output for
  // another change on disk.
  Press({kF2, kKeyDown});
  EXPECT_FALSE(document().Modified) << "saved without a question";
}

TEST_F(EditorTest, QuitWithoutChangesLeavesAtOnce) {
  // kKeyNone is not pressed; it stands for the round that uses a right click instead of a key. All
  // three ways out must work without a question while the document is unmodified.
  for (KeyCode key : {kKeyEsc, kF3, kKeyNone}) {
    Open(kThreeLines);
    if (key == kKeyNone) {
      Click(MouseButton::Right, 40, 10);
    } else {
      Press(key);
    }
    EXPECT_TRUE(state().QuitRequested) << std::hex << key;
  }
}

TEST_F(EditorTest, QuitGuardAnswers) {
  struct Case {
    std::vector<KeyCode> answer;
    bool quits;
    bool saved;
  };
  // "y" quits and throws the work away, "n" and Esc both go back to the editor, and Enter takes
  // the highlighted "Save & Exit". Only the last one may write the file.
  const Case cases[] = {
      {{KeyForCharacter('y')}, true, false},
      {{KeyForCharacter('n')}, false, false},
      {{kKeyEsc}, false, false},
      {{kKeyEnter}, true, true},  // "Save & Exit" is highlighted first
  };
  for (const Case& c : cases) {
    Open(kThreeLines);
    Type("x");
    backend().RecordScreens(true);
    // Esc and its answer are queued together and run in one go, because the guard reads its answer
    // while Esc is still being handled.
    backend().QueueKey(kKeyEsc);
    for (KeyCode key : c.answer) backend().QueueKey(key);
    Run();
    // One screen is recorded for each key that is read, so the last one is the guard waiting for
    // its answer. That also holds for "Save & Exit", which must therefore not stop for a key after
    // saving as F2 does.
    const Screen& asking = backend().Screens().back();
    EXPECT_EQ(asking.Text(8, 17, 30), " You haven't SAVED your work !");
    EXPECT_EQ(asking.Text(8, 18, 28), " Do you still want to Quit ?");
    EXPECT_TRUE(asking.RowText(16).find("\xB4 Quit ? \xC3") != std::string::npos);
    EXPECT_EQ(state().QuitRequested, c.quits);
    EXPECT_EQ(ReadFile(FilesBbs()) != kThreeLinesBytes, c.saved);
    // After "y" the document is still marked as modified even though the editor quits; only a save
    // clears the mark.
    EXPECT_EQ(document().Modified, !c.saved);
    backend().RecordScreens(false);
  }
}

TEST_F(EditorTest, SaveAndExitThatFailsKeepsTheEditorOpen) {
  Open(kThreeLines);
  Type("x");
  platform::InjectFault({.op = FileOp::Rename, .pathContains = "FILES.BBS", .error = 5});
  // "s" picks the save from the guard, the save fails on the injected fault, and Enter closes the
  // error message. Quitting at that point would lose the typed text, so the request to quit must
  // not be set.
  Press({kKeyEsc, KeyForCharacter('s'), kKeyEnter});
  EXPECT_FALSE(state().QuitRequested);
  EXPECT_TRUE(document().Modified);
  EXPECT_EQ(ReadFile(FilesBbs()), kThreeLinesBytes);
}

TEST_F(EditorTest, QuitAndSwitchAreRefusedDuringAHurl) {
  Open(kThreeLines);
  // The flag is set directly, without carrying out a hurl, because the refusal depends on the flag
  // alone. Esc brings up the error window and Enter closes it; Alt-S must then leave the current
  // area at index 0.
  state().HurlInProgress = true;
  backend().RecordScreens(true);
  Press({kKeyEsc, kKeyEnter});
  const Screen& refusal = backend().Screens().back();
  EXPECT_TRUE(refusal.RowText(13).find("\xB4 ERROR !! \xC3") != std::string::npos);
  EXPECT_TRUE(refusal.RowText(15).find(" You Can't QUIT !!") != std::string::npos);
  EXPECT_TRUE(refusal.RowText(17).find(" You have to finish the HURL you have started.") != std::string::npos);
  EXPECT_TRUE(refusal.RowText(18).find(" Choose position to place Hurled files and Press Alt-H") !=
              std::string::npos);
  EXPECT_FALSE(state().QuitRequested);
  Press(kAltS);
  EXPECT_EQ(areas().current, 0);
  EXPECT_FALSE(state().QuitRequested);
}

TEST_F(EditorTest, SwitchAreaSavesWithoutAskingAndLoadsTheNewArea) {
  WriteFile(FilesBbs(1), testing::CrLf({"doom.zip     Shoot them all"}));
  Open(kThreeLines);
  Type("x");
  Press(kAltC);
  // Right moves from the first area to the second and Enter picks it. No key is queued for a
  // question or for the line count, so the save on the way has to run without stopping.
  Press({kAltS, kKeyRight, kKeyEnter});
  EXPECT_EQ(areas().current, 1);
  EXPECT_EQ(ReadFile(FilesBbs()), "xREADME.TXT   Read this first\r\n  more about it\r\n");
  EXPECT_EQ(Line(1), "DOOM.ZIP     Shoot them all");
  EXPECT_FALSE(document().Modified);
  EXPECT_FALSE(state().CopyMarkActive);
  EXPECT_FALSE(state().QuitRequested);
  EXPECT_EQ(CurrentLine(), 1);
  // The new title is shorter than the old one: " General Utilities " with its two marks takes 21
  // columns, " Games " takes 9. Checking 9 + 36 = 45 columns makes sure that the rest of the old
  // title was painted over with the rule.
  EXPECT_EQ(screen().Text(4, 2, 45), "\xB4 Games \xC3" + std::string(36, '\xC4'));
  EXPECT_EQ(screen().Text(65, 24, 13), std::string(13, '\xC4'));
  EXPECT_EQ(RowText(1), Shown("DOOM.ZIP     Shoot them all"));
}

TEST_F(EditorTest, SwitchAreaStaysWhenTheSaveFails) {
  WriteFile(FilesBbs(1), testing::CrLf({"doom.zip     Shoot them all"}));
  Open(kThreeLines);
  Type("x");
  platform::InjectFault({.op = FileOp::Rename, .pathContains = "FILES.BBS", .error = 5});
  // The first Enter picks the area and the second closes the message about the failed save. The
  // area may change only after a successful save, so the document with its typed "x" stays loaded.
  Press({kAltS, kKeyRight, kKeyEnter, kKeyEnter});
  EXPECT_EQ(areas().current, 0);
  EXPECT_TRUE(document().Modified);
  EXPECT_EQ(Line(1), "xREADME.TXT   Read this first");
}

// After hang-ups the rescue notice names every rescue file: the names wrap inside the window,
// which grows downwards for them, instead of being cut at its frame.
TEST_F(EditorTest, RescueNoticeWrapsItsNamesInsideTheWindow) {
  const std::vector<std::string> names = {"FILES.SAV", "FILES.SA1", "FILES.SA2", "FILES.SA3", "FILES.SA4",
                                          "FILES.SA5", "FILES.SA6", "FILES.SA7", "FILES.SA8", "FILES.SA9"};
  for (const std::string& name : names) WriteFile(AreaFile(name), "x\r\n");
  backend().RecordScreens(true);
  backend().QueueKey(KeyForCharacter('x'));
  Open(kThreeLines);
  ASSERT_FALSE(backend().Screens().empty());
  const toolkit::Screen& shown = backend().Screens().back();  // waiting for the key
  std::string inside;
  for (int row = 9; row <= 15; ++row) inside += shown.Text(9, row, 63) + "\n";
  EXPECT_EQ(shown.Text(10, 9, 48), "Kalmo was ended before this files.bbs was saved.");
  // The text is 61 columns wide and breaks between names. This row takes 59 columns, and another "
  // FILES.SA2," would make 70. The next row holds five names, 5 * 10 + 4 spaces = 54 columns,
  // where a sixth would make 65.
  EXPECT_EQ(platform::TrimRight(shown.Text(10, 10, 61)), "The unsaved work is kept beside it in FILES.SAV, FILES.SA1,");
  EXPECT_EQ(platform::TrimRight(shown.Text(10, 11, 61)),
            "FILES.SA2, FILES.SA3, FILES.SA4, FILES.SA5, FILES.SA6,");
  EXPECT_EQ(platform::TrimRight(shown.Text(10, 12, 61)), "FILES.SA7, FILES.SA8, FILES.SA9.");
  EXPECT_EQ(shown.Text(10, 14, 32), "Nothing has been loaded from it.") << inside;
  // The frame holds the text: its sides on every row, its bottom under the last line.
  for (int row = 9; row <= 15; ++row) EXPECT_EQ(shown.Text(72, row, 1), "\xB3") << row;
  EXPECT_EQ(shown.Text(9, 16, 63), std::string(63, '\xC4'));
  EXPECT_EQ(backend().PendingInput(), 0u);
  EXPECT_EQ(Line(1), "README.TXT   Read this first") << "nothing was loaded from the rescue files";
}

TEST_F(EditorTest, RunEditorEditsSavesAndQuits) {
  WriteFile(FilesBbs(), kThreeLinesBytes);
  backend().QueueKeys({kKeyDown, kKeyEnd});
  backend().QueueText(" - now saved");
  // Home ends the wait on the line count, and Esc then quits without a question because the save
  // has cleared the modified mark. All input is queued beforehand since RunEditor returns only
  // when the editor ends; ExhaustedReads at 0 shows that it never asked for more than that.
  backend().QueueKeys({kF2, kKeyHome, kKeyEsc});
  const EditorEnd end = RunEditor(ui(), areas(), document(), memory());
  EXPECT_EQ(ReadFile(FilesBbs()), "README.TXT   Read this first\r\n  more about it - now saved\r\n");
  EXPECT_EQ(document().LineCount(), 0u);  // reset after the editor
  EXPECT_EQ(end, EditorEnd::Closed);
  EXPECT_EQ(backend().ExhaustedReads(), 0);
}

TEST_F(EditorTest, FastExitEndsTheProgramAfterTheEditor) {
  WriteFile(FilesBbs(), kThreeLinesBytes);
  backend().QueueKey(kAltX);
  EXPECT_EQ(RunEditor(ui(), areas(), document(), memory()), EditorEnd::ExitProgram);

  // With changes, "No" in the guard keeps the editor (and the program) going.
  backend().QueueText("x");
  // The first Alt-X meets the guard and "n" returns to the editor; the second is answered with
  // "y", which gives up the typed "x". The file therefore still has its first bytes after both
  // runs.
  backend().QueueKeys({kAltX, KeyForCharacter('n'), kAltX, KeyForCharacter('y')});
  EXPECT_EQ(RunEditor(ui(), areas(), document(), memory()), EditorEnd::ExitProgram);
  EXPECT_EQ(ReadFile(FilesBbs()), kThreeLinesBytes);
  EXPECT_EQ(backend().ExhaustedReads(), 0);
}

TEST_F(EditorTest, RunEditorReturnsAtOnceWhenTheFileCannotBeLoaded) {
  backend().QueueKey(KeyForCharacter('n'));  // do not create the missing files.bbs
  RunEditor(ui(), areas(), document(), memory());
  EXPECT_FALSE(testing::FileExists(FilesBbs()));
  EXPECT_EQ(backend().PendingInput(), 0u);
  EXPECT_EQ(backend().ExhaustedReads(), 0);
}

TEST_F(EditorTest, MenuEscapeRunsNothing) {
  Open(kThreeLines);
  Press({0x4400, kKeyEsc});
  // Down opens the list under the menu title, so two Escs are needed here: the first closes the
  // list, the second leaves the bar. The line before needs one, as no list is open.
  Press({0x4400, kKeyDown, kKeyEsc, kKeyEsc});
  backend().QueueClick(MouseButton::Left, 20, 1);  // row 1 opens the menu too
  backend().QueueKey(kKeyEsc);
  Run();
  EXPECT_FALSE(state().QuitRequested);
  EXPECT_FALSE(document().Modified);
  EXPECT_EQ(ReadFile(FilesBbs()), kThreeLinesBytes);
  EXPECT_EQ(screen().Row(1), platform::Fit(kEditorMenuBarText, 80));
  EXPECT_EQ(screen().Attr(3, 1), ui().Colour(Colour::MenuNormal));
  // Leaving the menu must not count as a choice, or the next F10 would open on an entry that was
  // never run.
  EXPECT_EQ(memory().menuLastChoice, 0);
}

TEST_F(EditorTest, MenuSaveRunsTheSaveCommandAndIsRemembered) {
  Open(kThreeLines);
  Type("x");
  backend().RecordScreens(true);
  // F10 shows the bar, the first Enter opens the File list, the second runs "Save", and Down ends
  // the wait on the line count. Screen 0 waited for F10 and screen 1 for the first Enter, so the
  // open list is screen 2.
  Press({0x4400, kKeyEnter, kKeyEnter, kKeyDown});  // the File list opens on "Save"
  const Screen& list = backend().Screens()[2];
  EXPECT_EQ(list.Text(2, 2, 1), "\xDA");
  EXPECT_EQ(list.Text(3, 3, 5), " Save");
  EXPECT_EQ(list.Text(3, 11, 10), " Fast exit");
  EXPECT_EQ(list.AttrAt(4, 3), ui().Colour(Colour::MenuSelectBar));
  EXPECT_TRUE(list.RowText(25).find(" - Save current FILES.BBS") != std::string::npos);
  EXPECT_EQ(ReadFile(FilesBbs()), "xREADME.TXT   Read this first\r\n  more about it\r\n");
  EXPECT_EQ(memory().menuLastChoice, kCmdSaveFilesBbs);
  EXPECT_EQ(CurrentLine(), 2);  // the key after the message went to the editor

  // The next time the menu opens on "Save" at once.
  Type("y");
  Press({0x4400, kKeyEnter, kKeyDown});
  EXPECT_EQ(ReadFile(FilesBbs()), "xREADME.TXT   Read this first\r\n y more about it\r\n");
}

TEST_F(EditorTest, MenuListsOpenAtTheirColumns) {
  Open(kThreeLines);
  struct Case {
    char hot;
    int boxLeft;
    std::string firstEntry;
    std::string help;  // of the first entry
  };
  // The first seven boxes begin one column left of their title: "File" is at column 3, its box at
  // 2. The last two lie further left: "mAcro" is at 63 with its box at 54, "Help" at 72 with its
  // box at 61. An empty help text means that row 25 is not checked for that entry.
  const Case cases[] = {
      {'F', 2, "Save", " - Save current FILES.BBS"},
      {'T', 9, "Adopt files", " - Adopt files not in FILES.BBS to end of FILES.BBS"},
      {'V', 16, "view GIF      - Ext", " - View GIF Image on current line"},
      {'M', 23, "Add gif info", " - Add GIF Image info to description"},
      {'C', 30, "Hurl and place", " - Move files to another area and choose where to put descriptions"},
      {'S', 42, "Search for...", " - Search for this file. First local then global."},
      {'U', 51, "Execute DOS Util #1", ""},
      {'A', 54, "Insert text macro #1", ""},
      {'H', 61, "Help", " - Show Help"},
  };
  backend().RecordScreens(true);
  for (const Case& c : cases) {
    const size_t before = backend().Screens().size();
    Press({0x4400, KeyForCharacter(static_cast<uint8_t>(c.hot)), kKeyEsc, kKeyEsc});
    // The recording runs on through all rounds, so the index counts from the size before this one:
    // +0 waited for F10, +1 for the letter, and +2 shows the open list.
    const Screen& list = backend().Screens()[before + 2];  // waiting for the first Esc
    EXPECT_EQ(list.Text(c.boxLeft, 2, 1), "\xDA") << c.hot;
    EXPECT_EQ(list.Text(c.boxLeft + 1, 3, static_cast<int>(c.firstEntry.size()) + 1), " " + c.firstEntry) << c.hot;
    if (!c.help.empty()) {
      EXPECT_TRUE(list.RowText(25).find(c.help) != std::string::npos) << c.hot;
    }
  }
  EXPECT_FALSE(document().Modified);
}

TEST_F(EditorTest, MenuMacroListSharesTheUtilitiesHelpText) {
  Open(kThreeLines);
  backend().RecordScreens(true);
  // Counting one screen per key, screen 3 is the macro list after End and screen 6 the utilities
  // list after End. The Esc between them closes only the list, so "U" is still read by the menu
  // bar.
  Press({0x4400, KeyForCharacter('A'), kKeyEnd, kKeyEsc, KeyForCharacter('U'), kKeyEnd, kKeyEsc, kKeyEsc});
  const auto& screens = backend().Screens();
  ASSERT_GE(screens.size(), 7u);
  EXPECT_EQ(screens[3].Text(55, 8, 21), " View assigned macros");
  EXPECT_EQ(screens[6].Text(52, 8, 20), " View assigned utils");
  EXPECT_EQ(screens[3].RowText(25), screens[6].RowText(25));
  EXPECT_TRUE(screens[3].RowText(25).find(" - View assigned DOS external utilities") != std::string::npos);
}

TEST_F(EditorTest, MenuAboutShowsTheVersionScreen) {
  Open(kThreeLines);
  backend().RecordScreens(true);
  Press({0x4400, KeyForCharacter('H'), KeyForCharacter('A'), kKeyEnter});
  EXPECT_TRUE(ScreenHas(backend().Screens().back(), "Version 1.96"));
  EXPECT_EQ(memory().menuLastChoice, kCmdAboutBox);
  EXPECT_FALSE(state().QuitRequested);
}

TEST_F(EditorTest, ClicksOnTheScrollArrowsPageAndOnTheStatusLineAskForHelp) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 60; ++i) lines.push_back(" line " + std::to_string(i));
  Open(lines);
  Click(MouseButton::Left, 80, 23);
  EXPECT_EQ(CurrentLine(), 21);
  Click(MouseButton::Left, 80, 3);
  EXPECT_EQ(CurrentLine(), 1);
  backend().RecordScreens(true);
  backend().QueueClick(MouseButton::Left, 40, 25);
  backend().QueueKey(kKeyEnter);
  Run();
  EXPECT_TRUE(ScreenHas(backend().Screens().back(), "KALMO.HLP"));
  // The click must sound the invalid-key tone and do nothing else. Compare the right button at the
  // same place, which asks to quit.
  Click(MouseButton::Left, 40, 10);  // inside the text: no meaning
  EXPECT_TRUE(InvalidKeySounded());
  EXPECT_FALSE(state().QuitRequested);
}

TEST_F(EditorTest, HelpWithoutAHelpFileShowsTheVerseWindow) {
  Open(kThreeLines);
  backend().RecordScreens(true);
  Press({0x3B00, kKeyEnter});
  const Screen& shown = backend().Screens().back();
  EXPECT_EQ(shown.Text(10, 2, 1), "\xDA");
  EXPECT_EQ(shown.Text(70, 12, 1), "\xD9");
  EXPECT_EQ(shown.AttrAt(10, 2), ui().Colour(Colour::MessageFrame));
  EXPECT_EQ(shown.AttrAt(40, 5), ui().Colour(Colour::MessageWindow));
  EXPECT_TRUE(ScreenHas(shown, "Could it be that KALMO.HLP has gone missing?"));
  EXPECT_EQ(shown.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(backend().Tones().size(), 16u);  // the error sound
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");
  // Column 10 of row 12 was the lower left corner of the window. The document is too short to have
  // text there, so a blank means the editor's screen was put back.
  EXPECT_EQ(screen().Text(10, 12, 1), " ");  // closed
}

TEST_F(EditorTest, HelpFileIsLookedForBesideTheProgramThenAlongThePath) {
  const std::string path = platform::GetEnvironment("PATH");
  // The division binds tighter than the plus, so this gives two entries with a colon between them:
  // a "none" directory that does not exist, which the search has to pass over, and BIN. PATH
  // belongs to the whole process, so the old value is put back at the end for the tests that
  // follow.
  setenv("PATH", (dir_ / "none:" + dir_ / "BIN").c_str(), 1);
  EXPECT_EQ(FindHelpFile(), "");
  WriteFile(dir_ / "BIN/KALMO.HLP", "help");
  EXPECT_EQ(FindHelpFile(), dir_ / "BIN/KALMO.HLP");
  // BIN still has its copy, so this shows the order of the search: the program's own directory
  // comes before PATH.
  WriteFile(dir_ / "KALMO.HLP", "help");
  EXPECT_EQ(FindHelpFile(), dir_ / "KALMO.HLP");
  setenv("PATH", path.c_str(), 1);
}

TEST_F(EditorTest, FileInformationShowsDateAndSizeOrTheMissingText) {
  screen().settings.dateFormat = DateFormat{1, '-'};
  setup().SetNumber(Setting::DateStyle, 1);  // day month year
  setup().SetFlag(Setting::DisplayFileInfo, true);
  WriteFile(AreaFile("DEMO.ZIP"), std::string(1234, 'z'));
  {
    // The stamp is set after the file has been written, as writing would renew it, and the block
    // closes the file before the editor looks it up. The fixed date is what makes the text
    // 15-03-24 predictable.
    platform::DosFile file;
    ASSERT_EQ(file.Open("C:\\FILES\\UTILS\\DEMO.ZIP", platform::OpenMode::ReadWrite), 0);
    ASSERT_EQ(file.SetStamp(platform::ToDosStamp(platform::DateTime{2024, 3, 15, 10, 30, 0})), 0);
  }
  WriteFile(AreaFile("tool.zip"), std::string(5, 't'));
  // One line for each case, walked through with Down: a file that is found, the same name again, a
  // continuation line without a name, a name that is not on disk, and a name that differs from the
  // one on disk only in case.
  Open({"demo.zip     The demo", "DEMO.ZIP     Listed twice", "  continued", "GONE.ZIP     Not on disk",
        "TOOL.ZIP     On disk in lower case"});
  const std::string found = "Date : 15-03-24, Size :       1,234 \xB3";
  EXPECT_EQ(screen().Text(2, 25, 45), platform::PadRight(found, 45));
  EXPECT_EQ(screen().Attr(2, 25), ui().Colour(Colour::StatusLine));
  EXPECT_EQ(screen().Text(51, 25, 20), "<F1>-Help <F10>-Menu");
  EXPECT_EQ(ui().screen().at(37, 25).glyphs, toolkit::GlyphSet::Drawing);  // the rule is the screen's

  // The same name again is not looked up again.
  ASSERT_EQ(platform::DeleteFile("C:\\FILES\\UTILS\\DEMO.ZIP"), 0);
  Press(kKeyDown);
  EXPECT_EQ(screen().Text(2, 25, 45), platform::PadRight(found, 45));
  Press(kKeyDown);
  EXPECT_EQ(screen().Text(2, 25, 45), std::string(45, ' '));
  Press(kKeyDown);
  EXPECT_EQ(screen().Text(2, 25, 45), platform::PadRight("(Lost in Space)", 45));
  EXPECT_EQ(ui().screen().at(2, 25).glyphs, toolkit::GlyphSet::Text);  // the sysop's words
  Press(kKeyDown);
  // The size is right-aligned: "5" after 11 spaces ends in the same column as "1,234" after 7.
  // Finding it also proves that TOOL.ZIP was matched to tool.zip.
  EXPECT_NE(screen().Text(2, 25, 45).find("Size :           5"), std::string::npos) << screen().Text(2, 25, 45);

  Press(kAlt1);  // off: the field goes and the hints move back to column 32
  EXPECT_FALSE(ui().FileInfoShown());
  EXPECT_TRUE(setup().Flag(Setting::DisplayFileInfo)) << "the settings stay as they were read";
  EXPECT_EQ(screen().Text(1, 25, 31), std::string(31, ' '));
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");
}

TEST_F(EditorTest, RealFilesLoadNormalisedAndLineByLine) {
  // Lower-case names are put in the standard layout.
  OpenBytes(ReadFile(testing::RealDataDir() + "filesbbs/golded-charset-files.bbs"));
  EXPECT_EQ(Line(1), "850_IQP.CHS  Charset conversion table from CP850 to LATIN1QP");
  EXPECT_EQ(RowText(1), Shown(Line(1)));
  // A file with LF line ends only has one line per LF.
  OpenBytes(ReadFile(testing::RealDataDir() + "filesbbs/superhackerdocs-FILES.BBS"));
  // If only CR LF ended a line, the whole file would load as a few very long lines; the count
  // shows that a bare LF is enough.
  EXPECT_GT(document().LineCount(), 100);
}

// A files.bbs beyond what the document may hold (its memory limit lowered to stand for a
// machine without the memory) is said so in a window, and the editor ends for another area to
// be picked; the program goes on.
TEST_F(EditorTest, AFileTooLongToEditIsSaidSoAndTheEditorEnds) {
  WriteFile(FilesBbs(), ReadFile(testing::RealDataDir() + "filesbbs/bfds-FILES.BBS"));
  // The message counts a KB as 1000 bytes, so this limit must be reported as exactly 200 KB. It is
  // set before RunEditor because the limit is met while the file is being loaded.
  document().SetMemoryLimit(200 * 1000);
  backend().RecordScreens(true);
  backend().QueueKey(KeyForCharacter(' '));
  EXPECT_EQ(RunEditor(ui(), areas(), document(), memory()), EditorEnd::TooLongToEdit);
  ASSERT_FALSE(backend().Screens().empty());
  const Screen& shown = backend().Screens().back();  // waiting for the key
  EXPECT_TRUE(ScreenHas(shown, "File is too long to edit with KALMO"));
  EXPECT_TRUE(ScreenHas(shown, "Kalmo only has room for 200 KB of lines"));
  EXPECT_FALSE(ScreenHas(shown, "2500"));
  EXPECT_EQ(backend().PendingInput(), 0u) << "the window took its key";
  EXPECT_EQ(document().LineCount(), 0u);

  // With the memory there, the same file is edited.
  document().SetMemoryLimit(SIZE_MAX);
  backend().QueueKey(kKeyEsc);
  EXPECT_EQ(RunEditor(ui(), areas(), document(), memory()), EditorEnd::Closed);
  EXPECT_EQ(backend().ExhaustedReads(), 0);
}

}  // namespace
}  // namespace kalmo
