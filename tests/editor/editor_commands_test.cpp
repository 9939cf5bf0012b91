// The editing commands through their default keys: copy and move line with their two presses
// and the indicator, moving tagged lines, the sort block mode, Tab reflow, download counters,
// the AVATAR colour picker, the character literal, text macros and their window, inserting and
// deleting lines and copying a description down.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::EditorTest;

constexpr KeyCode kAltC = 0x2E00;   // Copy line
constexpr KeyCode kAltM = 0x3200;   // Move line
constexpr KeyCode kAltT = 0x1400;   // Tag line/file
constexpr KeyCode kAltU = 0x1600;   // Untag all lines in editor
constexpr KeyCode kF4 = 0x3E00;     // Move taged files to cursor position
constexpr KeyCode kAltW = 0x1100;   // Sort block
constexpr KeyCode kAltL = 0x2600;   // Add Download counter
constexpr KeyCode kF7 = 0x4100;     // Strip Download counter from description
constexpr KeyCode kAltF9 = 0x7000;  // Add Avatar colour code
constexpr KeyCode kCtrlP = 0x1910;  // Add character literal
constexpr KeyCode kAltF1 = 0x6800;  // Add text "macro" #1
constexpr KeyCode kAltF10 = 0x7100;  // Display assigned text "macros"
constexpr KeyCode kCtrlU = 0x1615;  // Insert line
constexpr KeyCode kCtrlY = 0x1519;  // Delete line
constexpr KeyCode kCtrlL = 0x260C;  // Copy description from line above

std::string Indicator(testing::TestApp& screen) { return screen.Text(65, 24, 13); }

TEST_F(EditorTest, CopyLineTakesTheLineAndInsertsItAtTheSecondPress) {
  Open({"ONE.ZIP      one", "TWO.ZIP      two", "THREE.ZIP    three"});
  Press(kAltC);
  EXPECT_TRUE(state().CopyMarkActive);
  EXPECT_EQ(Indicator(screen()), "\xB4 COPY \xC3" + std::string(5, '\xC4'));
  EXPECT_FALSE(document().Modified);
  Press({kKeyDown, kKeyDown, kAltC});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ONE.ZIP      one", "TWO.ZIP      two", "ONE.ZIP      one",
                                               "THREE.ZIP    three", ""}));
  EXPECT_EQ(CurrentLine(), 3);
  EXPECT_FALSE(state().CopyMarkActive);
  EXPECT_EQ(Indicator(screen()), std::string(13, '\xC4'));
  EXPECT_EQ(RowText(3), Shown("ONE.ZIP      one"));
  EXPECT_EQ(RowText(4), Shown("THREE.ZIP    three"));
}

TEST_F(EditorTest, MoveLineRemovesTheLineAtOnceAndBothMarksCanWait) {
  Open({"ONE.ZIP      one", "TWO.ZIP      two", "THREE.ZIP    three"});
  Press(kAltM);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"TWO.ZIP      two", "THREE.ZIP    three", ""}));
  EXPECT_EQ(Indicator(screen()), "\xB4 MOVE \xC3" + std::string(5, '\xC4'));
  EXPECT_EQ(RowText(1), Shown("TWO.ZIP      two"));
  Press(kAltC);
  EXPECT_EQ(Indicator(screen()), "\xB4 COPY MOVE \xC3");
  Press({kKeyDown, kAltM});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"TWO.ZIP      two", "ONE.ZIP      one", "THREE.ZIP    three", ""}));
  EXPECT_EQ(Indicator(screen()), "\xB4 COPY \xC3" + std::string(5, '\xC4'));
  EXPECT_TRUE(document().Modified);
}

TEST_F(EditorTest, MoveTaggedLinesGathersThemAboveTheCurrentLineInOrder) {
  Open({"A.ZIP        a", "B.ZIP        b", "C.ZIP        c", "D.ZIP        d", "E.ZIP        e",
        "F.ZIP        f"});
  Press({kAltT, kKeyDown, kKeyDown, kAltT, kAltT});  // tags A, D and E; the cursor ends on F
  ASSERT_EQ(CurrentLine(), 6);
  Press({kKeyUp, kKeyUp, kKeyUp});  // on C
  Press(kF4);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"B.ZIP        b", "A.ZIP        a", "D.ZIP        d",
                                               "E.ZIP        e", "C.ZIP        c", "F.ZIP        f", ""}));
  // The cursor went up with the line that moved from above it: it stands on the gathered lines.
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(document().TaggedCount(), 0u);
  EXPECT_EQ(RowText(5), Shown("C.ZIP        c"));
  EXPECT_EQ(RowText(1), Shown("B.ZIP        b"));
}

TEST_F(EditorTest, SortBlockSortsTheMarkedLinesByCode) {
  Open({"FIRST.ZIP    first", " b", " A", " a", "LAST.ZIP     last"});
  backend().RecordScreens(true);
  Press({kKeyDown, kAltW, kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"FIRST.ZIP    first", " A", " a", " b", "LAST.ZIP     last", ""}));
  EXPECT_EQ(document().TaggedCount(), 0u);
  EXPECT_TRUE(document().Modified);

  // While the block was marked: the mode's help, the block tagged, "[col:line]" in the frame.
  const Screen& marking = backend().Screens().back();
  EXPECT_EQ(marking.Text(9, 25, 65), "Cursor Keys - Blockmark,  Enter - Sort Block,  Escape - Quit Sort");
  EXPECT_EQ(marking.Text(3, 24, 9), "[1:4]\xC4\xC4\xC4\xC4");
  EXPECT_EQ(marking.AttrAt(2, 4), testing::kTaggedLine);
  EXPECT_EQ(marking.AttrAt(2, 6), testing::kTaggedLine);
  EXPECT_EQ(marking.AttrAt(2, 7), testing::kEditScreen);
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");
}

TEST_F(EditorTest, SortBlockEscapeLeavesTheLinesAndClearsEveryTag) {
  Open({" c", " b", " a", "TAGGED.ZIP   t"});
  Press({kKeyDown, kKeyDown, kKeyDown, kAltT});
  Press({kKeyCtrlPgUp, kAltW, kKeyDown, kKeyDown, kKeyUp, kKeyDown, kKeyEsc});
  EXPECT_EQ(Lines(), (std::vector<std::string>{" c", " b", " a", "TAGGED.ZIP   t", ""}));
  EXPECT_FALSE(document().IsTagged(4));
  EXPECT_FALSE(document().Modified);
}

TEST_F(EditorTest, SortBlockPagesMarkAndUnmarkWholePages) {
  std::vector<std::string> lines;
  for (int i = 40; i >= 1; --i) lines.push_back(" z" + std::to_string(100 + i));
  Open(lines);
  backend().RecordScreens(true);
  Press({kAltW, kKeyPgDn, kKeyEnter});  // a page down marks lines 1-21
  EXPECT_EQ(backend().Screens().back().AttrAt(2, 3), testing::kTaggedLine);  // line 21 on row 1
  EXPECT_EQ(backend().Screens().back().AttrAt(2, 4), testing::kEditScreen);
  EXPECT_EQ(Line(1), " z120");
  EXPECT_EQ(Line(21), " z140");
  EXPECT_EQ(Line(22), " z119");

  Open(lines);
  // Two lines more, then a page up goes back no further than the start, which stays marked.
  Press({kAltW, kKeyPgDn, kKeyDown, kKeyDown, kKeyPgUp, kKeyEnter});
  EXPECT_EQ(Line(1), " z138");
  EXPECT_EQ(Line(3), " z140");
  EXPECT_EQ(Line(4), " z137");
}

TEST_F(EditorTest, TabReflowsAHundredCharacterContinuationLine) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "word ";
  text.pop_back();  // 99 characters
  text += "!";
  ASSERT_EQ(text.size(), 100u);
  Open({"FILE.ZIP     text", "  " + text});
  Press({kKeyDown, kKeyTab});
  const std::string indent(31, ' ');
  EXPECT_EQ(Line(2), indent + text.substr(0, 44));  // "word" x 9: the last blank within 46 + 1
  EXPECT_EQ(Line(3), indent + text.substr(45));
  EXPECT_LE(Line(2).size(), 31u + 46u);
  EXPECT_EQ(RowText(3), Shown(indent + text.substr(45)));

  Press({kKeyCtrlPgUp, kKeyTab});  // a file line is not reflowed
  EXPECT_EQ(Line(1), "FILE.ZIP     text");
}

TEST_F(EditorTest, TabTakesABrokenIndentSettingAs32AndKeepsThat) {
  setup().SetNumber(Setting::IndentToColumn, 90);
  Open({"  short", "  other"});
  Press(kKeyTab);
  EXPECT_EQ(Line(1), std::string(31, ' ') + "short");
  Press({kKeyDown, kKeyTab});
  EXPECT_EQ(Line(2), std::string(31, ' ') + "other") << "every reflow takes it as 32";
}

TEST_F(EditorTest, DownloadCountersAreAddedOnceAndStripped) {
  Open({"FILE.ZIP     Some text", "DONE.ZIP     [12] Has one", "OLD.ZIP      [012] Old one"});
  Press(kAltL);
  EXPECT_EQ(Line(1), "FILE.ZIP     [00] Some text");
  EXPECT_EQ(CurrentLine(), 2);
  Press(kAltL);  // already counted: only down
  EXPECT_EQ(Line(2), "DONE.ZIP     [12] Has one");
  EXPECT_EQ(CurrentLine(), 3);
  Press(kF7);
  EXPECT_EQ(Line(3), "OLD.ZIP      Old one");
  EXPECT_EQ(CurrentLine(), 4);
  EXPECT_EQ(RowText(3), Shown("OLD.ZIP      Old one"));
  EXPECT_EQ(RowText(1), Shown("FILE.ZIP     [00] Some text"));
}

TEST_F(EditorTest, AvatarColourPickerInsertsTheChosenColour) {
  Open({"FILE.ZIP     text"});
  for (int i = 0; i < 13; ++i) backend().QueueKey(kKeyRight);
  Run();
  backend().RecordScreens(true);
  // Down to foreground 1, Left wraps to background 7, Enter: attribute 1 + 16 * 7.
  Press({kAltF9, kKeyDown, kKeyLeft, kKeyEnter});
  EXPECT_EQ(Line(1), std::string("FILE.ZIP     \x16\x01\x71text"));
  EXPECT_TRUE(document().Modified);
  EXPECT_EQ(Column(), 14);

  const Screen& picking = backend().Screens().back();  // waiting for the Enter
  EXPECT_EQ(picking.Text(1, 25, 63), "Add Avatar Colours - Use ArrowKeys / Enter Choose / Escape Quit");
  EXPECT_EQ(picking.Text(45, 16, 18), " Sample Colour ...");
  for (int column : {44, 60, 73}) EXPECT_EQ(picking.AttrAt(column, 15), 0x71);
  EXPECT_EQ(picking.AttrAt(45, 16), 0x71);
  // Grid cell row f, column g (screen column 8 + 3g, row 6 + f) is drawn in f + 16 * g.
  EXPECT_EQ(picking.Text(8, 6, 3), " \xFE ");
  EXPECT_EQ(picking.AttrAt(8, 6), 0x00);
  EXPECT_EQ(picking.AttrAt(8 + 3 * 2, 6 + 5), 0x25);
  EXPECT_EQ(picking.Text(6, 7, 1), "\x1A");          // the row mark at foreground 1
  EXPECT_EQ(picking.Text(9 + 3 * 7, 5, 1), "\x19");  // the column mark at background 7
  EXPECT_EQ(screen().Attr(44, 15), testing::kEditScreen);  // both windows closed again
}

TEST_F(EditorTest, AvatarColourEscapeBlackAndTheNameFieldInsertNothing) {
  Open({"FILE.ZIP     text"});
  for (int i = 0; i < 13; ++i) backend().QueueKey(kKeyRight);
  Run();
  Press({kAltF9, kKeyDown, kKeyEsc});
  Press({kAltF9, kKeyEnter});  // black on black
  EXPECT_EQ(Line(1), "FILE.ZIP     text");
  EXPECT_FALSE(document().Modified);
  Press({kKeyHome, kAltF9, kKeyDown});  // in the name field the picker does not open: Down moves
  EXPECT_EQ(CurrentLine(), 2);
}

TEST_F(EditorTest, CharacterLiteralTypesTheKeysCharacter) {
  Open({"  a"});
  backend().RecordScreens(true);
  Press({kKeyEnd, kCtrlP, 0x1910});  // Ctrl-P is bound, but after the literal it is typed
  EXPECT_EQ(Line(1), "  a\x10");
  EXPECT_EQ(backend().Screens().back().Text(2, 25, 25), "Press Control Character :");
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");
  Press({kCtrlP, kKeyF1});  // a key without a character enters nothing
  EXPECT_EQ(Line(1), "  a\x10");
}

TEST_F(EditorTest, TextMacrosGoInAtTheCursorAndAreListed) {
  setup().SetText(Setting::Text1, "Shareware ");
  setup().SetText(Setting::Text3, "Third macro");
  Open({"FILE.ZIP     text"});
  for (int i = 0; i < 13; ++i) backend().QueueKey(kKeyRight);
  Run();
  Press(kAltF1);
  EXPECT_EQ(Line(1), "FILE.ZIP     Shareware text");
  EXPECT_EQ(Column(), 14);
  EXPECT_EQ(RowText(1), Shown("FILE.ZIP     Shareware text"));

  backend().RecordScreens(true);
  Press({kAltF10, kKeyEnter});
  const Screen& shown = backend().Screens().back();
  EXPECT_NE(shown.RowText(2).find("\xB4 Assigned text \"macros\" \xC3"), std::string::npos);
  EXPECT_EQ(shown.Text(2, 4, 21), "<AltF1>  : Shareware ");
  EXPECT_EQ(shown.Text(2, 6, 22), "<AltF3>  : Third macro");
  EXPECT_EQ(shown.AttrAt(2, 4), ui().Colour(Colour::HelpScreen));
  EXPECT_EQ(shown.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(CurrentLine(), 1);  // the key that closed the window did nothing else
}

TEST_F(EditorTest, InsertAndDeleteLine) {
  Open({"ONE.ZIP      one", "TWO.ZIP      two"});
  Press({kKeyDown, kCtrlU});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ONE.ZIP      one", "", "TWO.ZIP      two", ""}));
  EXPECT_EQ(RowText(3), Shown("TWO.ZIP      two"));
  Press({kCtrlY, kCtrlY});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ONE.ZIP      one", ""}));
  EXPECT_EQ(RowText(2), Shown(""));
  EXPECT_TRUE(document().Modified);
}

TEST_F(EditorTest, CopyDescriptionGoesToTheFileLineBelow) {
  Open({"FILE.ZIP     [03] A fine tool", "NEXT.ZIP", "  more"});
  Press(kCtrlL);
  EXPECT_EQ(Line(2), "NEXT.ZIP     A fine tool");
  EXPECT_EQ(CurrentLine(), 2);
  Press(kCtrlL);  // the next line is no file line
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_EQ(RowText(2), Shown("NEXT.ZIP     A fine tool"));
}

TEST_F(EditorTest, UntagAllClearsEveryTag) {
  Open({"A.ZIP        a", "B.ZIP        b"});
  Press({kAltT, kAltT, kAltU});
  EXPECT_FALSE(document().IsTagged(1));
  EXPECT_FALSE(document().IsTagged(2));
  EXPECT_EQ(RowAttr(1), testing::kEditScreen);
}

}  // namespace
}  // namespace kalmo
