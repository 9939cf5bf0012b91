// The area directory list in both styles and the missing-files report.
#include "listformat/directory_list.h"

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "tests/listformat/list_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::CapturedLog;
using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The paths end in a backslash, which the bare style has to take off and the wildcard style uses
// as it is. The flag decides whether an area enters the directory list.
const std::vector<DirectoryListArea> kAreas = {
    {"D:\\BBS\\FILES\\", true},
    {"C:\\FILES\\UTIL\\", false},  // in the file lists, not in the directory list
    {"C:\\NEW\\", true},
};

// The whole list, put in place at once.
void WriteList(std::string_view name, int style, const std::string& okFile, CapturedLog& captured) {
  platform::TextWriter list;
  WriteAreaDirectoryList(list, name, style, okFile, kAreas, captured.log());
  list.Close();
}

// The lines of the ok file come first and are copied as they are, comments included. Its last line
// has no CR LF and is given one, so the first directory starts on a line of its own.
TEST(AreaDirectoryList, BothStylesAfterOkFile) {
  TempDir dir;
  WriteFile(dir / "OKFILE.KLM", "C:\\EXTRA\\*.*\r\n; a comment\r\nlast line");
  struct Case {
    int style;
    std::string expected;
  } cases[] = {
      {kDirectoryStyleBare, "D:\\BBS\\FILES\r\nC:\\NEW\r\n"},
      {kDirectoryStyleWildcard, "D:\\BBS\\FILES\\*.*\r\nC:\\NEW\\*.*\r\n"},
  };
  // Both rounds write the same file name, so the second also shows that an existing list is
  // replaced and not extended.
  for (const Case& c : cases) {
    CapturedLog captured;
    WriteList(dir / "DIRS.LST", c.style, dir / "OKFILE.KLM", captured);
    EXPECT_EQ(ReadFile(dir / "DIRS.LST"),
              "C:\\EXTRA\\*.*\r\n; a comment\r\nlast line\r\n" + c.expected);
    EXPECT_EQ(captured.Entries(),
              std::vector<std::string>{"Creating Area Directory list : " + dir / "DIRS.LST"});
  }
}

TEST(AreaDirectoryList, WithoutOkFileOrName) {
  TempDir dir;
  CapturedLog captured;
  // The ok file does not exist here. The list then holds just the directories, and the log says
  // nothing about it.
  WriteList(dir / "DIRS.LST", 1, dir / "OKFILE.KLM", captured);
  EXPECT_EQ(ReadFile(dir / "DIRS.LST"), "D:\\BBS\\FILES\\*.*\r\nC:\\NEW\\*.*\r\n");
  // A blank name means no list is wanted: nothing is created and nothing is logged. The path in
  // the next call cannot be created, which logs an error in place of the "Creating" entry.
  WriteList(" ", 1, dir / "OKFILE.KLM", captured);
  WriteList(dir / "NODIR\\DIRS.LST", 1, dir / "OKFILE.KLM", captured);
  EXPECT_FALSE(FileExists(dir / "NODIR"));
  EXPECT_EQ(captured.Entries(),
            (std::vector<std::string>{"Creating Area Directory list : " + dir / "DIRS.LST",
                                      "Error : 3 (path not found) when Creating : " + dir / "NODIR\\DIRS.LST"}));
}

TEST(MissingReport, OneAreaLinePerArea) {
  TempDir dir;
  CapturedLog captured;
  MissingReport report(captured.log());
  report.Report({0, " 12      ", "Name"}, "EARLY.ZIP");  // not open yet: nothing
  report.Open(dir / "MISSING.TXT");
  // The area line is still written here, because the report made before Open does not count as the
  // first of its area. The second file of the same area goes below without a new area line.
  report.Report({0, " 12      ", "Name"}, "FOO.ZIP");
  report.Report({0, " 12      ", "Name"}, "TWELVECHARS1");
  // A change of area puts an empty line before the new area line. Names are padded to 12
  // characters after a leading blank.
  report.Report({5, "  3      ", "Other"}, "X");
  report.Close();
  EXPECT_FALSE(report.IsOpen());
  EXPECT_EQ(ReadFile(dir / "MISSING.TXT"),
            " ------( Report of missing or Zero length files ) ------ \r\n"
            "\r\n"
            "Area # 12       : Name\r\n"
            " FOO.ZIP     \r\n"
            " TWELVECHARS1\r\n"
            "\r\n"
            "Area #  3       : Other\r\n"
            " X           \r\n");
  EXPECT_EQ(captured.Entries(), std::vector<std::string>{"Creating report of missing files : " +
                                                         dir / "MISSING.TXT"});
}

TEST(MissingReport, FailuresAreLogged) {
  TempDir dir;
  CapturedLog captured;
  MissingReport blank(captured.log());
  // An empty name leaves the report closed without a log entry.
  blank.Open("");
  EXPECT_FALSE(blank.IsOpen());
  MissingReport nowhere(captured.log());
  nowhere.Open(dir / "NODIR\\MISSING.TXT");
  EXPECT_FALSE(nowhere.IsOpen());
  // Closing a report that was not opened adds no second error to the log.
  nowhere.Close();

  MissingReport full(captured.log());
  full.Open(dir / "MISSING.TXT");
  // Set only after Open, so that creating the file still succeeds and the write is what fails. The
  // error reaches the log when the report is closed, not when the line is reported.
  platform::InjectFault({platform::FileOp::Write, "MISSING.TXT", 0, -1, platform::kDosDiskFull});
  full.Report({1, "  1      ", "Area"}, "A.ZIP");
  full.Close();
  // Faults are set outside the objects under test, so they are cleared before later file work can
  // meet them.
  platform::ClearFaults();
  EXPECT_EQ(captured.Entries(),
            (std::vector<std::string>{
                "Error : 3 (path not found) when Creating : " + dir / "NODIR\\MISSING.TXT",
                "Creating report of missing files : " + dir / "MISSING.TXT",
                "Error : 39 (disk full) when closing : " + dir / "MISSING.TXT"}));
}

}  // namespace
}  // namespace kalmo
