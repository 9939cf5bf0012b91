// Typing and the line-editing keys: where text goes, which lines join or split, and the edges.
#include "filesbbs/key_edits.h"

#include <gtest/gtest.h>

#include "tests/filesbbs/document_fixture.h"

namespace kalmo {
namespace {

using testing::Fill;
using testing::Lines;
using Strings = std::vector<std::string>;

// Columns count from 1, and the end column is the one just past the last non-blank character: "abc
// " gives 4, its trailing blanks ignored. For 150 characters the result is 150 and not 151, so it
// stays within what a line can hold.
TEST(KeyEditsTest, ColumnRules) {
  EXPECT_EQ(EndColumn(""), 1);
  EXPECT_EQ(EndColumn("abc   "), 4);
  EXPECT_EQ(EndColumn(std::string(150, 'x')), 150);
  // Here "big" starts at column 7 and "world" at 11. The search goes strictly left: from 11 it
  // lands on 7, while from 8, inside "big", it lands on that word's own start. Column 1 is the
  // floor, also for an empty text.
  const std::string text = "hello big world";
  EXPECT_EQ(PreviousWordStart(text, 40), 11) << "from beyond the text: the last word";
  EXPECT_EQ(PreviousWordStart(text, 11), 7);
  EXPECT_EQ(PreviousWordStart(text, 8), 7);
  EXPECT_EQ(PreviousWordStart(text, 3), 1);
  EXPECT_EQ(PreviousWordStart("", 1), 1);
  EXPECT_EQ(NextWordStart(text, 1), 7);
  // No word starts after column 12, so the answer is 16, the column just past the 15 characters of
  // text.
  EXPECT_EQ(NextWordStart(text, 12), 16);
}

// A line holds at most 150 characters. Inserting at column 10 of a full line keeps the nine
// characters before it and 140 of the 141 behind it; the last one falls off. Typing past the end
// fills the gap, so "ab" at column 5 gets two blanks before the X. The blip alone does not mean a
// refusal: at column 61 the X still goes in, while at column 150 neither text nor cursor changes.
TEST(KeyEditsTest, Typing) {
  const struct {
    std::string line;
    uint16_t column;
    bool insert;
    std::string result;
    uint16_t columnAfter;
    bool blip;
  } cases[] = {
      {"abc", 2, true, "aXbc", 3, false},
      {"abc", 2, false, "aXc", 3, false},
      {"abc", 4, false, "abcX", 5, false},
      {"ab", 5, true, "ab  X", 6, false},
      {std::string(60, 'a'), 61, true, std::string(60, 'a') + "X", 62, true},
      {std::string(149, 'a'), 150, true, std::string(149, 'a'), 150, true},  // never typed
      {std::string(150, 'a'), 10, true, std::string(9, 'a') + "X" + std::string(140, 'a'), 11, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " @" + std::to_string(c.column));
    FilesBbsDocument document;
    Fill(document, {c.line});
    TextCursor cursor{.CursorColumn = c.column, .InsertMode = c.insert};
    EditResult result = TypeCharacter(document, cursor, 'X');
    EXPECT_EQ(document.GetText(1), c.result);
    EXPECT_EQ(cursor.CursorColumn, c.columnAfter);
    EXPECT_EQ(result.edgeBlip, c.blip);
    // The refused character at column 150 must not mark the document as changed, so the flag is
    // expected only where the text differs.
    EXPECT_EQ(document.Modified, c.result != c.line);
  }
}

TEST(KeyEditsTest, TypingAfterTheLastLineAddsIt) {
  FilesBbsDocument document;
  Fill(document, {"a"});
  document.CurrentLine = 2;
  TextCursor cursor;
  TypeCharacter(document, cursor, 'b');
  EXPECT_EQ(Lines(document), (Strings{"a", "b"}));

  Fill(document, {"x", "y"});
  testing::MakeFull(document);
  document.CurrentLine = 3;
  EXPECT_TRUE(TypeCharacter(document, cursor, 'b').documentFull);
  EXPECT_EQ(document.LineCount(), 2u);
  document.CurrentLine = 2;
  EXPECT_FALSE(TypeCharacter(document, cursor, 'b').documentFull) << "a line of the document still takes text";
}

// Enter never cuts through a file name: at column 4 the split falls behind README.TXT, just as at
// column 11. The moved text gets one leading blank, which keeps it from reading as a file line,
// and the cursor lands on column 2, behind that blank. At column 1 the text moves down without a
// blank. Beyond the text, as at column 20 of "abc", the upper line is not padded and the new one
// holds a single blank.
TEST(KeyEditsTest, EnterSplitsTheLine) {
  const struct {
    std::string line;
    uint16_t column;
    Strings lines;
    uint16_t columnAfter;
  } cases[] = {
      {"README.TXT   Read this", 4, {"README.TXT", " Read this"}, 2},  // inside the name
      {"README.TXT   Read this", 11, {"README.TXT", " Read this"}, 2},
      {"README.TXT   Read this", 18, {"README.TXT   Read", " this"}, 2},
      {"  hello world", 9, {"  hello ", " world"}, 2},
      {"  hello", 1, {"", "hello"}, 1},
      {"abc", 20, {"abc", " "}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " @" + std::to_string(c.column));
    FilesBbsDocument document;
    Fill(document, {c.line});
    TextCursor cursor{.CursorColumn = c.column};
    EXPECT_TRUE(EnterAtCursor(document, cursor).changed);
    EXPECT_EQ(Lines(document), c.lines);
    EXPECT_EQ(document.CurrentLine, 2);
    EXPECT_EQ(cursor.CursorColumn, c.columnAfter);
  }

  FilesBbsDocument document;
  Fill(document, {"abc", "def"});
  // In overwrite mode Enter only moves to column 1 of the next line; nothing is split.
  TextCursor overwrite{.CursorColumn = 2, .InsertMode = false};
  EXPECT_FALSE(EnterAtCursor(document, overwrite).changed);
  EXPECT_EQ(document.CurrentLine, 2);
  EXPECT_EQ(overwrite.CursorColumn, 1);
  EXPECT_EQ(Lines(document), (Strings{"abc", "def"}));
}

// Del at or past the end of the text pulls up the next line, unless that is a file line, whose
// entry would vanish into the description above. A join fills the line to 150 characters at most:
// 100 a's take 50 of the 80 b's, and the other 30 stay on the next line.
TEST(KeyEditsTest, Del) {
  const struct {
    std::string name;
    Strings lines;
    uint16_t column;
    Strings result;
  } cases[] = {
      {"inside the text", {"abc", "next"}, 2, {"ac", "next"}},
      {"all-blank line", {"   ", "next"}, 1, {"next"}},
      {"joins the next line", {"abc  ", "  more  ", "x"}, 7, {"abc  more", "x"}},
      {"joins an empty line", {"abc", "", "x"}, 4, {"abc", "x"}},
      {"never a file line", {"abc", "FILE.ZIP  x"}, 4, {"abc", "FILE.ZIP  x"}},
      {"nothing after the last line", {"abc"}, 4, {"abc"}},
      {"a long join leaves the rest", {std::string(100, 'a'), std::string(80, 'b')}, 101,
       {std::string(100, 'a') + std::string(50, 'b'), std::string(30, 'b')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilesBbsDocument document;
    Fill(document, c.lines);
    TextCursor cursor{.CursorColumn = c.column};
    DeleteAtCursor(document, cursor);
    EXPECT_EQ(Lines(document), c.result);
    EXPECT_EQ(document.Modified, c.result != c.lines);
  }
}

// Backspace at column 1 joins the line to the one above, leading blanks included, and leaves the
// cursor at the seam: "FILE.ZIP     text" has 17 characters, so column 18. From column 2 one key
// press both deletes the x and joins. Far beyond the text it only returns to the end column,
// deleting nothing. Above a full line no character would fit, so both texts stay and just the
// cursor moves up, to column 150.
TEST(KeyEditsTest, Backspace) {
  const struct {
    std::string name;
    Strings lines;
    uint16_t line, column;
    Strings result;
    uint16_t lineAfter, columnAfter;
  } cases[] = {
      {"deletes left", {"abc"}, 1, 3, {"ac"}, 1, 2},
      {"jumps back to the text", {"abc"}, 1, 9, {"abc"}, 1, 4},
      {"joins to the line above", {"FILE.ZIP     text", "  more"}, 2, 1,
       {"FILE.ZIP     text  more"}, 1, 18},
      {"from column 2", {"text", "x more"}, 2, 2, {"text more"}, 1, 5},
      {"removes an empty line above", {"", "  more"}, 2, 1, {"  more"}, 1, 1},
      {"not a file line", {"text", "FILE.ZIP"}, 2, 1, {"text", "FILE.ZIP"}, 2, 1},
      {"nothing above line 1", {"  one", "  two"}, 1, 1, {"  one", "  two"}, 1, 1},
      {"a full line above keeps its last character", {std::string(150, 'a'), " b"}, 2, 1,
       {std::string(150, 'a'), " b"}, 1, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilesBbsDocument document;
    Fill(document, c.lines);
    document.CurrentLine = c.line;
    TextCursor cursor{.CursorColumn = c.column};
    BackspaceAtCursor(document, cursor);
    EXPECT_EQ(Lines(document), c.result);
    EXPECT_EQ(document.CurrentLine, c.lineAfter);
    EXPECT_EQ(cursor.CursorColumn, c.columnAfter);
  }
}

TEST(KeyEditsTest, CtrlBackspaceAndCtrlEnd) {
  FilesBbsDocument document;
  Fill(document, {"first line", "hello big world", ""});
  document.CurrentLine = 2;
  TextCursor cursor{.CursorColumn = 11};
  DeleteWordLeft(document, cursor);
  EXPECT_EQ(document.GetText(2), "hello world");
  EXPECT_EQ(cursor.CursorColumn, 7);

  // From column 30 the word to the left is "world", which starts at 7. The blank in front of it
  // stays, which matters for the column expected after the next deletion.
  cursor.CursorColumn = 30;
  DeleteWordLeft(document, cursor);
  EXPECT_EQ(document.GetText(2), "hello ");
  EXPECT_EQ(cursor.CursorColumn, 7);

  // On an empty line there is no word to delete, so the line itself goes and the cursor moves to
  // the end of the line above. That is column 6 and not 7, because the trailing blank of "hello "
  // does not count.
  document.CurrentLine = 3;
  cursor.CursorColumn = 1;
  DeleteWordLeft(document, cursor);
  EXPECT_EQ(Lines(document), (Strings{"first line", "hello "}));
  EXPECT_EQ(document.CurrentLine, 2);
  EXPECT_EQ(cursor.CursorColumn, 6);

  // The cut includes the character under the cursor: column 6 is the blank after "first", so five
  // characters remain.
  document.CurrentLine = 1;
  cursor.CursorColumn = 6;
  DeleteToEndOfLine(document, cursor);
  EXPECT_EQ(document.GetText(1), "first");
  EXPECT_TRUE(document.Modified);
}

}  // namespace
}  // namespace kalmo
