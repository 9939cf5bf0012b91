// Listings as big as real boards have them through kalmo's editor and a list run: the real
// listing of a large FidoNet file area (6,249 lines, 842 files) and a generated one of 200,000
// lines, far past what a 16-bit line number counts. Each is opened, edited from the keyboard at
// its end and in its middle, saved, and listed. The frame counts lines to seven digits.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>

#include "lists/list_run.h"
#include "tests/editor/editor_fixture.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

using namespace toolkit;
using testing::EditorTest;
using Strings = std::vector<std::string>;

constexpr KeyCode kF2 = 0x3C00;

Strings SplitCrLf(const std::string& bytes) {
  Strings lines;
  for (size_t start = 0, end; start < bytes.size(); start = end + 2) {
    end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

// The length of the line's file name, 0 when it has none: a first word of 1 to 12 characters
// that does not start with a blank, a control character, "-", ".", "+" or "@".
size_t NameLength(const std::string& line) {
  const size_t end = std::min(line.find(' '), line.size());
  const unsigned char first = line.empty() ? ' ' : static_cast<unsigned char>(line[0]);
  if (first <= ' ' || std::string_view("-.+@").find(static_cast<char>(first)) != std::string_view::npos || end > 12)
    return 0;
  return end;
}

// A line as the load lays it out (these listings are ASCII and have no line over 150
// characters): a file name upper-cased and padded to 13 columns, the rest of the line after it
// from column 14.
std::string Laid(const std::string& line) {
  const size_t end = NameLength(line);
  if (end == 0) return line;
  std::string name = line.substr(0, end);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t rest = line.find_first_not_of(' ', end);
  name.resize(13, ' ');
  return rest == std::string::npos ? name : name + line.substr(rest);
}

std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string CrLfOf(const Strings& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += TrimRight(line) + "\r\n";
  return bytes;
}

std::string Generated() {
  std::string bytes;
  for (int i = 1; i <= 50000; ++i) {
    bytes += "fl" + std::to_string(i) + ".zip  [" + std::to_string(i % 97) + "] Description of file " +
             std::to_string(i) + "\r\n";
    for (int j = 1; j <= 3; ++j) bytes += "                    | continuation line " + std::to_string(j) + "\r\n";
  }
  return bytes;
}

TEST_F(EditorTest, BigListingsAreEditedSavedAndListed) {
  setup().SetText(Setting::TotalListName, "C:\\LISTS\\ALLFILES.TXT");
  setup().SetText(Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG");
  std::filesystem::create_directories(dir_ / "LISTS");
  testing::WriteFile(FilesBbs(1), "GAME.ZIP     A game\r\n");
  const std::string real = testing::ReadFile(testing::RealDataDir() + "filesbbs/bfds-FILES.BBS");
  for (const std::string& bytes : {real, Generated()}) {
    Strings lines = SplitCrLf(bytes);
    SCOPED_TRACE(lines.size());
    OpenBytes(bytes);
    ASSERT_EQ(document().LineCount(), lines.size() + 1) << "and the empty line after the last";

    // The end of the last line, and the start of a line in the middle.
    Press({kKeyCtrlPgDn, kKeyUp, kKeyEnd});
    Type(" (last)");
    const int middle = static_cast<int>(lines.size() / 2);
    session().GoToLine(middle, 10);
    Press(kKeyHome);
    Type("MID ");
    EXPECT_NE(screen().Text(1, 24, 16).find(":" + std::to_string(middle)), std::string::npos)
        << "the frame counts the line: " << screen().Text(1, 24, 16);
    Press(kF2);
    for (std::string& line : lines) line = Laid(line);
    lines.back() = TrimRight(lines.back()) + " (last)";
    lines[middle - 1] = "MID " + lines[middle - 1];
    EXPECT_TRUE(testing::ReadFile(FilesBbs()) == CrLfOf(lines)) << "the saved file is not the normalised form with the edits";
    EXPECT_FALSE(document().Modified);

    // The total list has every file of the area, the edited ones as saved.
    StartupOptions options;
    options.makeTotal = true;
    ASSERT_TRUE(CreateFileListsBatch(ui(), areas(), screen().batchLog, options));
    const std::string list = testing::ReadFile(dir_ / "LISTS/ALLFILES.TXT");
    std::set<std::string> starts;  // the first 13 columns of every line of the list
    for (size_t at = 0; at < list.size(); at = list.find('\n', at) + 1) {
      starts.insert(list.substr(at, 13));
      if (list.find('\n', at) == std::string::npos) break;
    }
    size_t files = 0, listed = 0;
    for (const std::string& line : lines) {
      if (NameLength(line) == 0) continue;
      ++files;
      std::string name = line.substr(0, NameLength(line));
      name.resize(13, ' ');
      listed += starts.count(name);
    }
    EXPECT_GT(files, 800u);
    EXPECT_TRUE(lines.size() < 10000 || files == 50001u) << files << ": the 50,000 and the line \"MID\" begins";
    EXPECT_EQ(listed, files);
    EXPECT_NE(list.find(" (last)"), std::string::npos);
  }
}

// The position field of the frame's bottom holds a line number of seven digits with a column
// of three, and leaves the frame's mark at column 15 where it is; a short one keeps its place.
TEST_F(EditorTest, TheFrameCountsLinesToSevenDigits) {
  Open({"FILE.ZIP     one"});
  ASSERT_TRUE(document().ExtendTo(1234567));
  session().GoToLine(1234567, 5);
  state().CursorColumn = 123;
  view().RedrawWindow();
  session().RefreshScreen();
  EXPECT_EQ(screen().Text(1, 24, 15), "\xC0\xB4" "123:1234567\xC3\xC1");
  session().GoToLine(1, 1);
  state().CursorColumn = 1;
  session().RefreshScreen();
  EXPECT_EQ(screen().Text(1, 24, 15), "\xC0\xC4\xB4" "1:1\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1");
}

}  // namespace
}  // namespace kalmo
