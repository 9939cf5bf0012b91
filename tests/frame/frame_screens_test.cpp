// The screens of kalmo's frame through the headless backend: the status-line key hints, the
// wait for a key, the three sounds, the welcome texture and the version screen.
#include <gtest/gtest.h>

#include "frame/key_input.h"
#include "frame/version_screen.h"
#include "frame/welcome_screen.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/screen_glyphs.h"

namespace kalmo {
namespace {

using testing::TestApp;
using toolkit::Tone;

TEST(KeyHints, StandLeftOfTheFileInformationWhenItIsShown) {
  TestApp t;
  // DisplayFileInfo decides the column: with 0 the hints start at column 32, with 1 at column 51.
  // The blank behind <F10>-Menu is part of the expected text, which makes 21 characters.
  t.setup.SetNumber(Setting::DisplayFileInfo, 0);
  ShowKeyHints(t.ui);
  EXPECT_EQ(t.Text(32, 25, 21), "<F1>-Help <F10>-Menu ");
  EXPECT_EQ(t.Text(1, 25, 31), std::string(31, ' '));
  EXPECT_EQ(t.Attr(1, 25), t.ui.Colour(Colour::StatusLine));

  t.setup.SetNumber(Setting::DisplayFileInfo, 1);
  // The screen still holds the first hints in columns 32 to 51, so this call has to blank them: 32
  // to 50 must be empty, and 51 now holds the new '<'.
  ShowKeyHints(t.ui);
  EXPECT_EQ(t.Text(51, 25, 20), "<F1>-Help <F10>-Menu");
  EXPECT_EQ(t.Text(32, 25, 19), std::string(19, ' '));
}

TEST(KeyHints, NameTheKeysTheTableBinds) {
  TestApp t;
  t.setup.SetNumber(Setting::DisplayFileInfo, 0);
  // Taken by reference, so the app's own table changes. <AltH> is two characters wider than <F1>,
  // and the hints grow to the right while still starting at column 32.
  for (KeyDefinition& entry : t.settings.keys)
    if (entry.command == kCmdOnLineHelp) entry.firstKey = 0x2300;  // Alt-H
  ShowKeyHints(t.ui);
  EXPECT_EQ(t.Text(32, 25, 22), "<AltH>-Help <F10>-Menu");
}

TEST(WaitForKeyMessage, EndsOnAKeyOrAClick) {
  TestApp t;
  // The click is the only input queued, and it lies away from the message on row 25, so the wait
  // has to end on it.
  t.backend.QueueClick(toolkit::MouseButton::Right, 5, 5);
  WaitForKeyMessage(t.ui);
  EXPECT_EQ(t.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(t.backend.PendingInput(), 0u);
  EXPECT_EQ(t.backend.ExhaustedReads(), 0);
}

TEST(Sounds, PlayTheirTones) {
  TestApp t;
  EdgeBlip(t.ui);
  InvalidKeySound(t.ui);
  ErrorSound(t.ui);
  const std::vector<Tone>& tones = t.backend.Tones();
  // The three calls append to one list: tones 0-1 are EdgeBlip's, 2-5 InvalidKeySound's and 6-21
  // ErrorSound's. A wrong count must stop the test here, because the checks below index up to 21.
  ASSERT_EQ(tones.size(), 2u + 4u + 16u);
  EXPECT_EQ(tones[0].hertz, 500);
  EXPECT_EQ(tones[1].hertz, 1000);
  EXPECT_EQ(tones[2].hertz, 50);
  EXPECT_EQ(tones[2].milliseconds, 100);
  EXPECT_EQ(tones[3].hertz, 0);
  EXPECT_EQ(tones[3].milliseconds, 50);
  const int round[4] = {446, 349, 139, 62};
  // ErrorSound repeats its four pitches four times; i = 5, for example, is tone 11 and must be 349
  // hertz.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(tones[6 + i].hertz, round[i % 4]);
    EXPECT_EQ(tones[6 + i].milliseconds, 25);
  }
}

TEST(WelcomeScreen, ShiftsThePatternOneCharacterPerRow) {
  for (int rows : {25, 50}) {
    TestApp t(rows);
    PaintWelcomeScreen(t.ui);
    SCOPED_TRACE(t.Dump());
    EXPECT_EQ(t.Row(1), std::string(32, ' ') + "Welcome to Kalmo" + std::string(32, ' '));
    EXPECT_EQ(t.Attr(1, 1), t.ui.Colour(Colour::StatusLine));
    EXPECT_EQ(t.Row(2), std::string(80, '\xC4'));
    EXPECT_EQ(t.Row(rows - 1), std::string(80, '\xC4'));
    // "«» Kalmo " is 9 characters: row 3 starts with its last 2, row 4 with its last 3, ...
    EXPECT_EQ(t.Row(3).substr(0, 20), std::string("o \xAE\xAF Kalmo \xAE\xAF Kalmo "));
    EXPECT_EQ(t.Row(4).substr(0, 12), std::string("mo \xAE\xAF Kalmo "));
    // Row r starts with the last (r - 2) % 9 + 1 characters of the pattern: row 10 gives 9, and
    // row 11 wraps round to 1.
    EXPECT_EQ(t.Row(10).substr(0, 9), std::string("\xAE\xAF Kalmo "));  // the whole pattern
    EXPECT_EQ(t.Row(11).substr(0, 10), std::string(" \xAE\xAF Kalmo "));  // one character again
    EXPECT_EQ(t.Attr(40, 3), t.ui.Colour(Colour::Background));
    EXPECT_EQ(t.Attr(40, rows - 2), t.ui.Colour(Colour::Background));
    // The texture covers rows 3 to rows - 2, which is row 23 or row 48 here, so its last row must
    // not be blank.
    EXPECT_NE(t.Row(rows - 2), std::string(80, ' '));
    EXPECT_EQ(t.Row(rows), std::string(80, ' '));
    EXPECT_EQ(testing::TextCellsAbove127(t.console.screen()), "");  // « », the lines
  }
}

TEST(WelcomeScreen, UsesTheOperatorsBackgroundText) {
  TestApp t;
  t.setup.SetText(Setting::Background, "ABC");
  EXPECT_EQ(WelcomePattern("ABC"), std::string("\xAE\xAF ABC "));
  PaintWelcomeScreen(t.ui);
  EXPECT_EQ(t.Row(3).substr(0, 9), std::string("C \xAE\xAF ABC "));
  // The signs and blanks add 4 characters to the text, so 100 would give 104; the pattern is cut
  // to the 80 columns of a row.
  EXPECT_EQ(WelcomePattern(std::string(100, 'x')).size(), 80u);

  // "РУС" in code page 866: the sysop's words show in the display code page, « » stay signs.
  t.setup.SetText(Setting::Background, "\x90\x93\x91");
  PaintWelcomeScreen(t.ui);
  const toolkit::Screen& screen = t.console.screen();
  EXPECT_EQ(t.Row(3).substr(0, 9), std::string("\x91 \xAE\xAF \x90\x93\x91 "));
  // The signs and the Cyrillic letters all have codes above 127, so the bytes alone cannot tell
  // them apart; the glyph set of each cell does. Column 5 is the blank behind the signs.
  for (int column : {1, 5, 6, 7}) EXPECT_EQ(screen.at(column, 3).glyphs, toolkit::GlyphSet::Text) << column;
  for (int column : {3, 4}) EXPECT_EQ(screen.at(column, 3).glyphs, toolkit::GlyphSet::Drawing) << column;
}

TEST(VersionScreen, WaitsForAKeyInItsMenuForm) {
  TestApp t;
  t.settings.environmentText = "\xFE Running under Linux \xFE";
  t.backend.QueueKey(toolkit::kKeyEnter);
  // Recording has to be on before the call, since the window is closed again by the time it
  // returns.
  t.backend.RecordScreens(true);
  ShowVersionScreen(t.ui, true);
  EXPECT_EQ(t.backend.PendingInput(), 0u);
  ASSERT_FALSE(t.backend.Screens().empty());
  EXPECT_EQ(testing::TextCellsAbove127(t.backend.Screens().back()), "");  // the frame and the ■
  // Closed again: the cells below came back, and the key hints stand on the status line.
  EXPECT_EQ(t.Row(10), std::string(80, ' '));
  EXPECT_NE(t.Row(25).find("<F1>-Help <F10>-Menu"), std::string::npos);
}

TEST(VersionScreen, StaysForAMomentAtStart) {
  TestApp t;
  // No key is queued: in this form the screen must end by its delay and not by reading input.
  ShowVersionScreen(t.ui, false);
  ASSERT_FALSE(t.backend.Delays().empty());
  EXPECT_EQ(t.backend.Delays().back(), 800);
  EXPECT_EQ(t.backend.ExhaustedReads(), 0);
}

}  // namespace
}  // namespace kalmo
