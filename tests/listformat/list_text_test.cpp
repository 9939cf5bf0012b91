// Cleaning and wrapping of list lines, centring, the totals line and credit box, and header
// files copied into a list.
#include "listformat/list_text.h"

#include <gtest/gtest.h>

#include <random>

#include "listformat/description_wrap.h"
#include "platform/text.h"
#include "tests/listformat/list_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::Cp437;
using testing::CrLfLines;
using testing::ReadFile;
using testing::Repeat;
using testing::TempDir;
using testing::WriteFile;

std::string Spaces(size_t n) { return std::string(n, ' '); }

// The expected texts fix the order of the steps. Colour codes go first, then repeats are expanded,
// then control characters are dropped, and only then are flags and the continuation mark looked
// for. That is why "FILE.ZIP\x01     /TNotes" still loses its flag: the flag reaches column 14
// once the control byte is gone.
TEST(CleanListLine, Cases) {
  struct Case {
    const char* what;
    // Some literals are split, as in "\x0F" "B", because a hex escape takes in every hex digit
    // after it and would swallow the letter. Lines with a zero byte are built with an explicit
    // length.
    std::string line;
    int indent;
    std::string expected;
  } cases[] = {
      {"plain", "FILE.ZIP     A file", 32, "FILE.ZIP     A file"},
      {"colour codes", "FILE.ZIP     \x16\x01\x0EHello\x16\x01\x07 world", 32,
       "FILE.ZIP     Hello world"},
      {"two colour codes in a row", "A\x16\x01\x0E\x16\x01\x0F" "B", 32, "AB"},
      {"colour byte that looks like text", "A\x16\x01" "ZB", 32, "AB"},
      {"a removal that forms a new code", "\x16\x16\x01" "A\x01" "BC", 32, "C"},
      {"cut-off colour code", "AB\x16\x01", 32, "AB"},
      {"repeat", "A\x19-\x05" "B", 32, "A-----B"},
      {"repeat count 0", std::string("A\x19-\x00" "B", 5), 32, "AB"},
      {"repeat with only the character", "AB\x19-", 32, "AB"},
      {"repeat cut off at once", "AB\x19", 32, "AB"},
      {"copies are not expanded again", "\x19\x19\x03X", 32, "X"},
      {"a repeat never grows the line beyond 255", "\x19=\xFF\x19#\xFF", 32, Repeat("=", 255)},
      {"repeat at the 255 edge", Repeat("a", 250) + "\x19x\x10" "END", 32,
       Repeat("a", 250) + "xxxxx"},
      {"control characters", "FILE.ZIP\t     Some\x07 text\x1F", 32, "FILE.ZIP     Some text"},
      {"a tab joins name and description", "FILE.ZIP\tDescription", 32, "FILE.ZIPDescription"},
      {"/T flag", "FILE.ZIP     /TDescription", 32, "FILE.ZIP     Description"},
      {"/b flag", "FILE.ZIP     /bDescription", 32, "FILE.ZIP     Description"},
      {"/TB flags", "FILE.ZIP     /tBDescription", 32, "FILE.ZIP     Description"},
      {"/BT at the end", "FILE.ZIP     /BT", 32, "FILE.ZIP     "},
      {"/T at the end", "FILE.ZIP     /T", 32, "FILE.ZIP     "},
      {"/X is no flag", "FILE.ZIP     /XDescription", 32, "FILE.ZIP     /XDescription"},
      {"/T in column 15", "FILE.ZIP      /TDescription", 32, "FILE.ZIP      /TDescription"},
      {"slash at the end", "FILE.ZIP     /", 32, "FILE.ZIP     /"},
      {"flags after control characters went", "FILE.ZIP\x01     /TNotes", 32,
       "FILE.ZIP     Notes"},
      {"continuation", " >see also", 32, Spaces(32) + "see also"},
      {"continuation, indent 2", " >see also", 2, "  see also"},
      {"no continuation", "  >see also", 32, "  >see also"},
      {"continuation at the 255 edge", " >" + Repeat("z", 240), 32,
       Spaces(32) + Repeat("z", 223)},
      {"empty", "", 32, ""},
  };
  // The result never passes 255 characters. With 250 letters and a repeat of 16, five copies fit
  // and the text behind them is lost. A continuation mark " >" becomes 32 blanks, which leaves
  // room for 223 of the 240 characters.
  for (const Case& c : cases) EXPECT_EQ(CleanListLine(c.line, c.indent), c.expected) << c.what;
}

// Columns 2 to 77 are taken as they are. Anything outside falls back to 32 and is not moved to the
// nearest limit.
TEST(ListIndentColumn, OutsideTheRangeIs32) {
  EXPECT_EQ(ListIndentColumn(2), 2);
  EXPECT_EQ(ListIndentColumn(77), 77);
  EXPECT_EQ(ListIndentColumn(1), 32);
  EXPECT_EQ(ListIndentColumn(78), 32);
  EXPECT_EQ(ListIndentColumn(-5), 32);
}

// The break falls at the last blank that keeps the chunk within the margin, and the blanks around
// it belong to neither part. If there is no blank to break at, the word itself is cut at the
// margin. Counting a margin of 0 as 1 means that each call takes something off the text, so a
// caller's loop comes to an end.
TEST(WrapWord, Cases) {
  struct Case {
    std::string text;
    size_t margin;
    std::string chunk;
    std::string rest;
  } cases[] = {
      {"short", 10, "short", ""},
      {"exactly10!", 10, "exactly10!", ""},
      {"one two three", 7, "one two", "three"},    // column 7 ends a word
      {"one two three", 8, "one two", "three"},    // column 8 is a blank
      {"one two three", 6, "one", "two three"},    // column 6 is inside a word
      {"onetwothree four", 5, "onetw", "othree four"},  // no blank before: cut
      {"one    two", 5, "one", "two"},              // the blanks go
      {"  lead word", 4, "", "lead word"},          // only blanks before the word
      {"word", 0, "w", "ord"},                      // a margin of 0 counts as 1
  };
  for (const Case& c : cases) {
    WrapPoint wrapped = WrapWord(c.text, c.margin);
    EXPECT_EQ(std::string(wrapped.chunk), c.chunk) << c.text << " / " << c.margin;
    EXPECT_EQ(std::string(wrapped.rest), c.rest) << c.text << " / " << c.margin;
  }
}

// A description wrapped as a list writes it, one string per line.
std::vector<std::string> Wrapped(std::string_view description, int indent) {
  std::string laid;
  AppendWrappedDescription(laid, description, indent);
  // CrLfLines would hide a missing line end on the last line, so it is checked here first.
  EXPECT_TRUE(laid.ends_with("\r\n"));
  return CrLfLines(laid);
}

// The first line holds up to 48 characters. The following lines start in the indent column and
// hold 80 - indent characters, so they end in column 79 at the latest. With an indent of 60 that
// is 20 characters, which "goes on and on for a" fills exactly.
TEST(AppendWrappedDescription, Cases) {
  const std::string x40 = Repeat("x", 40);
  // An indent of 32 means that the text starts in column 32, so 31 blanks stand before it.
  const std::string indent31 = Spaces(31);
  struct Case {
    const char* what;
    std::string description;
    int indent;
    std::vector<std::string> expected;
  } cases[] = {
      {"empty", "", 32, {""}},
      {"48 characters", Repeat("d", 48), 32, {Repeat("d", 48)}},
      {"49: the last word moves down", x40 + " " + Repeat("y", 8), 32,
       {x40, indent31 + Repeat("y", 8)}},
      {"49 in one word: cut at 48", Repeat("w", 49), 32, {Repeat("w", 48), indent31 + "w"}},
      {"a word longer than 48, then more", Repeat("a", 60) + " end", 32,
       {Repeat("a", 48), indent31 + Repeat("a", 12) + " end"}},
      {"blank in column 48", Repeat("x", 47) + " yy", 32, {Repeat("x", 47), indent31 + "yy"}},
      {"blank in column 49", Repeat("x", 48) + " yy", 32, {Repeat("x", 48), indent31 + "yy"}},
      {"blanks around the break go", Repeat("x", 47) + "  " + Repeat("b", 40) + "   c", 32,
       {Repeat("x", 47), indent31 + Repeat("b", 40) + "   c"}},
      {"indent outside 2..77 is 32", Repeat("x", 48) + " yy", 90, {Repeat("x", 48), indent31 + "yy"}},
      {"continuations of 80 - indent",
       "first line of the text goes here, and then it goes on and on for a long while "
       "in the continuation lines",
       60,
       {"first line of the text goes here, and then it", Spaces(59) + "goes on and on for a",
        Spaces(59) + "long while in the", Spaces(59) + "continuation lines"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrapped(c.description, c.indent), c.expected) << c.what;
}

TEST(ListText, AnyLineIsCleanedAndWrappedWithinBounds) {
  const uint32_t seed = kalmo::testing::TestSeed(2499);
  // Prints the seed with a failed check, so that the same lines can be produced again.
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  // Weighted towards the bytes the cleaning reacts to: 22 and 1 start a colour code, 25 a repeat,
  // 9 is a tab. Purely random bytes would seldom form a whole code.
  const char alphabet[] = {'a', ' ', ' ', '/', 'T', '>', 22, 1, 25, 9, '\xFF'};
  for (int round = 0; round < 3000; ++round) {
    // Up to 299 characters, so some lines start out beyond the limit of 255.
    std::string line(random() % 300, 'x');
    for (char& c : line) c = random() % 3 ? alphabet[random() % sizeof alphabet] : char(random());
    // Runs from 0 to 79 and so also gives the columns 0, 1, 78 and 79, which fall back to 32.
    int indent = static_cast<int>(random() % 80);
    // CleanListLine is handed the checked column, while the wrapping below gets the raw value and
    // checks it itself.
    std::string clean = CleanListLine(line, ListIndentColumn(indent));
    ASSERT_LE(clean.size(), 255u);
    // Without the cast, bytes from 0x80 up would compare as negative numbers where char is signed.
    for (char c : clean) ASSERT_GE(static_cast<uint8_t>(c), 32) << "round " << round;
    std::vector<std::string> wrapped = Wrapped(platform::Trim(clean), indent);
    size_t column = static_cast<size_t>(ListIndentColumn(indent));
    ASSERT_LE(wrapped[0].size(), 48u);
    for (size_t i = 1; i < wrapped.size(); ++i) {
      ASSERT_LE(wrapped[i].size(), 79u);
      // A continuation line has to hold at least one character after its indent, so wrapping must
      // not produce lines of blanks only.
      ASSERT_GT(wrapped[i].size(), column - 1);
      ASSERT_EQ(wrapped[i].substr(0, column - 1), Spaces(column - 1));
    }
  }
}

TEST(ListText, CentreText) {
  // Five blanks are left over; two go to the left and the odd one to the right. Text that is as
  // wide as the field or wider comes back uncut.
  EXPECT_EQ(CentreText("ab", 7), "  ab   ");
  EXPECT_EQ(CentreText("abc", 7), "  abc  ");
  EXPECT_EQ(CentreText("", 5), "     ");
  EXPECT_EQ(CentreText("abc", 3), "abc");
  EXPECT_EQ(CentreText("abcdef", 3), "abcdef");
}

// The numbers are right-aligned in fixed fields, so the totals of different lists line up, and
// zero is written as a digit. In the credit box the 31 characters of text and 22 blanks on each
// side make the 75 columns between the borders.
TEST(ListText, TotalsLineAndCreditBox) {
  EXPECT_EQ(TotalsLine(1234, 56),
            "          Total Number of Files :     1,234  Total Size :      56 MByte");
  EXPECT_EQ(TotalsLine(0, 0),
            "          Total Number of Files :         0  Total Size :       0 MByte");
  std::vector<std::string> box = {
      Cp437("╓" + Repeat("─", 75) + "╖"),
      Cp437("║" + Spaces(22) + "This list created by Kalmo 1.96" + Spaces(22) + "║"),
      Cp437("╙" + Repeat("─", 75) + "╜"),
  };
  EXPECT_EQ(CreditBoxLines(), box);
  for (const std::string& line : CreditBoxLines()) EXPECT_EQ(line.size(), 77u);
}

TEST(CopyHeaderFile, CopiesWithDateAndDays) {
  TempDir dir;
  WriteFile(dir / "HEADER.TXT", "Files of ~D\r\nNew: the last ~N days (~D~N~X)\r\nlast line");
  platform::TextWriter list;
  ASSERT_EQ(list.Create(dir / "ALLFILES.TXT"), platform::kDosOk);
  // Written first to show that the header is added at the current position and does not replace
  // what the list already holds.
  list.WriteLine("before");
  EXPECT_TRUE(CopyHeaderFile(dir / "HEADER.TXT", list, "19-12-95", 30));
  // An empty name means that no header is wanted, which counts as success and writes nothing.
  EXPECT_TRUE(CopyHeaderFile("", list, "19-12-95", 30));
  list.Close();
  // ~D and ~N are replaced wherever they stand, also side by side, while an unknown code such as
  // ~X stays in the text. The last line gets the CR LF it lacked in the header file.
  EXPECT_EQ(ReadFile(dir / "ALLFILES.TXT"),
            "before\r\nFiles of 19-12-95\r\nNew: the last 30 days (19-12-9530~X)\r\nlast line\r\n");
}

TEST(CopyHeaderFile, UnusableHeaders) {
  TempDir dir;
  WriteFile(dir / "HEADER.TXT", "header\r\n");
  platform::TextWriter closed;
  EXPECT_TRUE(CopyHeaderFile(dir / "HEADER.TXT", closed, "19-12-95", 30));  // nothing to copy into

  platform::TextWriter list;
  ASSERT_EQ(list.Create(dir / "ALLFILES.TXT"), platform::kDosOk);
  // A header with the name of the list itself is refused, since the list would otherwise be copied
  // into itself.
  EXPECT_FALSE(CopyHeaderFile(dir / "ALLFILES.TXT", list, "19-12-95", 30));  // its own name
  EXPECT_FALSE(CopyHeaderFile(dir / "GONE.TXT", list, "19-12-95", 30));
  list.Close();
  // Neither refused header left a partial copy in the list.
  EXPECT_EQ(ReadFile(dir / "ALLFILES.TXT"), "");
}

}  // namespace
}  // namespace kalmo
