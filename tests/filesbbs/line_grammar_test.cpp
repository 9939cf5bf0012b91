// The file-name rule of files.bbs lines and the standard layout of file lines.
#include "filesbbs/line_grammar.h"

#include <gtest/gtest.h>


namespace kalmo {
namespace {

struct GrammarCase {
  std::string line;
  std::string name;      // LineFileName
  std::string standard;  // StandardFileLine
};

TEST(LineGrammarTest, FileNamesAndStandardLayout) {
  const GrammarCase cases[] = {
      {"readme.txt   Read this first", "readme.txt", "README.TXT   Read this first"},
      {"FILE.ZIP", "FILE.ZIP", "FILE.ZIP     "},
      {"FILE.ZIP    ", "FILE.ZIP", "FILE.ZIP     "},
      {"a.zip desc  with  gaps", "a.zip", "A.ZIP        desc  with  gaps"},
      {"ABCDEFGH.ZIP Twelve", "ABCDEFGH.ZIP", "ABCDEFGH.ZIP Twelve"},
      {"ABCDEFGHIJKLM xx", "", "ABCDEFGHIJKLM xx"},  // 13 characters: text
      {"ABCDEFGHIJKLM", "", "ABCDEFGHIJKLM"},
      {"  continued text", "", "  continued text"},
      {"+ more", "", "+ more"},
      {"-FILE.ZIP x", "", "-FILE.ZIP x"},
      {".FILE.ZIP x", "", ".FILE.ZIP x"},
      {"@FILE.ZIP x", "", "@FILE.ZIP x"},
      {"+FILE.ZIP x", "", "+FILE.ZIP x"},
      {"\x16\x01\x0E" "FILE.ZIP x", "", "\x16\x01\x0E" "FILE.ZIP x"},
      {"", "", ""},
      {"H!UNPACK.doc Unpacker", "H!UNPACK.doc", "H!UNPACK.DOC Unpacker"},
      // Code page 437 lower-case letters have capitals too; the description keeps its case and
      // its control characters (colour codes are not blanks).
      {"\x84\x82t\x86.zip   \x16\x01\x0F" "desc", "\x84\x82t\x86.zip", "\x8E\x90T\x8F.ZIP     \x16\x01\x0F" "desc"},
      // A name cannot hold a blank, but a control character is part of it.
      {"A\tB.ZIP x", "A\tB.ZIP", "A\tB.ZIP      x"},
  };
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE("line: '" + c.line + "'");
    EXPECT_EQ(LineFileName(c.line), c.name);
    EXPECT_EQ(IsFileLine(c.line), !c.name.empty());
    EXPECT_EQ(StandardFileLine(c.line), c.standard);
    // A line in the standard layout is known as one, and is the only kind a load keeps as read.
    EXPECT_EQ(IsStandardFileLine(c.line), !c.name.empty() && c.standard == c.line);
    EXPECT_EQ(IsStandardFileLine(c.standard), !c.name.empty());
  }
  for (const char* line : {"FILE.ZIP      two blanks", "FILE.ZIP    short of 13", "FILE.ZIP    ", "file.zip     x"})
    EXPECT_FALSE(IsStandardFileLine(line)) << line;
}

TEST(LineGrammarTest, TextAfterFileName) {
  EXPECT_EQ(TextAfterFileName("FILE.ZIP      [12] text  "), "[12] text  ");
  EXPECT_EQ(TextAfterFileName("FILE.ZIP"), "");
  EXPECT_EQ(TextAfterFileName("  continued"), "");
}

}  // namespace
}  // namespace kalmo
