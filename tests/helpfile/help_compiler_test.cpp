// The help compiler from small sources: what each directive and the word wrap make of the
// text, every error with what it does to the output file, the warnings, and the lines the
// compiler writes.
#include "helpfile/help_compiler.h"

#include <gtest/gtest.h>

#include "helpfile/help_tables.h"
#include "platform/fault_injection.h"
#include "tests/helpfile/help_test_support.h"

namespace kalmo::testing {
namespace {

// Joins the lines with a line end after each, so that a test can search for a passage that spans
// several lines, or for a message that must end where its line ends.
std::string Contains(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(HelpCompiler, DirectivesAndWrapGiveTheseCodes) {
  struct Case {
    const char* what;
    std::string source;
    // In the expected text | is a line end, ^L a page end, {4:12} a code 4 with its two-byte
    // number, and <5> or <1> such a code itself.
    std::string topic1;
  };
  // Wrap mode puts a blank after each source line, hence the blank at the end of "One two ";
  // NOWRAP ends each line with a line end instead. An empty line after text gives two line ends,
  // one closing the open line and one for the empty line. WIDTH 14 wraps at 10 columns: "aaaa bbbb
  // " fills them, so cccc moves down. In the cross-reference case "123456 " and abc make exactly
  // 10, which holds only because the codes and the number 7 count for nothing.
  const Case cases[] = {
      {"wrap joins source lines into a paragraph", Source({"!TOPIC 1", "One", "two"}), "One two "},
      {"an empty line ends the paragraph", Source({"!TOPIC 1", "One", "", "Two"}), "One ||Two "},
      {"an empty line at column 0 is one line end", Source({"!TOPIC 1", "", "Two"}), "|Two "},
      {"a line starting with a blank starts a new line", Source({"!TOPIC 1", "One", "  Two"}),
       "One |  Two "},
      {"LINE breaks the line", Source({"!TOPIC 1", "One", "!LINE", "Two"}), "One |Two "},
      {"PAGE breaks the page", Source({"!TOPIC 1", "One", "!PAGE", "Two"}), "One ^LTwo "},
      {"NOWRAP takes lines as they are", Source({"!TOPIC 1", "!NOWRAP", "One  ", "Two"}),
       "One  |Two|"},
      {"WRAP turns it back on", Source({"!TOPIC 1", "!NOWRAP", "One", "!WRAP", "Two", "Three"}),
       "One|Two Three "},
      {"words wrap at width - 4", Source({"!WIDTH 14", "!TOPIC 1", "aaaa bbbb cccc"}),
       "aaaa bbbb |cccc "},
      {"blanks at the wrap width are dropped", Source({"!WIDTH 14", "!TOPIC 1", "aaaaaaaaaa   b"}),
       "aaaaaaaaaa|b "},
      {"a word longer than the width stays whole on its own line",
       Source({"!WIDTH 14", "!TOPIC 1", "abcdefghijklmno", "x"}), "abcdefghijklmno|x "},
      {"a cross-reference: its number as two bytes, its text between two 5s",
       Source({"!TOPIC 1", "See \x04" "12\x05" "this\x05."}), "See {4:12}<5>this<5>. "},
      {"a cross-reference number above 255", Source({"!TOPIC 1", "\x04" "300\x05x\x05"}),
       "{4:300}<5>x<5> "},
      {"cross-reference numbers and codes 1-5 take no columns",
       Source({"!WIDTH 14", "!TOPIC 1", "123456 \x04" "7\x05" "abc\x05 \x01" "d\x01"}),
       "123456 {4:7}<5>abc<5>|<1>d<1> "},
      {"text before the first TOPIC belongs to it", Source({"Intro", "!TOPIC 1", "Body"}),
       "Intro Body "},
      {"comments are skipped", Source({"!TOPIC 1", "; a comment", "Body"}), "Body "},
      {"directive words: any case, five letters, up to a blank or ';'",
       Source({"!topics 1", "!line;", "!NoWrapping", "x"}), "|x|"},
      {"a topic without text is its end code alone", Source({"!TOPIC 1"}), ""},
      {"a character 0 in the text is a blank, not the end of the topic",
       Source({"!TOPIC 1", std::string("a\0b", 3)}), "a b "},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // An older file is in place first, so a successful run has to replace it, the opposite of what
    // the error cases below expect.
    WriteFile(dir / "OUT.HLP", "an older help file");
    const CompileRun run = CompileText(dir, c.source);
    ASSERT_EQ(run.result, HelpCompileResult::Compiled) << c.what << "\n" << Contains(run.lines);
    EXPECT_EQ(TopicText(run.bytes, 1), c.topic1) << c.what;
  }
}

TEST(HelpCompiler, IncludeReadsAFileInPlaceOfTheLine) {
  TempDir dir;
  WriteFile(dir / "PART.TXT", Source({"from the part", "!TOPIC 2 Second"}));
  const CompileRun run =
      CompileText(dir, Source({"!TOPIC 1", "before", "!INCLUDE PART.TXT", "after"}));
  ASSERT_EQ(run.result, HelpCompileResult::Compiled) << Contains(run.lines);
  // A TOPIC inside the included file stays in force after it ends, so "after" goes to topic 2 and
  // topic 1 keeps only the text read before that directive.
  EXPECT_EQ(TopicText(run.bytes, 1), "before from the part ");
  EXPECT_EQ(TopicText(run.bytes, 2), "after ");
  // Directive lines count too: four lines of the main source and two of the part.
  EXPECT_NE(Contains(run.lines).find("Summary ..........     6 total lines in help file"),
            std::string::npos)
      << Contains(run.lines);
}

TEST(HelpCompiler, ErrorsNameTheirPlaceAndKeepTheOlderOutput) {
  struct Case {
    std::string source;
    std::string error;
    int line;  // 0: no "File:" lines
    HelpCompileResult result;
  };
  const auto source = HelpCompileResult::SourceError;
  const auto other = HelpCompileResult::OtherError;
  const Case cases[] = {
      {Source({"!TOPIC"}), "Topic number expected", 1, source},
      {Source({"!TOPIC abc"}), "Invalid Topic number specified", 1, source},
      {Source({"!TOPIC 0"}), "Invalid Topic number specified", 1, source},
      {Source({"!TOPIC 70000"}), "Invalid Topic number specified", 1, source},
      {Source({"!TOPIC 3", "x", "!TOPIC 3"}), "Duplicate help topic number", 3, source},
      {Source({"!TOPIC 1", "!WIDTH 60"}), "WIDTH statement must precede first help topic", 2, source},
      {Source({"!WIDTH", "!TOPIC 1"}), "Width expected", 1, source},
      {Source({"!WIDTH 0x", "!TOPIC 1"}), "Invalid Width specified", 1, source},
      {Source({"!INDEX 3", "!TOPIC 1"}), "INDEX statement must follow TOPIC statement", 1, source},
      {Source({"!NOINDEX", "!TOPIC 1"}), "NOINDEX statement must follow TOPIC statement", 1, source},
      {Source({"!TOPIC 1", "!INDEX"}), "Index number expected", 2, source},
      {Source({"!TOPIC 1", "!INDEX $1G"}), "Invalid Index number specified", 2, source},
      {Source({"!TOPIC 1", "!LINES"}), "Unrecognized directive", 2, source},
      {Source({"!TOPIC 1", "!"}), "Unrecognized directive", 2, source},
      {Source({"!TOPIC 1", "see \x04x\x05y\x05"}), "Invalid cross-reference topic number", 2, source},
      {Source({"!TOPIC 1", "!INCLUDE NONE.TXT"}), "NONE.TXT not found", 0, other},
      {Source({"just text"}), "No help topics specified", 0, other},
      {Source({"!TOPIC 10923"}), "File index array exceeds 64K", 0, other},
      {Source({"!TOPIC 1000 " + std::string(80, 'n')}), "Topic name array exceeds 64K", 0, other},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir / "OUT.HLP", "an older help file");
    const CompileRun run = CompileText(dir, c.source);
    const std::string shown = Contains(run.lines);
    EXPECT_EQ(run.result, c.result) << c.error << "\n" << shown;
    // The line end after the message makes sure it is the whole message and not just the start of
    // a longer one.
    EXPECT_NE(shown.find("ERROR: " + c.error + "\n"), std::string::npos) << shown;
    const std::string place = "File: Help.$$$\nLine number: " + std::to_string(c.line) + "\n";
    // One comparison serves both kinds of case: the place must be found when the case gives a
    // line, and must not be found when it gives 0.
    EXPECT_EQ(shown.find(place) != std::string::npos, c.line != 0) << shown;
    // No error leaves an unfinished file, nor takes away the older one.
    EXPECT_EQ(run.bytes, "an older help file") << c.error;
  }
}

TEST(HelpCompiler, AnErrorInAnIncludedFileNamesThatFileAndItsLine) {
  TempDir dir;
  WriteFile(dir / "PART.TXT", Source({"fine", "!BOGUS"}));
  const CompileRun run = CompileText(dir, Source({"!TOPIC 1", "!INCLUDE PART.TXT"}));
  EXPECT_EQ(run.result, HelpCompileResult::SourceError);
  EXPECT_NE(Contains(run.lines).find("ERROR: Unrecognized directive\nFile: PART.TXT\n"
                                     "Line number: 2\n!BOGUS\n"),
            std::string::npos)
      << Contains(run.lines);

  // One level of INCLUDE is allowed and a second is not. DEEPER.TXT does exist, so the error can
  // only come from the depth and not from a file that was not found.
  WriteFile(dir / "PART.TXT", Source({"!INCLUDE DEEPER.TXT"}));
  WriteFile(dir / "DEEPER.TXT", Source({"x"}));
  EXPECT_NE(Contains(CompileText(dir, Source({"!TOPIC 1", "!INCLUDE PART.TXT"})).lines)
                .find("ERROR: Too many nested files"),
            std::string::npos);
}

TEST(HelpCompiler, FilesThatCannotBeMadeOrReadOrWritten) {
  TempDir dir;
  WriteFile(dir / "HELP.SRC", Source({"!TOPIC 1", "text"}));
  CompilerTranscript transcript;
  // The folder NO does not exist, so the output cannot be created. Messages use the display names
  // passed beside the paths, here Out.Hlp and Help.$$$, and not the paths themselves.
  EXPECT_EQ(CompileHelp({dir / "HELP.SRC", "Help.$$$", dir / "NO/OUT.HLP", "Out.Hlp", ""}, transcript),
            HelpCompileResult::OtherError);
  EXPECT_EQ(transcript.Lines().back(), "ERROR: Cannot create Out.Hlp");

  CompilerTranscript missing;
  EXPECT_EQ(CompileHelp({dir / "NONE.SRC", "Help.$$$", dir / "OUT.HLP", "Out.Hlp", ""}, missing),
            HelpCompileResult::OtherError);
  EXPECT_EQ(missing.Lines().back(), "ERROR: Help.$$$ not found");

  // The disk fills while the texts are written: no file is made.
  platform::InjectFault({platform::FileOp::Write, "OUT.HLP", 1, 1, 39});
  CompileRun run = CompileText(dir, Source({"!TOPIC 1", "text"}));
  // A fault is set outside the compiler run and is cleared straight after it, so that it cannot
  // reach the next one.
  platform::ClearFaults();
  EXPECT_EQ(run.result, HelpCompileResult::OtherError);
  EXPECT_EQ(run.lines.back(), "ERROR: Error writing to Out.Hlp");
  // The two failed runs above made no OUT.HLP in this folder either, so a file found here would be
  // left over from the interrupted write.
  EXPECT_FALSE(run.outputExists);

  // A read error (here after the first 8 KB) names the main input, with the place; no output
  // is made.
  std::string longer = Source({"!TOPIC 1"});
  while (longer.size() < 10000) longer += "some words of help text\r\n";
  platform::InjectFault({platform::FileOp::Read, "HELP.SRC", 1, -1, 5});
  // The source is at least 10,000 bytes long, more than the 8,192 that are read before the error,
  // so the compiler has to come back for more and meets the fault.
  run = CompileText(dir, longer);
  platform::ClearFaults();
  // A source that breaks off while being read counts as a SourceError with a place, unlike one
  // that cannot be found, which is an OtherError.
  EXPECT_EQ(run.result, HelpCompileResult::SourceError);
  EXPECT_NE(Contains(run.lines).find("ERROR: Error reading from Help.$$$\nFile: Help.$$$\n"),
            std::string::npos)
      << Contains(run.lines);
  EXPECT_FALSE(run.outputExists);
}

TEST(HelpCompiler, StraddlingCrossReferencesWarnOnlyWhereAnOutputLineEndsInsideThem) {
  TempDir dir;
  // Wrap mode joins the source lines: the highlighted text never meets a line end.
  CompileRun run = CompileText(dir, Source({"!TOPIC 1", "\x04" "1\x05" "abc", "def\x05"}));
  EXPECT_EQ(Contains(run.lines).find("WARNING"), std::string::npos) << Contains(run.lines);

  // WIDTH 10 wraps at 6 columns: "abc " takes 4, and defgh would reach 9, so a line end falls
  // inside the highlighted text. That is only a warning, and the file is still compiled.
  run = CompileText(dir, Source({"!WIDTH 10", "!TOPIC 1", "\x04" "1\x05" "abc defgh\x05"}));
  ASSERT_EQ(run.result, HelpCompileResult::Compiled);
  EXPECT_NE(Contains(run.lines).find("WARNING: Cross-reference straddles line break\nFile: Help.$$$\n"
                                     "Line number: 3\n\x04" "1\x05" "abc defgh\x05\n"),
            std::string::npos)
      << Contains(run.lines);

  // Eight warnings bring the pause line (no key is waited for).
  std::string eight = Source({"!TOPIC 1", "!NOWRAP", "\x04" "1\x05" "x"});
  // The reference is never closed and NOWRAP ends an output line at every source line, so the x
  // line and the seven y lines give one warning each, eight in all.
  for (int i = 0; i < 7; ++i) eight += "y\r\n";
  run = CompileText(dir, eight);
  const std::string shown = Contains(run.lines);
  EXPECT_NE(shown.find("y\nPress any key to continue, <Esc> to quit\n"), std::string::npos) << shown;
}

TEST(HelpCompiler, ItsLinesFromStartToEnd) {
  TempDir dir;
  WriteFile(dir / "PART.TXT", Source({"inside"}));
  const CompileRun run = CompileText(dir, Source({"!TOPIC 1 One", "text", "!INCLUDE part.txt"}));
  ASSERT_EQ(run.result, HelpCompileResult::Compiled);
  // Comparing the whole list fixes the order and rules out extra lines. Both passes read the
  // sources again, so each names both files. The summary counts 4 lines, three of the main source
  // and the one of the part, although the part's own line still shows 0. The name written as
  // part.txt finds PART.TXT and is shown in capitals.
  const std::vector<std::string> expected = {
      "Pass 1 ...........",
      "PART.TXT         0",  // the included file's line takes the place of its includer's
      "HELP.$$$         3",
      "Pass 2 ...........",
      "PART.TXT         0",
      "HELP.$$$         3",
      "Summary ..........     4 total lines in help file",
      "Sorting...",
  };
  EXPECT_EQ(run.lines, expected);
}

TEST(HelpCompiler, NumbersAreDecimalOrHexadecimal) {
  // All five spell 26, as 1 * 16 + 10. In the last two only the closing H marks the number as
  // hexadecimal.
  for (const char* number : {"26", "$1A", "0x1a", "1AH", "1ah"}) {
    TempDir dir;
    const CompileRun run = CompileText(dir, Source({std::string("!TOPIC ") + number + " Name"}));
    ASSERT_EQ(run.result, HelpCompileResult::Compiled) << number;
    HelpFile file;
    ASSERT_EQ(file.Load(Bytes(run.bytes)), HelpFileStatus::Ok);
    EXPECT_EQ(file.Header().highestTopic, 26) << number;
    EXPECT_EQ(file.TopicName(26), "Name");
  }
}

TEST(HelpCompiler, OneTopicNumberedFiveLeavesFourEmptyIndexEntries) {
  TempDir dir;
  const CompileRun run = CompileText(dir, Source({"!WIDTH 60", "!TOPIC 5", "x"}));
  ASSERT_EQ(run.result, HelpCompileResult::Compiled);
  const std::string& b = run.bytes;
  EXPECT_EQ(b[4], 5);                 // highest topic
  EXPECT_EQ(b[10], 1);                // name size: no names
  EXPECT_EQ(b[11], 60);               // width
  // The 28 bytes of the header come first, then one name slot for each topic up to the highest,
  // here five of 1 byte, so the index starts at 33. Topic n has its 6 bytes at 33 + 6 * (n - 1).
  const size_t index = 28 + 5 * 1;
  // Topics 1 to 4 were never defined, and their entries are filled with FF; the entry of topic 5
  // follows at byte 57.
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(b.substr(index + 6 * t, 6), std::string(6, '\xFF')) << t;
  }
  EXPECT_EQ(TopicText(b, 5), "x ");
}

}  // namespace
}  // namespace kalmo::testing

namespace kalmo::testing {
namespace {

TEST(HelpTables, TheIndexSortsNamedTopicsByKeyThenName) {
  // Zebra (key 10), no name, apple (no INDEX), Mango (NOINDEX).
  const HelpTopicOrder order =
      SortHelpTopics({"Zebra", "", "apple", "Mango"}, {10, kDefaultIndexKey, kDefaultIndexKey, kNoIndexKey});
  // The result holds topic numbers counted from 1. Key 10 puts Zebra before apple despite the
  // alphabet, because the default key sorts later. Mango and the topic without a name come last,
  // outside the index count of 2; topic 2 has the same default key as apple, so it is the missing
  // name that keeps it out.
  EXPECT_EQ(order.order, (std::vector<uint16_t>{1, 3, 4, 2}));
  EXPECT_EQ(order.indexCount, 2);
  // Equal keys and names equal but for letter case: never exchanged.
  EXPECT_EQ(SortHelpTopics({"beta", "BETA", "Alpha"}, {7, 7, 7}).order,
            (std::vector<uint16_t>{3, 1, 2}));
}

TEST(HelpTables, TheCharacterTableTakesTheMostFrequentLowestFirst) {
  std::array<uint16_t, 256> counts{};
  counts['e'] = 9;
  counts[' '] = 9;
  counts[13] = 4;
  counts['z'] = 1;
  const HelpCharacterTable table = ChooseCharacterTable(counts);
  // The blank and 'e' tie at 9, and the lower code goes first, 32 before 101. Characters that
  // never occur are not taken: the twelve slots left over stay 0 instead of being filled with 1,
  // 2, 3 and so on.
  EXPECT_EQ(table, (HelpCharacterTable{' ', 'e', 13, 'z', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace kalmo::testing
