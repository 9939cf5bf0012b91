// The editor's built-in keys as key scripts through the main loop: Left and the word keys
// across lines, Enter splitting after a file name, the Del and Backspace joins,
// Ctrl-Backspace, typing and its edge blips at columns 61 and 150, overwrite mode, and the key
// table taking a key before its built-in meaning.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::EditorTest;

TEST_F(EditorTest, LeftFromColumnOneGoesToTheEndOfTheLineAbove) {
  Open({"FILE.ZIP     text", "  second"});
  Press(kKeyLeft);  // line 1 has no line above
  EXPECT_EQ(CurrentLine(), 1);
  EXPECT_EQ(Column(), 1);
  Press({kKeyDown, kKeyLeft});
  EXPECT_EQ(CurrentLine(), 1);
  EXPECT_EQ(Column(), 18);
  Press({kKeyHome, kKeyRight, kKeyRight, kKeyLeft});
  EXPECT_EQ(Column(), 2);
}

TEST_F(EditorTest, WordKeysMoveByWordsAndAcrossLines) {
  Open({"FILE.ZIP     one two", "  three four"});
  struct Step {
    KeyCode key;
    int line;
    int column;
  };
  const Step steps[] = {
      {kKeyCtrlRight, 1, 14},  // "one"
      {kKeyCtrlRight, 1, 18},  // "two"
      {kKeyCtrlRight, 1, 21},  // just past the end of the text
      {kKeyCtrlRight, 2, 3},   // beyond the text: the next line, then its first word
      {kKeyCtrlRight, 2, 9},   // "four"
      {kKeyCtrlLeft, 2, 3},
      {kKeyCtrlLeft, 2, 1},    // no word before: column 1
      {kKeyCtrlLeft, 1, 18},   // column 1: the end of the line above, then its last word
      {kKeyCtrlLeft, 1, 14},
      {kKeyCtrlLeft, 1, 1},
  };
  for (const Step& step : steps) {
    Press(step.key);
    EXPECT_EQ(CurrentLine(), step.line) << std::hex << step.key << " to " << step.column;
    EXPECT_EQ(Column(), step.column) << std::hex << step.key;
  }
  Press({kKeyCtrlPgDn, kKeyCtrlLeft});  // the empty last line: up, then the last word there
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_EQ(Column(), 9);
}

TEST_F(EditorTest, EnterSplitsAfterTheFileName) {
  Open({"README.TXT   Read this first", "NEXT.ZIP     next"});
  Press({kKeyRight, kKeyRight, kKeyRight, kKeyRight});  // column 5, inside the name
  Press(kKeyEnter);
  EXPECT_EQ(Line(1), "README.TXT");
  EXPECT_EQ(Line(2), " Read this first");
  EXPECT_EQ(Line(3), "NEXT.ZIP     next");
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Column(), 2);
  EXPECT_TRUE(document().Modified);
  EXPECT_EQ(RowText(2), Shown(" Read this first"));
  EXPECT_EQ(RowText(3), Shown("NEXT.ZIP     next"));

  Press({kKeyHome, kKeyEnter});  // at column 1 the whole line moves down
  EXPECT_EQ(Line(2), "");
  EXPECT_EQ(Line(3), "Read this first");
  EXPECT_EQ(Column(), 1);
}

TEST_F(EditorTest, EnterInOverwriteModeOnlyGoesDown) {
  Open({"ONE.ZIP      one", "TWO.ZIP      two"});
  Press({kKeyIns, kKeyEnd, kKeyEnter});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ONE.ZIP      one", "TWO.ZIP      two", ""}));
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_EQ(Column(), 1);
  EXPECT_FALSE(document().Modified);
}

TEST_F(EditorTest, EnterOnTheBottomRowScrollsTheWindow) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back(" line " + std::to_string(i));
  Open(lines);
  Press(kKeyDown, 20);
  Press({kKeyEnd, kKeyEnter});
  EXPECT_EQ(CurrentLine(), 22);
  EXPECT_EQ(Row(), 21);
  EXPECT_EQ(RowText(20), Shown(" line 21"));
  EXPECT_EQ(RowText(21), Shown(""));
}

TEST_F(EditorTest, DelJoinsTheNextLineUnlessItIsAFileLine) {
  Open({"  first part", "   second part   ", "FILE.ZIP     text"});
  Press({kKeyEnd, kKeyDel});
  EXPECT_EQ(Line(1), "  first part   second part");
  Press({kKeyEnd, kKeyDel});  // the next line is a file entry: nothing is joined
  EXPECT_EQ(Line(1), "  first part   second part");
  EXPECT_EQ(Line(2), "FILE.ZIP     text");
  Press({kKeyHome, kKeyDel});
  EXPECT_EQ(Line(1), " first part   second part");
  EXPECT_EQ(RowText(1), Shown(" first part   second part"));
}

TEST_F(EditorTest, DelOnAnEmptyLineDeletesIt) {
  Open({"ONE.ZIP      one", "   ", "TWO.ZIP      two"});
  Press({kKeyDown, kKeyDel});
  EXPECT_EQ(Line(2), "TWO.ZIP      two");
  EXPECT_EQ(RowText(2), Shown("TWO.ZIP      two"));
  EXPECT_EQ(CurrentLine(), 2);
}

TEST_F(EditorTest, DelJoinLongerThan150LeavesTheRestBehind) {
  const std::string first(100, 'a');
  const std::string second = " " + std::string(70, 'b');
  Open({first, second});
  Press({kKeyEnd, kKeyDel});
  EXPECT_EQ(Line(1).size(), 150u);
  EXPECT_EQ(Line(2), std::string(21, 'b'));
}

TEST_F(EditorTest, BackspaceAtColumnOneJoinsTheLineToTheOneAbove) {
  Open({"FILE.ZIP     some", "  more text", "NEXT.ZIP     next"});
  Press({kKeyDown, kKeyBackspace});
  EXPECT_EQ(Line(1), "FILE.ZIP     some  more text");
  EXPECT_EQ(CurrentLine(), 1);
  EXPECT_EQ(Column(), 18);
  EXPECT_EQ(RowText(2), Shown("NEXT.ZIP     next"));

  Press({kKeyDown, kKeyHome, kKeyBackspace});  // a file line is never joined
  EXPECT_EQ(Line(2), "NEXT.ZIP     next");
  EXPECT_EQ(CurrentLine(), 2);
}

TEST_F(EditorTest, BackspaceDeletesLeftOrJumpsBackToTheText) {
  Open({"  abc"});
  Press({kKeyEnd, kKeyBackspace});
  EXPECT_EQ(Line(1), "  ab");
  EXPECT_EQ(Column(), 5);
  for (int i = 0; i < 10; ++i) backend().QueueKey(kKeyRight);
  Run();
  Press(kKeyBackspace);  // far beyond the text: only to just after it
  EXPECT_EQ(Column(), 5);
  EXPECT_EQ(Line(1), "  ab");
}

TEST_F(EditorTest, CtrlBackspaceDeletesTheWordLeftOrTheEmptyLine) {
  Open({"  one two three", "", "  last"});
  Press({kKeyEnd, kKeyCtrlBackspace});
  EXPECT_EQ(Line(1), "  one two ");
  EXPECT_EQ(Column(), 11);
  Press({kKeyDown, kKeyDown, kKeyHome, kKeyUp, kKeyCtrlBackspace});  // column 1 of the empty line
  EXPECT_EQ(Lines(), (std::vector<std::string>{"  one two ", "  last", ""}));
  EXPECT_EQ(CurrentLine(), 1);
  EXPECT_EQ(Column(), 10);
}

TEST_F(EditorTest, CtrlEndDeletesToTheEndOfTheLine) {
  Open({"FILE.ZIP     some text"});
  for (int i = 0; i < 13; ++i) backend().QueueKey(kKeyRight);
  backend().QueueKey(kKeyCtrlEnd);
  Run();
  EXPECT_EQ(Line(1), "FILE.ZIP     ");
  EXPECT_TRUE(document().Modified);
}

TEST_F(EditorTest, TypingInsertsOrOverwritesAndBlipsAtTheEdges) {
  Open({"FILE.ZIP     text"});
  for (int i = 0; i < 13; ++i) backend().QueueKey(kKeyRight);
  Run();
  Type("my ");
  EXPECT_EQ(Line(1), "FILE.ZIP     my text");
  EXPECT_EQ(RowText(1), Shown("FILE.ZIP     my text"));
  Press(kKeyIns);
  Type("ME");
  EXPECT_EQ(Line(1), "FILE.ZIP     my MExt");
  EXPECT_FALSE(Blipped());

  Press(kKeyEnd);
  while (Column() < 61) Press(kKeyRight);
  EXPECT_FALSE(Blipped());
  Type("x");  // typed at column 61 with the blip
  EXPECT_TRUE(Blipped());
  EXPECT_EQ(Line(1).size(), 61u);
  EXPECT_EQ(Line(1).back(), 'x');
}

TEST_F(EditorTest, ColumnOneHundredFiftyTakesNoCharacter) {
  Open({std::string(149, 'a')});
  Press(kKeyEnd);
  EXPECT_EQ(Column(), 150);
  Type("b");
  EXPECT_TRUE(Blipped());
  EXPECT_EQ(Line(1), std::string(149, 'a'));
  EXPECT_FALSE(document().Modified);
  backend().ClearTones();
  Press(kKeyRight);
  EXPECT_TRUE(Blipped());
  EXPECT_EQ(Column(), 150);
}

TEST_F(EditorTest, RightBlipsWhenLeavingColumn61) {
  Open({"x"});
  state().CursorColumn = 60;
  Press(kKeyRight);
  EXPECT_FALSE(Blipped());
  Press(kKeyRight);
  EXPECT_TRUE(Blipped());
  EXPECT_EQ(Column(), 62);
}

TEST_F(EditorTest, UnboundControlCharactersAreTypedAndCharacterlessKeysSound) {
  Open({"  a"});
  Press({kKeyEnd, 0x1E01});  // Ctrl-A, bound to nothing
  EXPECT_EQ(Line(1), "  a\x01");
  EXPECT_FALSE(InvalidKeySounded());
  Press(0x8500);  // F11: no command, no built-in meaning, no character
  EXPECT_TRUE(InvalidKeySounded());
  EXPECT_EQ(Line(1), "  a\x01");
}

TEST_F(EditorTest, ABoundKeyNeverPerformsItsBuiltInMeaning) {
  for (KeyDefinition& entry : screen().settings.keys)
    if (entry.command == kCmdInsertLine) entry.firstKey = kKeyTab;
  Open({"FILE.ZIP     text", "  " + std::string(70, 'w') + " tail"});
  Press({kKeyDown, kKeyTab});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"FILE.ZIP     text", "", "  " + std::string(70, 'w') + " tail", ""}));

  // Unbound, Tab reflows the continuation line.
  for (KeyDefinition& entry : screen().settings.keys)
    if (entry.command == kCmdInsertLine) entry.firstKey = 0x1615;
  Press({kKeyDown, kKeyTab});
  EXPECT_EQ(Line(3), std::string(31, ' ') + std::string(46, 'w'));
}

}  // namespace
}  // namespace kalmo
