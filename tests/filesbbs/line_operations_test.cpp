// The editing commands that change lines: tags, gathering tagged lines, descriptions, macros,
// colour codes, download counters, the Tab reflow and the block sort.
#include "filesbbs/line_operations.h"

#include <gtest/gtest.h>

#include "tests/filesbbs/document_fixture.h"

namespace kalmo {
namespace {

using testing::Fill;
using testing::Lines;
using Strings = std::vector<std::string>;

// Builds the expected indents: text at column n has n - 1 blanks before it, so Blanks(31) stands
// for indent column 32.
std::string Blanks(size_t n) { return std::string(n, ' '); }

TEST(LineOperationsTest, TagAndAdvanceStopsAtTheLastLine) {
  FilesBbsDocument document;
  Fill(document, {"A.ZIP", "B.ZIP"});
  TagAndAdvance(document);
  EXPECT_TRUE(document.IsTagged(1));
  EXPECT_EQ(document.CurrentLine, 2);
  TagAndAdvance(document);
  EXPECT_EQ(document.CurrentLine, 2);
  TagAndAdvance(document);
  EXPECT_FALSE(document.IsTagged(2));
  EXPECT_FALSE(document.Modified) << "tags are not saved";

  UntagAll(document);
  EXPECT_FALSE(document.IsTagged(1));
}

// The tagged lines keep their order among themselves and go in front of the cursor line, whether
// they stood above or below it. Taking A away from above moves everything up by one, so the first
// gathered line ends at 2 although the cursor was on 3. The tags are cleared by the move, so that
// a second call would not gather the same lines again.
TEST(LineOperationsTest, MoveTaggedGathersLinesInFrontOfTheCursorInOrder) {
  FilesBbsDocument document;
  Fill(document, {"A", "B", "C", "D", "E", "F"});
  for (uint32_t line : {1, 4, 6}) document.SetTagged(line, true);
  document.CurrentLine = 3;  // C
  EditResult result = MoveTaggedToCursor(document);
  EXPECT_EQ(Lines(document), (Strings{"B", "A", "D", "F", "C", "E"}));
  EXPECT_EQ(document.CurrentLine, 2) << "on the first gathered line";
  for (uint32_t line = 1; line <= 6; ++line) EXPECT_FALSE(document.IsTagged(line)) << line;
  EXPECT_TRUE(result.changed);
  EXPECT_TRUE(document.Modified);
  EXPECT_EQ(result.redraw, Redraw::Window);

  // Tagged lines right at and around the cursor.
  Fill(document, {"A", "B", "C", "D"});
  // The cursor line C is itself tagged, so the place to insert at is one of the lines being moved.
  // The order must come out unchanged, with no line lost or doubled.
  for (uint32_t line : {2, 3}) document.SetTagged(line, true);
  document.CurrentLine = 3;
  MoveTaggedToCursor(document);
  EXPECT_EQ(Lines(document), (Strings{"A", "B", "C", "D"}));

  // On the empty line after the last one: the tagged lines go to the end.
  Fill(document, {"A", "B", "C", "D"});
  for (uint32_t line : {1, 3}) document.SetTagged(line, true);
  document.CurrentLine = 5;
  MoveTaggedToCursor(document);
  EXPECT_EQ(Lines(document), (Strings{"B", "D", "A", "C"}));
  EXPECT_EQ(document.CurrentLine, 3u);
  EXPECT_EQ(document.TaggedCount(), 0u);

  Fill(document, {"A", "B"});
  EXPECT_FALSE(MoveTaggedToCursor(document).changed);
  EXPECT_FALSE(document.Modified);
}

// Only the description travels: the source's own counter "[3]" stays behind. A bare name is padded
// to 13 characters first, so that the text starts at column 14; an existing description is kept
// and the new text follows it after one blank. Each successful copy moves to the target line,
// which is how the second call copies on from B.ZIP to C.ZIP. A refusal leaves the cursor line as
// it was.
TEST(LineOperationsTest, CopyDescriptionToTheNextFileLine) {
  FilesBbsDocument document;
  Fill(document, {"A.ZIP        [3] Great tool", "B.ZIP", "C.ZIP        old", "  continued"});
  CopyDescriptionToNextLine(document);
  EXPECT_EQ(document.CurrentLine, 2);
  EXPECT_EQ(document.GetText(2), "B.ZIP        Great tool");
  CopyDescriptionToNextLine(document);
  EXPECT_EQ(document.GetText(3), "C.ZIP        old Great tool");
  EXPECT_FALSE(CopyDescriptionToNextLine(document).changed) << "the next line is no file line";
  EXPECT_EQ(document.CurrentLine, 3);

  // A line typed in the editor is not in the standard layout yet.
  Fill(document, {"NEW.ZIP Typed text", "OLD.ZIP"});
  CopyDescriptionToNextLine(document);
  EXPECT_EQ(document.GetText(2), "OLD.ZIP      Typed text");
}

TEST(LineOperationsTest, TextMacroAndColourCodeGoInAtTheCursor) {
  FilesBbsDocument document;
  Fill(document, {"abcdef", "FILE.ZIP     text"});
  InsertTextMacro(document, {.CursorColumn = 3}, "XY");
  EXPECT_EQ(document.GetText(1), "abXYcdef");
  // The text is 8 characters long, so columns 9 to 11 are filled with blanks and the Z lands
  // exactly on column 12.
  InsertTextMacro(document, {.CursorColumn = 12}, "Z");
  EXPECT_EQ(document.GetText(1), "abXYcdef   Z");
  EXPECT_TRUE(document.Modified);

  document.CurrentLine = 3;  // the empty line after the last one joins the document
  InsertTextMacro(document, {.CursorColumn = 1}, "new");
  EXPECT_EQ(Lines(document), (Strings{"abXYcdef   Z", "FILE.ZIP     text", "new"}));

  document.CurrentLine = 2;
  // The first 13 columns of a file line belong to the name and its blank. A code there would
  // damage the name, so 14 is the first column that takes one. The code itself is the bytes 16h
  // and 01h followed by the attribute.
  EXPECT_FALSE(InsertAvatarColour(document, {.CursorColumn = 13}, 0x1F).changed) << "name field";
  EXPECT_FALSE(InsertAvatarColour(document, {.CursorColumn = 14}, 0).changed) << "black on black";
  InsertAvatarColour(document, {.CursorColumn = 14}, 0x1F);
  EXPECT_EQ(document.GetText(2), "FILE.ZIP     \x16\x01\x1Ftext");
}

// The counter goes in at column 14 with a blank behind it, and a line not yet in the standard
// layout is brought into it on the way. Nothing is added when the description already starts with
// a counter, even one of another value, when the style's text occurs anywhere in it, when the
// style is empty, or when the line is no file line.
TEST(LineOperationsTest, AddDownloadCounter) {
  const struct {
    std::string line;
    std::string style;
    std::string result;
  } cases[] = {
      {"FILE.ZIP     Some text", "[00]", "FILE.ZIP     [00] Some text"},
      {"NEW.ZIP Typed", "[00]", "NEW.ZIP      [00] Typed"},
      {"FILE.ZIP", "(0)", "FILE.ZIP     (0) "},
      {"FILE.ZIP     Some text", "", "FILE.ZIP     Some text"},
      {"FILE.ZIP     [12] Has one", "[00]", "FILE.ZIP     [12] Has one"},
      {"FILE.ZIP     Best [00] ever", "[00]", "FILE.ZIP     Best [00] ever"},
      {"  continued", "[00]", "  continued"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    FilesBbsDocument document;
    Fill(document, {c.line, "NEXT.ZIP"});
    EditResult result = AddDownloadCounter(document, c.style);
    EXPECT_EQ(document.GetText(1), c.result);
    EXPECT_EQ(result.changed, c.result != c.line);
    EXPECT_EQ(document.CurrentLine, 2) << "down in every case";
  }
}

// A number counts as a counter only in brackets, so "5abc" stays. One blank behind the counter
// goes with it, if there is one. After NEWFILE.ZIP, 11 characters long, the result has two blanks,
// which puts the description at column 14. Lines without a file name are left alone.
TEST(LineOperationsTest, StripDownloadCounter) {
  const struct {
    std::string line;
    std::string result;
  } cases[] = {
      {"FILE.ZIP     [012] Some text", "FILE.ZIP     Some text"},
      {"FILE.ZIP     (7)Some text", "FILE.ZIP     Some text"},
      {"FILE.ZIP     5abc text", "FILE.ZIP     5abc text"},
      {"NEWFILE.ZIP [5] Some description", "NEWFILE.ZIP  Some description"},
      {"+ [12] comment", "+ [12] comment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    FilesBbsDocument document;
    Fill(document, {c.line});
    StripDownloadCounter(document);
    EXPECT_EQ(document.GetText(1), c.result);
    EXPECT_EQ(document.CurrentLine, 2) << "Down reaches the line after the last one";
  }
}

// The first line may reach column 77, so indent 32 leaves 46 characters: nine words take 44, a
// tenth would need 49. At indent 10 there are 68, and 13 words take 64. One call splits only once,
// so the rest may be longer than the width, as the 54 characters of elevenWords are. Without a
// blank to break at, the text is cut hard at 46. File lines are not reflowed.
TEST(LineOperationsTest, TabReflowsAContinuationLine) {
  std::string words;  // 20 words of 4 letters: 99 characters
  for (int i = 0; i < 20; ++i) words += (i ? " " : "") + std::string("abcd");
  std::string nineWords = words.substr(0, 44), elevenWords = words.substr(45);

  const struct {
    std::string line;
    int indent;
    Strings lines;
  } cases[] = {
      {"  " + words, 32, {Blanks(31) + nineWords, Blanks(31) + elevenWords}},
      {"  " + words, 0, {Blanks(31) + nineWords, Blanks(31) + elevenWords}},  // 32 for nonsense
      {" " + words, 10, {Blanks(9) + words.substr(0, 64), Blanks(9) + words.substr(65)}},
      {"   short", 32, {Blanks(31) + "short"}},
      {std::string(60, 'x') + " y", 32, {Blanks(31) + std::string(46, 'x'), Blanks(31) + std::string(14, 'x') + " y"}},
      {"FILE.ZIP     " + words, 32, {"FILE.ZIP     " + words}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    FilesBbsDocument document;
    Fill(document, {c.line});
    ReflowContinuation(document, c.indent);
    EXPECT_EQ(Lines(document), c.lines);
    // The width is checked on the first line only, since the second one holds all that is left.
    if (c.lines.size() == 2) {
      EXPECT_LE(c.lines[0].size(), 31u + 46u);
    }
  }
  // The columns 1 and 78 are replaced by 32, while 77 is still taken as it is.
  EXPECT_EQ(EffectiveIndentColumn(1), 32);
  EXPECT_EQ(EffectiveIndentColumn(78), 32);
  EXPECT_EQ(EffectiveIndentColumn(77), 77);
}

TEST(LineOperationsTest, TabRefusesWhatWouldLoseText) {
  FilesBbsDocument document;
  Fill(document, {"a " + std::string(140, 'b')});
  EXPECT_FALSE(ReflowContinuation(document, 40).changed) << "the rest would not fit at the indent";
  EXPECT_EQ(document.GetText(1), "a " + std::string(140, 'b'));

  // These 61 characters exceed the 46 available at indent 32, so a second line is needed. A full
  // document cannot give one, and the first line must then not be shortened either, or the second
  // word would be lost.
  Fill(document, {"  " + std::string(30, 'w') + " " + std::string(30, 'w')});
  testing::MakeFull(document);
  EXPECT_TRUE(ReflowContinuation(document, 32).documentFull);
  EXPECT_EQ(document.GetText(1), "  " + std::string(30, 'w') + " " + std::string(30, 'w'));
}

TEST(LineOperationsTest, SortBlockInByteOrder) {
  FilesBbsDocument document;
  Fill(document, {"b", "A", "a"});
  document.SetTagged(1, true);
  EXPECT_TRUE(SortBlock(document, 1, 3).changed);
  EXPECT_EQ(Lines(document), (Strings{"A", "a", "b"}));
  EXPECT_TRUE(document.IsTagged(1)) << "only the texts are exchanged";

  // The bounds are inclusive, so "keep" and "last" stay outside. Bytes must compare as unsigned:
  // 82h comes after "z", whereas as a signed char it would be negative and sort before "a". An
  // empty text comes first, and "a" before the longer "ab".
  Fill(document, {"keep", "\x82t\x82", "z", "ab", "a", "", "last"});
  SortBlock(document, 2, 6);
  EXPECT_EQ(Lines(document), (Strings{"keep", "", "a", "ab", "z", "\x82t\x82", "last"}));

  document.Modified = false;
  EXPECT_FALSE(SortBlock(document, 3, 5).changed);
  EXPECT_FALSE(document.Modified);
}

}  // namespace
}  // namespace kalmo
