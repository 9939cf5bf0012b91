// The area header control file and the expansion of area headers.
#include "listformat/area_header.h"

#include <gtest/gtest.h>

#include "tests/listformat/list_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::CapturedLog;
using testing::Cp437;
using testing::ReadFile;
using testing::Repeat;
using testing::TempDir;
using testing::WriteFile;

std::string Spaces(size_t n) { return std::string(n, ' '); }

// The sample area that the header tests start from and then alter. Number and level are texts
// already padded to nine characters, the number to the left and the level to the right, so the
// tests also show how much of that padding a header line keeps.
AreaHeaderData Utilities() {
  AreaHeaderData area;
  area.name = "Utilities";
  area.numberText = "1234     ";
  area.levelText = "      100";
  area.fileCount = 1234;
  area.kilobytes = 56789;
  area.downloads = 42;
  area.freqMessage = "( Filerequest Possible )";
  area.passwordMessage = "(You need a password to freq these)";
  return area;
}

const std::string kShadesUp = "░░░░░▒▒▒▒▒▓▓▓▓▓█████";
const std::string kShadesDown = "█████▓▓▓▓▓▒▒▒▒▒░░░░░";

// With narrow numbers only the first three characters of numberText appear, so "1234     " becomes
// "#123". The message line is centred in 79 columns: the text has 24 characters, which leaves 55
// blanks, 27 to the left and the odd one among the 28 to the right. An empty line closes the
// block.
TEST(AreaHeader, StandardHeaderExpanded) {
  std::vector<std::string> expected = {
      Cp437("╒══════╤" + Repeat("═", 69) + "═╕"),
      Cp437("│ #123 │ Utilities" + Spaces(31) + "    Access Level :       100 │"),
      Cp437("├──────┴───────────────┬" + Repeat("─", 31) + "┬" + Repeat("─", 22) + "┤"),
      Cp437("│ " + kShadesUp + " │  56,789 KBytes in 1,234 Files │ " + kShadesDown + " │"),
      Cp437("╘" + Repeat("═", 22) + "╧" + Repeat("═", 31) + "╧" + Repeat("═", 22) + "╛"),
      Spaces(27) + "( Filerequest Possible )" + Spaces(28),
      "",
  };
  EXPECT_EQ(AreaHeaderLines(StandardAreaHeader(false), Utilities()), expected);
}

// Wide numbers show the nine characters of numberText in full, and the box corner above and below
// moves right to match. With passwordFlag set the message line holds passwordMessage, although
// freqMessage is filled in as well. Its 35 characters leave 22 blanks on each side.
TEST(AreaHeader, WideStandardHeaderExpanded) {
  AreaHeaderData area = Utilities();
  area.wideNumbers = true;
  area.levelText = "SYSOP    ";
  area.passwordFlag = true;
  std::vector<std::string> expected = {
      Cp437("╒════════════╤" + Repeat("═", 63) + "═╕"),
      Cp437("│ #1234      │ Utilities" + Spaces(31) + " Access Level:SYSOP    │"),
      Cp437("├────────────┴─────────┬" + Repeat("─", 31) + "┬" + Repeat("─", 22) + "┤"),
      Cp437("│ " + kShadesUp + " │  56,789 KBytes in 1,234 Files │ " + kShadesDown + " │"),
      Cp437("╘" + Repeat("═", 22) + "╧" + Repeat("═", 31) + "╧" + Repeat("═", 22) + "╛"),
      Spaces(22) + "(You need a password to freq these)" + Spaces(22),
      "",
  };
  EXPECT_EQ(AreaHeaderLines(StandardAreaHeader(true), area), expected);
}

TEST(AreaHeader, StandardLinesKeepTheirShapeForAnyArea) {
  AreaHeaderData small = Utilities();
  small.name = "A";
  small.numberText = "  7      ";
  small.fileCount = 0;
  small.kilobytes = 0;
  AreaHeaderData big = Utilities();
  // Longer than the 40 columns of the name field, so the name has to be cut for the right border
  // to stay in place.
  big.name = Repeat("N", 60);
  big.fileCount = 9999;  // the widest counts that fit their fields
  big.kilobytes = 999999;
  for (bool wide : {false, true}) {
    for (const AreaHeaderData& base : {small, big}) {
      AreaHeaderData area = base;
      area.wideNumbers = wide;
      std::vector<std::string> lines = AreaHeaderLines(StandardAreaHeader(wide), area);
      ASSERT_EQ(lines.size(), 7u);
      // Only the first six lines have a fixed width. The seventh is the empty line that ends the
      // block.
      for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].size(), 79u) << "line " << i + 1;
      // The three lower lines of the box have their inner column lines at offsets 23 and 55 for
      // narrow and wide numbers alike. Cp437 gives one byte per box character, so a byte offset is
      // also a screen column.
      for (size_t i = 2; i < 5; ++i) {
        EXPECT_NE(Cp437("┬┼┴│╧").find(lines[i][23]), std::string::npos) << "line " << i + 1;
        EXPECT_NE(Cp437("┬┼┴│╧").find(lines[i][55]), std::string::npos) << "line " << i + 1;
      }
    }
  }
  // The three characters kept are "  7", blanks included, which holds the box in place for small
  // area numbers.
  EXPECT_EQ(AreaHeaderLines(StandardAreaHeader(false), small)[1].substr(0, 10),
            Cp437("│ #  7 │ A"));
}

// ~A fills 40 columns from the left and ~B fills 40 from the right. ~F, ~S and ~D are
// right-aligned in 5, 7 and 4 columns, so 42 downloads give "  42".
TEST(AreaHeader, MetaStrings) {
  AreaHeaderData area = Utilities();
  struct Case {
    std::string line;
    std::string expected;
  } cases[] = {
      {"Area ~A|", "Area Utilities" + Spaces(31) + "|"},
      {"~B|", Spaces(31) + "Utilities|"},
      {"#~#|~L|~F|~S|~D", "#123|      100|1,234| 56,789|  42"},
      {"~A~A~A~A~A~A~A", (area.name + Spaces(31)) + Repeat(area.name + Spaces(31), 6)},
      {"no meta strings", "no meta strings"},
  };
  // The index has to follow the order of the table above. Seven names of 40 columns make 280
  // characters, and the cut at 255 leaves six whole names and 15 characters of the seventh.
  cases[3].expected.resize(255);  // an expanded line is at most 255 characters
  for (const Case& c : cases) EXPECT_EQ(ExpandHeaderLine(c.line, area), c.expected) << c.line;

  // A value too long for its field is treated differently by each code: ~A cuts the 45 characters
  // to 40, while ~B and ~D let the value run past their width.
  area.name = Repeat("L", 45);
  area.downloads = 123456;
  area.wideNumbers = true;
  EXPECT_EQ(ExpandHeaderLine("~A|~B|~#|~D", area),
            Repeat("L", 40) + "|" + Repeat("L", 45) + "|1234     |123456");
}

// The template a control file gives, and whether the standard header was logged.
struct ReadCase {
  const char* what;
  std::string content;
  std::vector<std::string> lines;  // empty with standard = true: the standard header
  // Tells an empty section, which is a valid template of no lines, from a file that gives no
  // template at all. Both have empty lines here, but only the second leads to the standard header.
  bool standard = false;
};

TEST(ReadAreaHeaders, ControlFiles) {
  std::vector<std::string> twelve;
  std::string twelveFile = "HEADSTART\r\n";
  for (int i = 1; i <= 12; ++i) {
    twelve.push_back("line " + std::to_string(i));
    twelveFile += twelve.back() + "\r\n";
  }
  twelveFile += "HEADEND\r\n";
  twelve.resize(10);
  // A keyword may follow blanks but not a tab, and it has to stand as a word of its own: " HeadEnd
  // here" ends the section, "\tHeadEnd" is kept as a line and "HEADSTART:" starts nothing. A
  // section without HEADEND runs to the end of the file. Lines are cut at 80 characters.
  std::vector<ReadCase> cases = {
      {"one line", "HEADSTART\r\nArea ~A\r\nHEADEND\r\n", {"Area ~A"}},
      {"keywords in any case, with leading blanks",
       "ignored\r\n  headstart\r\n  kept as it is  \r\n\tHeadEnd\r\n HeadEnd here\r\nafter\r\n",
       {"  kept as it is  ", "\tHeadEnd"}},
      {"twelve lines", twelveFile, twelve},
      {"no HEADEND", "HEADSTART\r\nfirst\r\n\r\nlast", {"first", "", "last"}},
      {"an empty section", "HEADSTART\r\nHEADEND\r\n", {}},
      {"a second HEADSTART is a line", "HEADSTART\r\nHEADSTART\r\nHEADEND", {"HEADSTART"}},
      {"long lines are cut", "HEADSTART\r\n" + Repeat("0123456789", 10) + "\r\n",
       {Repeat("0123456789", 8)}},
      {"HEADSTART: is no keyword", "HEADSTART:\r\nx\r\nHEADEND\r\n", {}, true},
      {"HEADEND before HEADSTART", "HEADEND\r\nHEADSTART\r\nx\r\nHEADEND\r\n", {}, true},
      {"no HEADSTART", "just text\r\n", {}, true},
      {"an empty file", "", {}, true},
  };
  for (const ReadCase& c : cases) {
    TempDir dir;
    WriteFile(dir / "HEADER.CTL", c.content);
    CapturedLog captured;
    AreaHeaderTemplate header = ReadAreaHeaders(dir / "HEADER.CTL", false, captured.log());
    EXPECT_EQ(header.lines, c.standard ? StandardAreaHeader(false).lines : c.lines) << c.what;
    std::vector<std::string> logged;
    // The log stays empty when the file supplied the template, even a template of no lines.
    if (c.standard) logged = {"Using Kalmo standard header."};
    EXPECT_EQ(captured.Entries(), logged) << c.what;
  }
}

TEST(ReadAreaHeaders, NoUsableFileGivesTheStandardHeader) {
  TempDir dir;
  // An empty name, a name of blanks and a file that does not exist are handled alike, each with
  // the same log entry.
  for (std::string name : {std::string(), std::string("   "), dir / "GONE.CTL"}) {
    CapturedLog captured;
    EXPECT_EQ(ReadAreaHeaders(name, true, captured.log()).lines, StandardAreaHeader(true).lines)
        << name;
    EXPECT_EQ(captured.Entries(), std::vector<std::string>{"Using Kalmo standard header."});
  }
}

TEST(WriteAreaHeader, WritesTheBlockIntoTheList) {
  TempDir dir;
  AreaHeaderTemplate header;
  header.lines = {"Area ~A", "~F files"};
  AreaHeaderData area = Utilities();
  // An empty message still takes its line, written as 79 blanks, so the height of the block does
  // not depend on the message.
  area.freqMessage = "";
  platform::TextWriter list;
  ASSERT_EQ(list.Create(dir / "ALLFILES.TXT"), platform::kDosOk);
  EXPECT_EQ(WriteAreaHeader(list, header, area), platform::kDosOk);
  header.lines.clear();
  area.freqMessage = "freq";
  WriteAreaHeader(list, header, area);  // a template of no lines: the message line only
  list.Close();
  EXPECT_EQ(ReadFile(dir / "ALLFILES.TXT"),
            "Area Utilities" + Spaces(31) + "\r\n1,234 files\r\n" + Spaces(79) + "\r\n\r\n" +
                Spaces(37) + "freq" + Spaces(38) + "\r\n\r\n");
}

}  // namespace
}  // namespace kalmo
