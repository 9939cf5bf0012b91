// The best-download and area-overview lists, byte for byte in each of the three styles.
#include "listformat/statistics_lists.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/listformat/list_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::CapturedLog;
using testing::Cp437;
using testing::CrLfLines;
using testing::ReadFile;
using testing::Repeat;
using testing::TempDir;

// The run's last step for the statistics: every open list put in place.
void CloseAll(StatisticsLists& lists) {
  // Closing takes three steps in this order: the lists hand over their open writers, the writers
  // are closed as one group, and Closed() then tells the lists that it is done. Only after this do
  // the tests expect the lists to report that nothing is open.
  std::vector<platform::TextWriter*> files;
  lists.FilesToClose(&files);
  platform::TextWriter::CloseTogether(files);
  lists.Closed();
}

std::string Spaces(size_t n) { return std::string(n, ' '); }

// The colour codes of each style, written out: {Y} yellow 14, {M} light magenta 13, {W} white
// 15, {C} cyan 3, {G} light grey 7, {CLS} clear screen.
const std::map<std::string, std::string>& CodesOf(ColourStyle style) {
  // In ASCII the colour tokens vanish but the clear-screen token still gives a form feed, so the
  // first line is not empty in any style.
  static const std::map<std::string, std::string> ascii = {
      {"{Y}", ""}, {"{M}", ""}, {"{W}", ""}, {"{C}", ""}, {"{G}", ""}, {"{CLS}", "\f"}};
  static const std::map<std::string, std::string> ansi = {
      {"{Y}", "\x1B[0;1;33;40m"}, {"{M}", "\x1B[0;1;35;40m"}, {"{W}", "\x1B[0;1;37;40m"},
      {"{C}", "\x1B[0;0;36;40m"}, {"{G}", "\x1B[0;0;37;40m"},
      {"{CLS}", "\x1B[0m\x1B[2J\x1B[1H\x1B[J"}};
  static const std::map<std::string, std::string> avatar = {
      {"{Y}", "\x16\x01\x0E"}, {"{M}", "\x16\x01\x0D"}, {"{W}", "\x16\x01\x0F"},
      {"{C}", "\x16\x01\x03"}, {"{G}", "\x16\x01\x07"}, {"{CLS}", "\x16\x01\x07\x0C"}};
  return style == ColourStyle::Ansi ? ansi : style == ColourStyle::Avatar ? avatar : ascii;
}

// The expected file of a style: each line with its colour tokens replaced, CR LF after each.
std::string InStyle(const std::vector<std::string>& lines, ColourStyle style) {
  std::string file;
  // Taken by value, because the tokens are replaced in the copy while the same expected lines
  // serve for the other styles.
  for (std::string line : lines) {
    for (const auto& [token, code] : CodesOf(style)) {
      // Searches again after each replacement until the token is gone. This ends because no code
      // contains a token.
      for (size_t at; (at = line.find(token)) != std::string::npos;) line.replace(at, token.size(), code);
    }
    // The conversion can follow the replacement because the bytes of the colour codes lie below
    // 0x80 and pass through Cp437 unchanged.
    file += Cp437(line) + "\r\n";
  }
  return file;
}

struct StyleFile {
  ColourStyle style;
  const char* name;
};
constexpr StyleFile kBestFiles[] = {
    {ColourStyle::Ascii, "BEST.ASC"}, {ColourStyle::Ansi, "BEST.ANS"}, {ColourStyle::Avatar, "BEST.AVT"}};
constexpr StyleFile kOverviewFiles[] = {
    {ColourStyle::Ascii, "AREAS.ASC"}, {ColourStyle::Ansi, "AREAS.ANS"}, {ColourStyle::Avatar, "AREAS.AVT"}};

// Three lists are open at once and share one ranking, so each area is merged once and every style
// shows the same rows. The number in the brackets of a line does not count for the ranking:
// ZETA.ZIP shows 99 but has a count of 0 and is left out.
TEST(BestDownloadList, ExactBytesInEachStyle) {
  TempDir dir;
  CapturedLog captured;
  StatisticsLists lists(captured.log());
  for (const StyleFile& f : kBestFiles)
    ASSERT_TRUE(lists.OpenBestDownloadList(f.style, dir / f.name, "19-12-95"));
  EXPECT_TRUE(lists.AnyBestDownloadListOpen());
  std::vector<CountedLine> area1 = {
      {"BETA.ZIP     [12] Beta tool", 12},
      {"ALPHA.ZIP    [12] Alpha tool", 12},
      {"GAMMA.ZIP    (03) Gamma", 3},
      {"--- a comment line", 0},
      {"ZETA.ZIP     [99] not on disk", 0},
  };
  std::vector<CountedLine> area2 = {
      {"DELTA.ZIP    <40> Delta with a description that runs on well beyond fifty columns", 40},
  };
  // Merging area by area has to give one common ranking. DELTA.ZIP comes with the second area and
  // still takes the first place with 40. ALPHA.ZIP and BETA.ZIP both have 12, so their text
  // decides, although BETA.ZIP came first.
  lists.MergeBestDownloads(area1);
  lists.MergeBestDownloads(area2);
  for (const StyleFile& f : kBestFiles) lists.EndBestDownloadList(f.style, 10);
  CloseAll(lists);
  EXPECT_FALSE(lists.AnyBestDownloadListOpen());

  // The rule is 48 characters long, but a description is cut at 50, so the long one runs past it
  // and ends with the blank after "beyond". The counter in brackets is taken out of the
  // description and shown in its own column.
  const std::string rule = Repeat("─", 48);
  std::vector<std::string> expected = {
      "{CLS}",
      "{Y} --- Most Downloaded Files Report ",
      "",
      "{M}     Created : 19-12-95",
      "",
      "{C} ────┬──────────────┬──────┬" + rule,
      "{W}   # {C}│{W} File Name   {C} │ {W}#DL {C} │ {W}Description",
      "{C} ────┼──────────────┼──────┼" + rule,
      "  {W} 1{C} │ {Y}DELTA.ZIP    {C}│ {M}  40{C} │ Delta with a description that runs on well beyond ",
      "  {W} 2{C} │ {Y}ALPHA.ZIP    {C}│ {M}  12{C} │ Alpha tool",
      "  {W} 3{C} │ {Y}BETA.ZIP     {C}│ {M}  12{C} │ Beta tool",
      "  {W} 4{C} │ {Y}GAMMA.ZIP    {C}│ {M}   3{C} │ Gamma",
      "{C} ────┴──────────────┴──────┴" + rule,
      "",
      "     This list was created by Kalmo {Y}1.96{C}",
      "",
      "{G}",
  };
  for (const StyleFile& f : kBestFiles)
    EXPECT_EQ(ReadFile(dir / f.name), InStyle(expected, f.style)) << f.name;
  EXPECT_EQ(captured.Entries(),
            (std::vector<std::string>{
                "Creating Best Download statistics file (ASCII): " + dir / "BEST.ASC",
                "Creating Best Download statistics file (ANSI): " + dir / "BEST.ANS",
                "Creating Best Download statistics file (AVATAR): " + dir / "BEST.AVT"}));
}

TEST(BestDownloadList, RankingKeepsTheBestFifty) {
  BestDownloadTable table;
  std::vector<CountedLine> lines;
  // The names carry the count plus 100, so F111.ZIP is the file with 11 downloads and a wrong slot
  // shows at once.
  for (int i = 1; i <= 60; ++i)
    lines.push_back({"F" + std::to_string(100 + i) + ".ZIP     [" + std::to_string(i) + "] x",
                     static_cast<uint16_t>(i)});
  // The first half brings counts 1 to 30 and the second 31 to 60, so the second merge has to push
  // entries out of a table that is already partly filled. What remains is 60 down to 11, which
  // makes 50 slots.
  table.Merge(std::span(lines).first(30));
  table.Merge(std::span(lines).subspan(30));
  EXPECT_EQ(table.Slots()[0].count, 60);
  EXPECT_EQ(table.Slots()[49].count, 11);
  EXPECT_EQ(table.Slots()[49].text, "F111.ZIP     [11] x");

  // Equal counts go by the whole text; texts are kept to 80 characters.
  std::vector<CountedLine> ties = {{"B.ZIP " + Repeat("b", 90), 500}, {"A.ZIP", 500}};
  // Both new entries have 500 and go to the top, with "A.ZIP" before "B.ZIP" by text although it
  // came second. The long text keeps its first 6 characters and 74 of the 90 letters. The former
  // best file, with 60, moves to the third slot.
  table.Merge(ties);
  EXPECT_EQ(table.Slots()[0].text, "A.ZIP");
  EXPECT_EQ(table.Slots()[1].text, "B.ZIP " + Repeat("b", 74));
  EXPECT_EQ(table.Slots()[2].count, 60);
}

TEST(BestDownloadList, ItemsSettingAndUnusableFiles) {
  // Settings from 5 to 50 are taken as they are; a value outside that range means 50.
  EXPECT_EQ(BestDownloadItems(5), 5);
  EXPECT_EQ(BestDownloadItems(50), 50);
  EXPECT_EQ(BestDownloadItems(4), 50);
  EXPECT_EQ(BestDownloadItems(51), 50);

  TempDir dir;
  CapturedLog captured;
  StatisticsLists lists(captured.log());
  // A blank name turns the list off without a log entry, while the bad path in the next call logs
  // an error. Both return false and leave the list closed.
  EXPECT_FALSE(lists.OpenBestDownloadList(ColourStyle::Ascii, "  ", "19-12-95"));
  EXPECT_FALSE(lists.OpenAreaOverviewList(ColourStyle::Ansi, dir / "NODIR\\AREAS.ANS", "19-12-95"));
  EXPECT_FALSE(lists.AnyBestDownloadListOpen());
  lists.EndBestDownloadList(ColourStyle::Ascii, 50);  // not open: nothing happens
  lists.EndAreaOverviewList(ColourStyle::Ansi, 1, 1);
  // With no list open this has nothing to close, and it must leave the object usable for the list
  // opened below.
  CloseAll(lists);
  EXPECT_EQ(captured.Entries(), std::vector<std::string>{
                                    "Error : 3 (path not found) when Creating : " + dir / "NODIR\\AREAS.ANS"});

  // With five items only the first five ranked files are listed.
  ASSERT_TRUE(lists.OpenBestDownloadList(ColourStyle::Ascii, dir / "TOP.ASC", "19-12-95"));
  std::vector<CountedLine> lines;
  for (int i = 1; i <= 8; ++i)
    lines.push_back({"FILE" + std::to_string(i) + ".ZIP    text", static_cast<uint16_t>(i)});
  lists.MergeBestDownloads(lines);
  lists.EndBestDownloadList(ColourStyle::Ascii, 5);
  CloseAll(lists);
  std::vector<std::string> written = CrLfLines(ReadFile(dir / "TOP.ASC"));
  // Eight lines stand before the rows and five after them. The last of the five holds only a
  // colour code, so in ASCII it is empty but still counts.
  ASSERT_EQ(written.size(), 8u + 5u + 5u);
  // The first row has index 8, right after the heading. The fifth is index 12 and holds FILE4.ZIP,
  // since the counts 8, 7, 6, 5 and 4 are the ones listed.
  EXPECT_EQ(written[8], Cp437("   1 │ FILE8.ZIP    │    8 │ text"));
  EXPECT_EQ(written[12], Cp437("   5 │ FILE4.ZIP    │    4 │ text"));
}

// Each row is added once and goes to all three open lists. Names fill 41 columns: a short one is
// padded with dots, "Utilities" with 32 of them, and a long one is cut.
TEST(AreaOverviewList, ExactBytesInEachStyle) {
  TempDir dir;
  CapturedLog captured;
  StatisticsLists lists(captured.log());
  for (const StyleFile& f : kOverviewFiles)
    ASSERT_TRUE(lists.OpenAreaOverviewList(f.style, dir / f.name, "19-12-95"));
  lists.AddOverviewRow("Utilities", 12345, 67);
  lists.AddOverviewRow("An area name that is far longer than allowed here", 0, 0);
  // The totals are passed in and not added up from the rows. The two rows here have 67 files
  // together, yet the last line shows the 1234 given.
  for (const StyleFile& f : kOverviewFiles) lists.EndAreaOverviewList(f.style, 12, 1234);
  CloseAll(lists);

  const std::string rule = Repeat("─", 42);
  const std::string tail = Repeat("─", 14);
  std::vector<std::string> expected = {
      "{CLS}",
      "{Y} --- Filearea Overview Report ",
      "",
      "{M}     Created : 19-12-95",
      "",
      "{C} " + rule + "┬─────────────┬" + tail,
      "{W} FileArea Name                             {C}│{W} Size (Kb)   {C}│{W}  # of Files    ",
      "{C} " + rule + "┼─────────────┼" + tail,
      " Utilities" + std::string(32, '.') + " │    12,345   │      67",
      " An area name that is far longer than allo │         0   │       0",
      " " + rule + "┼─────────────┼" + tail,
      " Total :" + Spaces(35) + "│      12 Mb  │    1234",
      "",
      "     This list was created by Kalmo {Y}1.96{C}",
      "",
      "{G}",
  };
  for (const StyleFile& f : kOverviewFiles)
    EXPECT_EQ(ReadFile(dir / f.name), InStyle(expected, f.style)) << f.name;

  // The column lines stand in columns 44 and 58 of every line that has them.
  for (const std::string& line : CrLfLines(ReadFile(dir / "AREAS.ASC"))) {
    // Shorter lines, such as the title and the date, have no second column line. The ASCII list is
    // used because without colour codes a byte offset equals the screen column.
    if (line.size() < 58) continue;
    EXPECT_NE(Cp437("┬┼│").find(line[43]), std::string::npos) << line;
    EXPECT_NE(Cp437("┬┼│").find(line[57]), std::string::npos) << line;
  }
  EXPECT_EQ(captured.Entries(),
            (std::vector<std::string>{
                "Creating File Area Overview file (ASCII): " + dir / "AREAS.ASC",
                "Creating File Area Overview file (ANSI): " + dir / "AREAS.ANS",
                "Creating File Area Overview file (AVATAR): " + dir / "AREAS.AVT"}));
}

}  // namespace
}  // namespace kalmo
