// The commands of the DOS shell and of hurl reached from their keys and from the menu bar in
// the real editor window: a hurl with place from Alt-H, refused quitting until the second
// Alt-H, the tagged status from the menu, and "Dos shell" from the menu with its screen
// handed over.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "editor/hurl.h"
#include "tests/editor/editor_fixture.h"

namespace kalmo {
namespace {

using testing::EditorTest;
using testing::FileExists;
using testing::ReadFile;
using testing::WriteFile;
using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF2;
using toolkit::kKeyRight;

constexpr toolkit::KeyCode kAltH = 0x2300;
constexpr toolkit::KeyCode kAltT = 0x1400;
constexpr toolkit::KeyCode kF10 = 0x4400;

class ExternalKeysTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    WriteFile(AreaFile("AAA.ZIP"), "a");
    WriteFile(AreaFile("BBB.ZIP"), "b");
    WriteFile(FilesBbs(1), testing::CrLf({"GAME.ZIP     A game"}));
    testing::MakeDirs(dir_ / "TEMP");
    setup().SetText(Setting::TemporaryDir, "C:\\TEMP\\");
    Open({"AAA.ZIP      one", "BBB.ZIP      two"});
  }
};

TEST_F(ExternalKeysTest, AltHHurlsAndPlacesAndQuittingWaitsForThePlace) {
  Press({kAltT, kAltT});
  Press({kAltH, kKeyRight, kKeyEnter, kKeyDown});  // the Down ends the message and moves down
  EXPECT_EQ(areas().current, 1);
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_TRUE(state().HurlInProgress);
  EXPECT_EQ(ReadFile(AreaFile("AAA.ZIP", 1)), "a");

  Press({kKeyEsc, kKeyEnter});  // quit: refused
  EXPECT_FALSE(state().QuitRequested);

  Press(kAltH);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"GAME.ZIP     A game", "AAA.ZIP      one", "BBB.ZIP      two", ""}));
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_FALSE(state().HurlInProgress);
  EXPECT_EQ(RowText(2), Shown("AAA.ZIP      one"));
  EXPECT_EQ(ReadFile(FilesBbs(0)), "\r\n") << "the source was saved without its hurled lines";
  EXPECT_TRUE(FileExists(dir_ / "TEMP/HURLTMP.KLM")) << "until the target is saved";
  Press({kKeyF2, kKeyEnter});
  EXPECT_FALSE(FileExists(dir_ / "TEMP/HURLTMP.KLM"));
}

TEST_F(ExternalKeysTest, TheMenuRunsTheTaggedStatusAndTheDosShell) {
  Press(kAltT);
  backend().RecordScreens(true);
  Press({kF10, toolkit::KeyForCharacter('C'), toolkit::KeyForCharacter('T'), kKeyEnter});
  bool shown = false;
  for (const toolkit::Screen& screen : backend().Screens())
    if (screen.RowText(18).find(" Number of tagged files :         1") != std::string::npos) shown = true;
  EXPECT_TRUE(shown);

  WriteFile(dir_ / "shell", "#!/bin/sh\necho \"$#\" > \"$0.ran\"\n");
  chmod((dir_ / "shell").c_str(), 0755);
  setenv("COMSPEC", (dir_ / "shell").c_str(), 1);
  memory().menuLastChoice = 0;
  Press({kF10, toolkit::KeyForCharacter('F'), toolkit::KeyForCharacter('D')});
  unsetenv("COMSPEC");
  EXPECT_EQ(ReadFile(dir_ / "shell.ran"), "0\n");
  EXPECT_EQ(backend().Suspends(), 1);
  EXPECT_TRUE(document().IsTagged(1));
  EXPECT_EQ(RowText(1), Shown("AAA.ZIP      one")) << "the editor screen is back";
}

}  // namespace
}  // namespace kalmo
