// kalmo's dialogs through the headless backend: the two choice menus and what each answer
// gives, the files.bbs and path questions with the files they create, the access-denied and
// save-error windows, and the setup error box that goes by itself.
#include "frame/dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::TempDir;
using testing::TestApp;
using namespace toolkit;

TEST(YesNoChoice, IsYesOnlyWhenYesIsChosen) {
  struct Case {
    std::vector<KeyCode> keys;
    bool yes;
  };
  const Case cases[] = {
      {{kKeyEnter}, true},                         // "Yes" is highlighted first
      {{kKeyRight, kKeyEnter}, false},             // "No"
      {{kKeyRight, kKeyRight, kKeyEnter}, true},   // wraps back to "Yes"
      {{kKeyEsc}, false},
      {{KeyForCharacter('n')}, false},
      {{KeyForCharacter('y')}, true},
  };
  // A new TestApp for each case keeps keys and screen contents of one case out of the next.
  for (const Case& c : cases) {
    TestApp t;
    for (KeyCode key : c.keys) t.backend.QueueKey(key);
    EXPECT_EQ(YesNoChoice(t.ui), c.yes);
    // An empty queue shows that the menu took exactly the keys listed; 'y' and 'n' answer at once,
    // without an Enter after them.
    EXPECT_EQ(t.backend.PendingInput(), 0u);
  }
}

TEST(YesNoChoice, StandsAtColumn30Row12WithItsHelpLine) {
  TestApp t;
  // Recording has to be on before the dialog opens: by the time YesNoChoice returns, the window is
  // gone from the live screen and only the recorded copy still shows it.
  t.backend.RecordScreens(true);
  t.backend.QueueKey(kKeyEsc);
  YesNoChoice(t.ui);
  ASSERT_FALSE(t.backend.Screens().empty());
  const Screen& shown = t.backend.Screens().back();
  EXPECT_EQ(shown.Text(30, 12, 1), "\xDA");  // the frame's corner
  EXPECT_EQ(shown.Text(33, 13, 3), "Yes");
  EXPECT_EQ(shown.Text(40, 13, 2), "No");
  // The bar on "Yes" confirms which choice is highlighted before any arrow key.
  EXPECT_EQ(shown.AttrAt(33, 13), t.ui.Colour(Colour::MenuSelectBar));
  EXPECT_NE(shown.RowText(25).find("Use arrowkeys to change option. Escape escapes. Enter choose."),
            std::string::npos);
  EXPECT_EQ(t.Row(12), std::string(80, ' '));  // closed again
}

// Left moves from the starting choice to No and from there to Yes. Escape gives No, the same
// answer as choosing it.
TEST(QuitChoice, StartsOnSaveAndExit) {
  struct Case {
    std::vector<KeyCode> keys;
    QuitAnswer answer;
  };
  const Case cases[] = {
      {{kKeyEnter}, QuitAnswer::SaveAndExit},
      {{kKeyLeft, kKeyEnter}, QuitAnswer::No},
      {{kKeyLeft, kKeyLeft, kKeyEnter}, QuitAnswer::Yes},
      {{kKeyEsc}, QuitAnswer::No},
  };
  for (const Case& c : cases) {
    TestApp t;
    for (KeyCode key : c.keys) t.backend.QueueKey(key);
    EXPECT_EQ(QuitChoice(t.ui), c.answer);
  }
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialogs then look for their files, such as headtext.klm, in the test's own directory.
    // The members are built before SetUp runs, so only what is looked up after this point sees the
    // setting.
    setenv("KALMO_HOME", dir.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("KALMO_HOME"); }
  // Declared before the application, so the directory is destroyed after it.
  TempDir dir;
  TestApp t;
};

// The head text is copied with its line ends made uniform: the second line ends in a bare LF here
// and in CR LF in the new files.bbs, while the CR LF of the first is not doubled.
TEST_F(FileDialogTest, MissingFilesBbsIsCreatedFromHeadText) {
  testing::WriteFile(dir / "headtext.klm", "-- Welcome --\r\nfrom the sysop\n");
  std::string path = dir / "FILES.BBS";
  t.backend.QueueKey(kKeyEnter);  // Yes
  EXPECT_TRUE(FilesBbsMissingDialog(t.ui, path));
  EXPECT_EQ(testing::ReadFile(path), "-- Welcome --\r\nfrom the sysop\r\n");
  EXPECT_FALSE(t.backend.Tones().empty());  // the error sound
}

TEST_F(FileDialogTest, NoLeavesTheFileMissing) {
  std::string path = dir / "FILES.BBS";
  // One step right leaves "Yes", the first choice, for "No".
  t.backend.QueueKeys({kKeyRight, kKeyEnter});  // No
  EXPECT_FALSE(FilesBbsMissingDialog(t.ui, path));
  EXPECT_FALSE(testing::FileExists(path));
}

TEST_F(FileDialogTest, MissingPathIsCreatedOnYes) {
  // The path ends in a backslash, as an area path does; the directory is made under the name
  // without it.
  std::string path = dir / "NEWAREA\\";
  t.backend.QueueKey(kKeyEnter);
  EXPECT_TRUE(PathMissingDialog(t.ui, path));
  EXPECT_TRUE(testing::FileExists(dir / "NEWAREA"));
}

TEST_F(FileDialogTest, PathThatCannotBeMadeIsReported) {
  // The parents NO and SUCH do not exist either, so making AREA fails even though the answer is
  // Yes.
  std::string path = dir / "NO\\SUCH\\AREA\\";
  t.backend.QueueKeys({kKeyEnter, kKeyEnter});  // Yes, then the key after the message
  EXPECT_FALSE(PathMissingDialog(t.ui, path));
  // Both keys are gone, so the failure message did wait for a key of its own before the dialog
  // returned false.
  EXPECT_EQ(t.backend.PendingInput(), 0u);
}

TEST_F(FileDialogTest, SaveErrorOffersTheEditedNameOrNothing) {
  std::string path = "C:\\FILES\\FILES.BBS";
  // The name is offered with the cursor at its end: three backspaces take off "BBS", and the typed
  // "NEW" makes it FILES.NEW.
  t.backend.QueueKeys({kKeyBackspace, kKeyBackspace, kKeyBackspace});
  t.backend.QueueText("NEW");
  t.backend.QueueKey(kKeyEnter);
  EXPECT_EQ(SaveErrorDialog(t.ui, path, 39), "C:\\FILES\\FILES.NEW");
  // Escape drops the name altogether: the result is empty, not the path that was offered.
  t.backend.QueueKey(kKeyEsc);
  EXPECT_EQ(SaveErrorDialog(t.ui, path, 39), "");
}

// The question before writing over a files.bbs changed on disk: the path in a warning window,
// the error sound, and "Yes" only when chosen.
TEST_F(FileDialogTest, ChangedOnDiskAsksBeforeOverwriting) {
  const std::string path = "C:\\FILES\\UTIL\\FILES.BBS";
  t.backend.RecordScreens(true);
  t.backend.QueueKey(kKeyEnter);
  EXPECT_TRUE(ChangedOnDiskDialog(t.ui, path));
  ASSERT_FALSE(t.backend.Screens().empty());
  const Screen& shown = t.backend.Screens().back();
  // The two codes are the line-drawing pieces that join the title to the top edge of the frame.
  EXPECT_NE(shown.RowText(4).find("\xB4 WARNING \xC3"), std::string::npos);
  EXPECT_NE(shown.RowText(6).find("This files.bbs was changed on disk after Kalmo loaded it :"), std::string::npos);
  EXPECT_NE(shown.RowText(7).find(path), std::string::npos);
  EXPECT_NE(shown.RowText(8).find("Do you wish to overwrite it with your work?"), std::string::npos);
  EXPECT_EQ(shown.AttrAt(10, 6), t.ui.Colour(Colour::MessageWindow));
  EXPECT_FALSE(t.backend.Tones().empty());
  EXPECT_EQ(t.Row(6), std::string(80, ' '));  // closed again

  // Both ways of declining, choosing "No" and pressing Escape, must keep the file from being
  // overwritten. The same application serves both rounds, so each has to use up its keys.
  for (auto keys : {std::vector<KeyCode>{kKeyRight, kKeyEnter}, std::vector<KeyCode>{kKeyEsc}}) {
    for (KeyCode key : keys) t.backend.QueueKey(key);
    EXPECT_FALSE(ChangedOnDiskDialog(t.ui, path));
  }
}

TEST_F(FileDialogTest, WorkFileLeftOverIsShownUntilAKey) {
  t.backend.RecordScreens(true);
  // This window only informs and returns no answer, so Escape closes it as any other key would.
  t.backend.QueueKey(kKeyEsc);
  WorkFileLeftOverDialog(t.ui, "C:\\FILES\\UTIL\\FILES.$$$");
  EXPECT_EQ(t.backend.PendingInput(), 0u);
  ASSERT_FALSE(t.backend.Screens().empty());
  const Screen& shown = t.backend.Screens().back();
  EXPECT_NE(shown.RowText(12).find("A work file of an earlier save is still there :"), std::string::npos);
  EXPECT_NE(shown.RowText(13).find("C:\\FILES\\UTIL\\FILES.$$$"), std::string::npos);
  EXPECT_NE(shown.RowText(16).find("Kalmo leaves it alone."), std::string::npos);
}

// Without a problem text the box needs no key: it stays for its delay and closes.
TEST_F(FileDialogTest, SetupErrorBoxGoesAfterASecondAndDiscardsKeys) {
  t.backend.QueueKeys({KeyForCharacter('a'), KeyForCharacter('b')});
  SetupErrorBox(t.ui, "Error reading BBS area file");
  ASSERT_FALSE(t.backend.Delays().empty());
  EXPECT_EQ(t.backend.Delays().back(), 1000);
  // Keys typed while the box stood are thrown away, so they cannot answer whatever the program
  // asks next.
  EXPECT_FALSE(t.console.KeyWaiting());
  EXPECT_EQ(t.Row(11), std::string(80, ' '));  // closed again
}

// With the problem under the message, the box stays until the sysop has read it: keys typed
// during its second are discarded, the next one closes it.
TEST_F(FileDialogTest, SetupErrorBoxWithAProblemWrapsItAndWaitsForAKey) {
  t.backend.QueueKeys({KeyForCharacter('a'), KeyForCharacter('b')});
  // The pause divides the keys: 'a' and 'b' are there during the box's second and are discarded,
  // 'c' arrives afterwards and closes it. Queued without the pause, 'c' would count as typed too
  // early as well.
  t.backend.QueuePause();
  t.backend.QueueKey(KeyForCharacter('c'));
  t.backend.RecordScreens(true);
  SetupErrorBox(t.ui, "Error reading BBS area file",
                "\"Path to BBS files\" D:\\RA\\: drive D: is not mapped: set KALMO_DRIVE_D to its directory");
  EXPECT_EQ(t.backend.Delays().back(), 1000);
  // Nothing is left over: two keys were discarded and the third was taken by the wait.
  EXPECT_EQ(t.backend.PendingInput(), 0u);
  ASSERT_FALSE(t.backend.Screens().empty());
  const Screen& shown = t.backend.Screens().back();
  EXPECT_NE(shown.RowText(12).find("Error reading BBS area file"), std::string::npos);
  // The problem is broken between words: this row holds 55 characters, and the next word,
  // KALMO_DRIVE_D, would bring it to 69, so it opens the row below.
  EXPECT_NE(shown.RowText(13).find("\"Path to BBS files\" D:\\RA\\: drive D: is not mapped: set"), std::string::npos);
  EXPECT_NE(shown.RowText(14).find("KALMO_DRIVE_D to its directory"), std::string::npos);
  EXPECT_NE(shown.RowText(16).find("Please, correct the setup and try again."), std::string::npos);
  EXPECT_NE(shown.RowText(25).find("Press any key to continue."), std::string::npos);
  EXPECT_EQ(t.Row(13), std::string(80, ' '));  // closed again
}

}  // namespace
}  // namespace kalmo
