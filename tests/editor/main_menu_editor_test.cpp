// Area Maintenance from the main menu on a board on disk: an area whose files.bbs is too long
// to hold brings the pick list back for another, and the program goes on.
#include <gtest/gtest.h>

#include "programs/main_menu.h"
#include "tests/editor/editor_fixture.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::EditorTest;

bool ScreenHas(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= screen.Rows(); ++row)
    if (screen.RowText(row).find(text) != std::string::npos) return true;
  return false;
}

TEST_F(EditorTest, AnAreaTooLongToEditBringsThePickListBack) {
  testing::WriteFile(FilesBbs(0), testing::ReadFile(testing::RealDataDir() + "filesbbs/bfds-FILES.BBS"));
  testing::WriteFile(FilesBbs(1), "GAME.ZIP     A game\r\n");
  document().SetMemoryLimit(200 * 1000);  // stands for a machine without the memory
  backend().RecordScreens(true);
  MainMenu menu(ui(), areas(), document(), memory());
  // Area Maintenance, the first area, the window's key, the second area, leave the editor and
  // the menu.
  backend().QueueKeys({kKeyEnter, kKeyEnter, KeyForCharacter(' '), kKeyRight, kKeyEnter, kKeyEsc, kKeyEsc});
  menu.Loop();
  EXPECT_TRUE(menu.ExitRequested());
  EXPECT_EQ(backend().PendingInput(), 0u);
  EXPECT_EQ(backend().ExhaustedReads(), 0);

  // The screens in their order: the window, the pick list again, the editor on Games.
  const auto& screens = backend().Screens();
  size_t at = 0;
  const auto next = [&](std::string_view text) {
    while (at < screens.size() && !ScreenHas(screens[at], text)) ++at;
    return at < screens.size();
  };
  EXPECT_TRUE(next("File is too long to edit with KALMO"));
  EXPECT_TRUE(next("1  General Utilities") && ScreenHas(screens[at], "Area Maintenance"))
      << "the pick list came back, under the main menu's bar";
  EXPECT_TRUE(next("GAME.ZIP     A game")) << "the editor opened the second area";
}

}  // namespace
}  // namespace kalmo
