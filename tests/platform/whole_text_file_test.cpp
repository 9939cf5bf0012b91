// Whole text files: line ends on reading, the size limit, and the replacing write with and
// without a .BAK copy, also when the disk says no.
#include "platform/whole_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

using kalmo::testing::FileExists;
using kalmo::testing::ReadFile;
using kalmo::testing::WriteFile;
using Lines = std::vector<std::string>;

// Checks reading a text file into lines and writing lines back, using DOS names that the fixture
// maps to a temporary directory. The tests place and inspect the files by native path, so the
// results are judged by the exact bytes on disk. Reading and writing share one convention: a final
// empty string in Lines means that the text ended with a line end. The last test makes one step of
// the write fail at a time.
class WholeTextFileTest : public PlatformTest {};

TEST_F(WholeTextFileTest, ReadsEveryKindOfLineEndAndDropsAFinalCtrlZ) {
  // A file always yields at least one line, even when it has no bytes. Only a Ctrl-Z in last place
  // is dropped; the one at the start of the last row stays.
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {""}},
      {"A\r\nB\r\n", {"A", "B", ""}},
      {"A\nB", {"A", "B"}},
      {"A\rB\r\n\r\nC\x1A", {"A", "B", "", "C"}},
      {"\x1A" "x\x1A", {"\x1A" "x"}},
  };
  for (const auto& c : cases) {
    // Stored as T.TXT but read as t.txt: DOS names match in any letter case.
    WriteFile(root() + "/T.TXT", c.bytes);
    Lines lines;
    ASSERT_EQ(ReadWholeTextFile("C:\\t.txt", 100, &lines), kDosOk);
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
  // Starts with old content to show that a failed read replaces it with one empty line.
  Lines lines{"old"};
  EXPECT_EQ(ReadWholeTextFile("C:\\MISSING.TXT", 100, &lines), kDosFileNotFound);
  EXPECT_EQ(lines, Lines{""});
  // The limit is inclusive: 101 bytes fail at 100 and pass at 101.
  WriteFile(root() + "/BIG.TXT", std::string(101, 'x'));
  EXPECT_EQ(ReadWholeTextFile("C:\\BIG.TXT", 100, &lines), kDosInsufficientMemory);
  EXPECT_EQ(ReadWholeTextFile("C:\\BIG.TXT", 101, &lines), kDosOk);
}

TEST_F(WholeTextFileTest, WritesCrLfKeepsTheSpellingOnDiskAndTheBackupWhenAsked) {
  // The lower-case name must survive a write to HEADER.TXT; a second file in capitals would be
  // wrong.
  WriteFile(root() + "/header.txt", "old\n");
  ASSERT_EQ(WriteWholeTextFile("C:\\HEADER.TXT", {"one", "two", ""}, false), kDosOk);
  EXPECT_EQ(ReadFile(root() + "/header.txt"), "one\r\ntwo\r\n");
  EXPECT_FALSE(FileExists(root() + "/header.bak"));
  ASSERT_EQ(WriteWholeTextFile("C:\\HEADER.TXT", {"three"}, true), kDosOk);
  EXPECT_EQ(ReadFile(root() + "/header.txt"), "three\r\n");  // the last line ends too
  EXPECT_EQ(ReadFile(root() + "/header.bak"), "one\r\ntwo\r\n");  // in the file's own letter case
  // With no old file there is nothing to back up, even when a backup is asked for.
  ASSERT_EQ(WriteWholeTextFile("C:\\NEW.TXT", {"new"}, true), kDosOk);
  EXPECT_EQ(ReadFile(root() + "/NEW.TXT"), "new\r\n");
  EXPECT_FALSE(FileExists(root() + "/NEW.BAK"));
}

TEST_F(WholeTextFileTest, EveryLineEndsWithCrLfAndAReadFileWritesBackAsItWas) {
  // {"one"} and {"one", ""} give the same bytes, since a final empty string adds nothing; a second
  // one adds a blank line.
  const struct {
    Lines lines;
    std::string bytes;
  } cases[] = {
      {{""}, ""},
      {{"one"}, "one\r\n"},
      {{"one", ""}, "one\r\n"},
      {{"one", "", ""}, "one\r\n\r\n"},
      {{"", "two"}, "\r\ntwo\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinTextLines(c.lines), c.bytes);
  // These texts all end with CR LF. One without it would gain it on writing and not come back the
  // same.
  for (const std::string bytes : {"A\r\nB\r\n", "A\r\n\r\n", "\r\n"}) {
    WriteFile(root() + "/T.TXT", bytes);
    Lines lines;
    ASSERT_EQ(ReadWholeTextFile("C:\\T.TXT", 100, &lines), kDosOk);
    ASSERT_EQ(WriteWholeTextFile("C:\\T.TXT", lines, false), kDosOk);
    EXPECT_EQ(ReadFile(root() + "/T.TXT"), bytes);
  }
}

TEST_F(WholeTextFileTest, AFailureAtAnyStepLeavesTheOldFile) {
  WriteFile(root() + "/H.TXT", "old");
  const struct {
    FileOp op;
    const char* path;
    DosError error;
  } faults[] = {{FileOp::Create, "H.TXT", kDosAccessDenied},
                {FileOp::Write, "H.TXT", kDosDiskFull},
                {FileOp::Rename, "H.TXT", kDosAccessDenied}};
  // A backup is asked for each time, so the old file must also survive the steps that make the
  // .BAK copy.
  for (const auto& fault : faults) {
    InjectFault({fault.op, fault.path, 0, 1, fault.error});
    EXPECT_EQ(WriteWholeTextFile("C:\\H.TXT", {"new"}, true), fault.error);
    // Cleared before the next round, so that each round meets its own fault alone.
    ClearFaults();
    EXPECT_EQ(ReadFile(root() + "/H.TXT"), "old");
    for (const auto& entry : std::filesystem::directory_iterator(root()))
      EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left: " << entry.path();
  }
}

}  // namespace
}  // namespace kalmo::platform
