// The editor screen through the headless backend: the layout and its marks, the scroll bar and
// its thumb, the current-line bar and tagged lines, paging and scrolling over 21 rows, the two
// horizontal halves, the cursor shapes, and that a cursor move draws no rows it need not.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"
#include "tests/support/screen_glyphs.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::EditorTest;
using testing::kCursorLine;
using testing::kEditBorder;
using testing::kEditScreen;
using testing::kTaggedLine;
using testing::Numbered;

TEST_F(EditorTest, ScreenShowsTheMenuBarFrameMarksAndNormalisedLines) {
  Open({"readme.txt   Read this first", "  continued text", "+ more"});
  EXPECT_EQ(screen().Row(1),
            "  File   Text   View   Misc   move/Copy   Search   Utility    mAcro    Help     ");
  EXPECT_EQ(screen().Attr(1, 1), ui().Colour(Colour::MenuNormal));

  EXPECT_EQ(screen().Text(1, 2, 4), "\xDA\xC4\xC4\xB4");
  EXPECT_EQ(screen().Text(4, 2, 21), "\xB4 General Utilities \xC3");
  EXPECT_EQ(screen().Text(25, 2, 5), "\xC4\xC4\xC4\xC4\xC4");
  EXPECT_EQ(screen().Text(63, 2, 1), "\xC2");
  EXPECT_EQ(screen().Text(69, 2, 7), "\xB4 INS \xC3");
  EXPECT_EQ(screen().Attr(69, 2), kEditBorder);

  EXPECT_EQ(screen().Text(3, 24, 9), "\xB4" "1:1\xC3\xC4\xC4\xC4\xC4");
  EXPECT_EQ(screen().Text(15, 24, 1), "\xC1");
  EXPECT_EQ(screen().Text(63, 24, 1), "\xC1");
  EXPECT_EQ(screen().Text(65, 24, 13), std::string(13, '\xC4'));

  EXPECT_EQ(RowText(1), Shown("README.TXT   Read this first"));
  EXPECT_EQ(RowText(2), Shown("  continued text"));
  EXPECT_EQ(RowText(3), Shown("+ more"));
  EXPECT_EQ(RowAttr(1), kCursorLine);
  EXPECT_EQ(RowAttr(2), kEditScreen);
  EXPECT_EQ(screen().Text(32, 25, 20), "<F1>-Help <F10>-Menu");

  // The scroll bar: arrows at rows 3 and 23, the track between, the thumb at row 4.
  EXPECT_EQ(screen().Text(80, 3, 1), "\x18");
  EXPECT_EQ(screen().Text(80, 23, 1), "\x19");
  EXPECT_EQ(screen().Text(80, 12, 1), "\xB0");
  EXPECT_EQ(screen().Attr(80, 12), 0x07);
  EXPECT_EQ(screen().Text(80, 4, 1), " ");
  EXPECT_EQ(screen().Attr(80, 4), 0x70);
  // Frame, marks, fields and scroll bar are the screen's own drawing, whatever the code page.
  EXPECT_EQ(testing::TextCellsAbove127(ui().screen()), "");

  // The cursor: window column 1 of row 1, half block while inserting.
  EXPECT_EQ(ui().screen().CursorColumn(), 2);
  EXPECT_EQ(ui().screen().CursorRow(), 3);
  EXPECT_EQ(ui().screen().Shape(), CursorShape::HalfBlock);
}

TEST_F(EditorTest, InsToggleMarkAndCursorShape) {
  Open({"FILE.ZIP     text"});
  Press(kKeyIns);
  EXPECT_FALSE(state().InsertMode);
  EXPECT_EQ(screen().Text(69, 2, 7), std::string(7, '\xC4'));
  EXPECT_EQ(ui().screen().Shape(), CursorShape::Underline);
  Press(kKeyIns);
  EXPECT_EQ(screen().Text(69, 2, 7), "\xB4 INS \xC3");
  EXPECT_EQ(ui().screen().Shape(), CursorShape::HalfBlock);
}

TEST_F(EditorTest, PositionFieldIsPaddedOrCut) {
  Open(Numbered(3));
  Press(kKeyEnd);
  EXPECT_EQ(screen().Text(3, 24, 9), "\xB4" "8:1\xC3\xC4\xC4\xC4\xC4");
  state().CursorColumn = 150;
  document().ExtendTo(2450);
  session().GoToLine(2450, 5);
  session().RefreshScreen();
  EXPECT_EQ(screen().Text(3, 24, 9), "\xB4" "150:2450");
}

TEST_F(EditorTest, ScrollThumbFollowsTheCurrentLine) {
  Open(Numbered(40));  // 41 lines: the empty line after the last line end counts
  ASSERT_EQ(document().LineCount(), 41);
  struct Case {
    int line;
    int screenRow;  // 2 + 21 * (line - 1) div 40, at most 20, plus 2
  };
  const Case cases[] = {{1, 4}, {2, 4}, {21, 14}, {30, 19}, {41, 22}, {42, 22}};
  for (const Case& c : cases) {
    session().GoToLine(c.line, 1);
    session().RefreshScreen();
    for (int row = 4; row <= 22; ++row) {
      EXPECT_EQ(screen().Attr(80, row), row == c.screenRow ? 0x70 : 0x07)
          << "line " << c.line << " row " << row;
    }
  }
}

TEST_F(EditorTest, ScrollThumbStaysWithTwoLinesOrFewer) {
  Open({"ONE.ZIP      one"});
  ASSERT_EQ(document().LineCount(), 2);
  Press({kKeyDown, kKeyDown});
  EXPECT_EQ(CurrentLine(), 3);
  EXPECT_EQ(screen().Attr(80, 4), 0x70);
}

TEST_F(EditorTest, PagesMoveByTwentyLinesOverTwentyOneRows) {
  Open(Numbered(60));  // 61 lines
  Press(kKeyPgDn);
  EXPECT_EQ(CurrentLine(), 21);
  EXPECT_EQ(Row(), 1);
  EXPECT_EQ(RowText(1), Shown(" line 21"));
  EXPECT_EQ(RowText(21), Shown(" line 41"));
  Press(kKeyPgDn, 2);
  EXPECT_EQ(CurrentLine(), 61);
  Press(kKeyPgDn);  // on the last line: nothing
  EXPECT_EQ(CurrentLine(), 61);

  Press(kKeyPgUp);
  EXPECT_EQ(CurrentLine(), 41);
  Press(kKeyDown, 3);
  Press(kKeyPgUp);  // row 4 lies above line 24: the page keeps the row
  EXPECT_EQ(CurrentLine(), 24);
  EXPECT_EQ(Row(), 4);
  EXPECT_EQ(RowText(1), Shown(" line 21"));
  Press(kKeyEnd);
  Press(kKeyPgUp);  // line 4 on row 4: to the top as Ctrl-PgUp
  EXPECT_EQ(CurrentLine(), 1);
  EXPECT_EQ(Row(), 1);
  EXPECT_EQ(Column(), 1);
}

TEST_F(EditorTest, PageDownNearTheEndGoesToTheLastLine) {
  Open(Numbered(30));  // 31 lines
  Press(kKeyDown, 15);
  Press(kKeyPgDn);  // 15 lines follow: Down until the last line, the row follows to the bottom
  EXPECT_EQ(CurrentLine(), 31);
  EXPECT_EQ(Row(), 21);
  EXPECT_EQ(RowText(20), Shown(" line 30"));

  Press(kKeyCtrlPgUp);
  EXPECT_EQ(CurrentLine(), 1);
  Press(kKeyEnd);
  Press(kKeyCtrlPgDn);
  EXPECT_EQ(CurrentLine(), 31);
  EXPECT_EQ(Row(), 21);
  EXPECT_EQ(Column(), 1);
}

TEST_F(EditorTest, CtrlPgDnOnAShortDocumentPutsTheLastLineOnItsOwnRow) {
  Open(Numbered(4));
  Press(kKeyCtrlPgDn);
  EXPECT_EQ(CurrentLine(), 5);
  EXPECT_EQ(Row(), 5);
  EXPECT_EQ(RowText(1), Shown(" line 1"));
}

TEST_F(EditorTest, DownStopsOnTheEmptyLineBelowTheLast) {
  Open({"ONE.ZIP      one", "TWO.ZIP      two"});  // lines 1-2 and the empty line 3
  Press(kKeyCtrlPgDn);
  Press(kKeyDown, 3);
  EXPECT_EQ(CurrentLine(), 4);
  EXPECT_EQ(document().LineCount(), 3);
  Type("x");
  EXPECT_EQ(document().LineCount(), 4);
  EXPECT_EQ(Line(4), "x");
}

TEST_F(EditorTest, CursorMovesInsideTheWindowDrawNoRows) {
  Open(Numbered(30));
  const long rows = view().RowDraws();
  const long windows = view().WindowRedraws();
  Press({kKeyDown, kKeyDown, kKeyDown, kKeyUp, kKeyRight, kKeyEnd, kKeyHome});
  EXPECT_EQ(view().RowDraws(), rows);
  EXPECT_EQ(view().WindowRedraws(), windows);
  // Only the bar moved.
  EXPECT_EQ(RowAttr(3), kCursorLine);
  EXPECT_EQ(RowAttr(4), kEditScreen);
  EXPECT_EQ(RowAttr(1), kEditScreen);
}

TEST_F(EditorTest, ScrollingDrawsOnlyTheRowThatCameIn) {
  Open(Numbered(30));
  Press(kKeyDown, 20);
  EXPECT_EQ(Row(), 21);
  const long rows = view().RowDraws();
  Press(kKeyDown);
  EXPECT_EQ(view().RowDraws(), rows + 1);
  EXPECT_EQ(CurrentLine(), 22);
  EXPECT_EQ(Row(), 21);
  EXPECT_EQ(RowText(1), Shown(" line 2"));
  EXPECT_EQ(RowText(21), Shown(" line 22"));
  EXPECT_EQ(RowAttr(20), kEditScreen);  // the bar did not stay behind on the row that moved up
  EXPECT_EQ(RowAttr(21), kCursorLine);

  Press(kKeyUp, 20);
  EXPECT_EQ(Row(), 1);
  Press(kKeyUp);
  EXPECT_EQ(CurrentLine(), 1);
  EXPECT_EQ(RowText(1), Shown(" line 1"));
  EXPECT_EQ(RowText(2), Shown(" line 2"));
  EXPECT_EQ(RowAttr(1), kCursorLine);
  EXPECT_EQ(RowAttr(2), kEditScreen);
}

TEST_F(EditorTest, RightHalfIsShownFromColumn79) {
  std::string longLine;
  for (int i = 0; i < 150; ++i) longLine += static_cast<char>('a' + i % 26);
  Open({longLine, "SHORT.ZIP    short"});
  state().CursorColumn = 78;
  Press(kKeyDown);
  Press(kKeyUp);
  const long windows = view().WindowRedraws();
  Press(kKeyRight);
  EXPECT_EQ(Column(), 79);
  EXPECT_EQ(view().WindowRedraws(), windows + 1);
  EXPECT_EQ(RowText(1), Shown(longLine.substr(78)));
  EXPECT_EQ(RowText(2), std::string(78, ' '));
  EXPECT_EQ(ui().screen().CursorColumn(), 2);
  Press(kKeyRight);
  EXPECT_EQ(view().WindowRedraws(), windows + 1);  // no redraw inside a half
  Press({kKeyLeft, kKeyLeft});
  EXPECT_EQ(Column(), 78);
  EXPECT_EQ(view().WindowRedraws(), windows + 2);
  EXPECT_EQ(RowText(1), longLine.substr(0, 78));
  EXPECT_EQ(ui().screen().CursorColumn(), 79);
}

TEST_F(EditorTest, TypingIntoColumn79RedrawsTheRightHalf) {
  Open({std::string(77, 'x')});
  Press(kKeyEnd);
  Type("ab");
  EXPECT_EQ(Column(), 80);
  EXPECT_EQ(RowText(1), Shown("b"));
}

TEST_F(EditorTest, TaggedLinesAndTheBarKeepTheirColours) {
  Open(Numbered(5));
  Press(0x1400);  // Alt-T: tag line/file, then down
  EXPECT_TRUE(document().IsTagged(1));
  EXPECT_EQ(CurrentLine(), 2);
  EXPECT_EQ(RowAttr(1), kTaggedLine);
  EXPECT_EQ(RowAttr(2), kCursorLine);
  Press(kKeyUp);
  EXPECT_EQ(RowAttr(1), kTaggedLine);  // the current line is tagged: tagged colour
  EXPECT_EQ(RowAttr(2), kEditScreen);
  Press({0x1400, kKeyUp});  // untag line 1
  EXPECT_EQ(RowAttr(1), kCursorLine);
  EXPECT_EQ(RowAttr(2), kEditScreen);
}

class TallEditorTest : public EditorTest {
 protected:
  TallEditorTest() : EditorTest(50) {}
};

TEST_F(TallEditorTest, PagesByFortyFiveLines) {
  Open(Numbered(100));
  EXPECT_EQ(session().WindowHeight(), 46);
  Press(kKeyPgDn);
  EXPECT_EQ(CurrentLine(), 46);
  EXPECT_EQ(screen().Text(80, 48, 1), "\x19");
  EXPECT_EQ(screen().Text(15, 49, 1), "\xC1");
}

}  // namespace
}  // namespace kalmo
