// Loading and saving files.bbs byte for byte, with the dialogs scripted and the disk made to
// fail through the platform's fault injection.
#include "filesbbs/filesbbs_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "filesbbs/line_grammar.h"
#include "platform/fault_injection.h"
#include "platform/text.h"
#include "tests/filesbbs/document_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using platform::FileOp;
using testing::Fill;
using testing::Lines;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::WriteFile;
using Strings = std::vector<std::string>;

// n lines "line 1" .. "line n", each ended by CR LF.
std::string NumberedLines(int n, size_t width = 0) {
  std::string bytes;
  for (int i = 1; i <= n; ++i) {
    std::string line = "line " + std::to_string(i);
    line.resize(std::max(width, line.size()), 'x');
    bytes += line + "\r\n";
  }
  return bytes;
}

class FilesBbsIoTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ClearFaults(); }

  // Every name in the directory, hidden ones included, sorted.
  Strings Names() const {
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  LoadResult Load(const LoadOptions& options = {}) {
    return LoadFilesBbs(document, path, "", options, dialogs);
  }
  platform::DosError Save(const SaveOptions& options = {}) {
    return SaveFilesBbs(document, path, options, dialogs);
  }

  testing::TempDir dir;
  std::string path = dir / "FILES.BBS";
  FilesBbsDocument document;
  ScriptedDialogs dialogs;
};

TEST_F(FilesBbsIoTest, LoadReadsEveryLineEndAndNormalises) {
  const struct {
    std::string name;
    std::string bytes;
    bool strip255;
    Strings lines;
  } cases[] = {
      {"CR LF", "-a\r\n-b\r\n", false, {"-a", "-b", ""}},
      {"no final line end", "-a\r\n-b", false, {"-a", "-b", ""}},
      {"lone CR", "-a\r-b\r", false, {"-a", "-b", ""}},
      {"lone LF", "-a\n-b\n", false, {"-a", "-b", ""}},
      {"empty lines kept", "-a\r\n\r\n\r\n-b\r\n", false, {"-a", "", "", "-b", ""}},
      {"final Ctrl-Z", "-a\r\n-b\r\n\x1A", false, {"-a", "-b", ""}},
      {"empty file", "", false, {""}},
      {"255 kept", " x\xFFy\r\n", false, {" x\xFFy", ""}},
      {"255 stripped", " x\xFFy\xFF\r\n", true, {" x y ", ""}},
      {"control characters", "\x16\x01\x0F" "Title\x07\r\nA.ZIP \x01x\r\n", false,
       {"\x16\x01\x0F" "Title\x07", "A.ZIP        \x01x", ""}},
      {"normalised", "readme.txt   Read this first\r\n  continued text\r\n", false,
       {"README.TXT   Read this first", "  continued text", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path, c.bytes);
    ASSERT_EQ(Load({.strip255 = c.strip255}), LoadResult::Loaded);
    EXPECT_EQ(Lines(document), c.lines);
    EXPECT_EQ(document.CurrentLine, 1);
    EXPECT_FALSE(document.Modified);
  }
  EXPECT_TRUE(dialogs.calls.empty());
}

// The non-blank characters of a text, in order: what a load and a save may never lose (blanks
// are the standard layout's to move).
std::string NonBlank(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\r' && c != '\n') kept += c;
  return kept;
}

// Lines longer than a stored line: a real description of 153 characters, a file line that the
// standard layout makes longer than 150, one word of 5000 characters. Each is kept whole in
// continuation lines; the load says how many there were and where the first is; the save
// writes every character, and the saved file loads and saves again as it is.
TEST_F(FilesBbsIoTest, LongLinesAreKeptWholeAndSavedToTheLastCharacter) {
  const std::string real =
      "H0149.ZIP    [12] The Hacker's Handbook 2nd edition, complete text of the book with all "
      "figures and tables; indexed, for every DOS editor. Ohio, US 1989.";
  ASSERT_EQ(real.size(), 153u);
  const std::string grows = "a.zip " + std::string(140, 'g') + " end";  // 150 as written
  const std::string word(5000, 'w');
  WriteFile(path, "-header\r\n" + real + "\r\n" + grows + "\r\n" + word + "\r\nB.ZIP        short\r\n");
  ASSERT_EQ(Load(), LoadResult::Loaded);
  EXPECT_EQ(dialogs.calls, Strings{"long 3 from line 2 " + path});
  Strings names;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) {
    EXPECT_LE(document.GetText(line).size(), kMaxLineLength);
    if (IsFileLine(document.GetText(line))) names.push_back(document.LineFileName(line));
  }
  EXPECT_EQ(names, (Strings{"H0149.ZIP", "A.ZIP", "B.ZIP"})) << "no continuation became a file line";
  EXPECT_EQ(std::string(document.GetText(2)) + std::string(document.GetText(3)), real)
      << "split before a blank, which starts the continuation";
  EXPECT_EQ(document.GetText(4), "A.ZIP        " + std::string(137, 'g'));

  document.Modified = true;
  ASSERT_EQ(Save(), 0);
  const std::string saved = ReadFile(path);
  EXPECT_EQ(NonBlank(saved), NonBlank("-header" + real + StandardFileLine(grows) + word + "B.ZIP short"));

  dialogs.calls.clear();
  ASSERT_EQ(Load(), LoadResult::Loaded);
  EXPECT_TRUE(dialogs.calls.empty()) << "nothing is too long once saved";
  document.Modified = true;
  ASSERT_EQ(Save(), 0);
  EXPECT_EQ(ReadFile(path), saved);
}

// What the document may not hold (its memory limit, lowered here to stand for a machine
// without the memory) is refused as too long: a file bigger than the limit is not read, and
// one whose lines take more on the way is dropped again.
TEST_F(FilesBbsIoTest, AFileBeyondTheMemoryLimitIsTooLong) {
  WriteFile(path, NumberedLines(3000));  // about 30 KB
  document.SetMemoryLimit(20000);
  EXPECT_EQ(Load(), LoadResult::TooLong);
  EXPECT_EQ(document.LineCount(), 0u);

  WriteFile(path, std::string(20000, '\n'));  // 20,000 bytes, 20,001 lines of 16 bytes each
  document.SetMemoryLimit(100000);
  EXPECT_EQ(Load(), LoadResult::TooLong);
  EXPECT_EQ(document.LineCount(), 0u);
  EXPECT_TRUE(dialogs.calls.empty());

  document.SetMemoryLimit(1000000);
  ASSERT_EQ(Load(), LoadResult::Loaded);
  EXPECT_EQ(document.LineCount(), 20001u);
}

TEST_F(FilesBbsIoTest, OpenFailuresGoToTheirDialogs) {
  const struct {
    platform::DosError error;
    Strings calls;
  } cases[] = {
      {4, {"toomany files.bbs"}},
      {5, {"denied files.bbs"}},
      {162, {"denied files.bbs"}},
      {31, {}},
  };
  WriteFile(path, "A\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    dialogs.calls.clear();
    platform::ClearFaults();
    platform::InjectFault({.op = FileOp::Open, .pathContains = "FILES.BBS", .times = -1, .error = c.error});
    EXPECT_EQ(Load(), LoadResult::Failed);
    EXPECT_EQ(dialogs.calls, c.calls);
  }
}

TEST_F(FilesBbsIoTest, DirectoryInPlaceOfTheFileIsAccessDenied) {
  testing::MakeDirs(path);
  EXPECT_EQ(Load(), LoadResult::Failed);
  EXPECT_EQ(dialogs.calls, Strings{"denied files.bbs"});
}

TEST_F(FilesBbsIoTest, MissingFileIsCreatedFromTheHeadText) {
  dialogs.headTextPath = dir / "headtext.klm";
  WriteFile(dialogs.headTextPath, "-=- Files of this area -=-\r\n-------------------\r\n");

  EXPECT_EQ(Load(), LoadResult::Failed) << "the operator said No";
  EXPECT_FALSE(testing::FileExists(path));

  dialogs.createMissingFile = true;
  ASSERT_EQ(Load(), LoadResult::Loaded);
  EXPECT_EQ(ReadFile(path), "-=- Files of this area -=-\r\n-------------------\r\n");
  EXPECT_EQ(Lines(document), (Strings{"-=- Files of this area -=-", "-------------------", ""}));
  EXPECT_EQ(dialogs.calls, (Strings{"missing " + path, "missing " + path}));
}

TEST_F(FilesBbsIoTest, MissingDirectoryThenMissingFile) {
  dialogs.createMissingPath = true;
  dialogs.createMissingFile = true;
  dialogs.headTextPath = dir / "no-headtext.klm";  // unreadable: the new file stays empty
  const std::string area = dir / "AREA1/";
  path = area + "FILES.BBS";
  ASSERT_EQ(LoadFilesBbs(document, path, area, {}, dialogs), LoadResult::Loaded);
  EXPECT_EQ(dialogs.calls, (Strings{"path " + area, "missing " + path}));
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_EQ(Lines(document), Strings{""});
}

// A real listing that went through Unix tools has LF line ends only: it must load as its
// lines, not as one line cut to 150 characters, and save back with CR LF and nothing lost.
TEST_F(FilesBbsIoTest, LfOnlyListingLoadsAndSavesWhole) {
  const std::string original = ReadFile(testing::RealDataDir() + "filesbbs/superhackerdocs-FILES.BBS");
  ASSERT_EQ(original.find('\r'), std::string::npos);
  WriteFile(path, original);
  ASSERT_EQ(Load(), LoadResult::Loaded);
  EXPECT_EQ(document.LineCount(), 132);  // 131 lines and the empty line after the last

  document.Modified = true;
  ASSERT_EQ(Save(), 0);
  std::string expected;
  for (size_t start = 0, end; start < original.size(); start = end + 1) {
    end = original.find('\n', start);
    expected += platform::TrimTrailingSpaces(StandardFileLine(original.substr(start, end - start))) + "\r\n";
  }
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_EQ(ReadFile(path).substr(0, 49), "386.DOC      80386 processor manual (Russian)\r\n38");
}

// Lower-case names of a real listing come out upper-cased with the description at column 14,
// whether it stood at column 14 or 15.
TEST_F(FilesBbsIoTest, RealLowerCaseListingIsNormalised) {
  path = testing::RealDataDir() + "filesbbs/golded-charset-files.bbs";
  ASSERT_EQ(Load(), LoadResult::Loaded);
  ASSERT_EQ(document.LineCount(), 311);
  EXPECT_EQ(document.GetText(1), "850_IQP.CHS  Charset conversion table from CP850 to LATIN1QP");
  for (uint32_t line = 1; line <= 310; ++line) {
    const std::string text(document.GetText(line));
    SCOPED_TRACE(text);
    const std::string name = document.LineFileName(line);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name, platform::UpperCase(name));
    EXPECT_EQ(text.find_first_not_of(' ', name.size()), 13u);
  }
}

TEST_F(FilesBbsIoTest, SaveDropsTrailingEmptyLinesAndAddsTheConfiguredOnes) {
  const struct {
    Strings lines;
    uint16_t emptyLinesLast;
    std::string bytes;
  } cases[] = {
      {{"README.TXT   Text   ", "  continued  ", "", "   ", "", " ", ""}, 0,
       "README.TXT   Text\r\n  continued\r\n"},
      {{"A", "B", "", "   ", "", " ", ""}, 2, "A\r\nB\r\n\r\n\r\n"},
      {{"A", ""}, 0, "A\r\n\r\n"},
      {{"", "", ""}, 0, "\r\n\r\n"},
      {{"A", "", "B", ""}, 0, "A\r\n\r\nB\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Fill(document, c.lines);
    document.Modified = true;
    ASSERT_EQ(Save({.emptyLinesLast = c.emptyLinesLast}), 0);
    EXPECT_EQ(ReadFile(path), c.bytes);
    EXPECT_FALSE(document.Modified);
  }
}

TEST_F(FilesBbsIoTest, SaveKeepsTheOldFileAsBakOnlyWhenAsked) {
  const std::string bak = dir / "FILES.BAK";
  const std::string temporary = dir / "FILES.$$$";
  EXPECT_EQ(TemporaryName(path), temporary);
  EXPECT_EQ(BackupName(path), bak);

  WriteFile(path, "old\r\n");
  Fill(document, {"new"});
  ASSERT_EQ(Save({.keepBak = true}), 0);
  EXPECT_EQ(ReadFile(path), "new\r\n");
  EXPECT_EQ(ReadFile(bak), "old\r\n");
  EXPECT_FALSE(testing::FileExists(temporary));

  Fill(document, {"newer"});
  ASSERT_EQ(Save({.keepBak = false}), 0);
  EXPECT_EQ(ReadFile(path), "newer\r\n");
  EXPECT_FALSE(testing::FileExists(bak)) << "an old .BAK goes too";
  EXPECT_FALSE(testing::FileExists(temporary));

  std::remove(path.c_str());
  Fill(document, {"first"});
  ASSERT_EQ(Save({.keepBak = true}), 0) << "no old file to move aside";
  EXPECT_EQ(ReadFile(path), "first\r\n");
  EXPECT_TRUE(dialogs.calls.empty());
}

// Whatever step of the save fails, files.bbs and its .BAK are as they were, nothing else is
// left in the directory and the document stays modified. Access denied (a locked or read-only
// file) gets its own window and ends the save; any other error offers another name.
TEST_F(FilesBbsIoTest, FailingSaveLeavesTheOldFileAndItsBackup) {
  const std::string old = NumberedLines(300, 70) + "no line end";
  const struct {
    const char* what;
    platform::FaultRule fault;
    bool readOnly;
    platform::DosError result;
  } cases[] = {
      {"locked", {.op = FileOp::Create, .pathContains = "FILES.BBS", .error = 5}, false, 5},
      {"read-only", {.op = FileOp::Create, .pathContains = "NOTHING"}, true, 5},
      {"disk full midway", {.op = FileOp::Write, .pathContains = "FILES.BBS", .skip = 1, .error = 39}, false, 39},
      {"flush", {.op = FileOp::Sync, .pathContains = "FILES.BBS", .error = 29}, false, 29},
      {"backup", {.op = FileOp::Link, .pathContains = "FILES.BBS", .error = 31}, false, 31},
      {"rename", {.op = FileOp::Rename, .pathContains = "FILES.BBS", .error = 5}, false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path());
    WriteFile(path, old);
    WriteFile(dir / "FILES.BAK", "older\r\n");
    if (c.readOnly) chmod(path.c_str(), 0444);
    Fill(document, {});
    for (int i = 0; i < 2400; ++i) document.AppendLine(std::string(140, 'n'));
    document.Modified = true;
    dialogs.calls.clear();
    platform::InjectFault(c.fault);
    EXPECT_EQ(Save({.keepBak = true}), c.result);
    platform::ClearFaults();
    const std::string call = c.result == 5 ? "denied " + path
                                           : "saveerror " + std::to_string(c.result) + " " + path;
    EXPECT_EQ(dialogs.calls, Strings{call});
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(ReadFile(dir / "FILES.BAK"), std::string(c.fault.op == FileOp::Rename ? old : "older\r\n"));
    EXPECT_EQ(Names(), (Strings{"FILES.BAK", "FILES.BBS"}));
    EXPECT_TRUE(document.Modified);
  }
}

// Saving elsewhere after an error: the document goes to the new name and the area's own
// files.bbs stays as it was.
TEST_F(FilesBbsIoTest, SaveErrorThenNewNameSavesThere) {
  const std::string other = dir / "ELSEWHERE.BBS";
  WriteFile(path, "old\r\n");
  Fill(document, {"new", ""});
  document.Modified = true;
  dialogs.saveAnswers = {other};
  platform::InjectFault({.op = FileOp::Create, .pathContains = "FILES.BBS", .error = 39});

  EXPECT_EQ(Save({.keepBak = true}), 0);
  EXPECT_EQ(dialogs.calls, Strings{"saveerror 39 " + path});
  EXPECT_EQ(ReadFile(other), "new\r\n\r\n");
  EXPECT_EQ(ReadFile(path), "old\r\n");
  EXPECT_FALSE(testing::FileExists(dir / "FILES.$$$"));
  EXPECT_FALSE(testing::FileExists(dir / "FILES.BAK"));
  EXPECT_FALSE(document.Modified);
}

TEST_F(FilesBbsIoTest, EveryNewNameFailingUntilTheOperatorGivesUp) {
  const std::string missingDir = dir / "NOWHERE/FILES.BBS";
  WriteFile(path, "old\r\n");
  Fill(document, {"new"});
  dialogs.saveAnswers = {missingDir};
  platform::InjectFault({.op = FileOp::Create, .pathContains = dir.path() + "FILES.BBS", .error = 39});

  EXPECT_EQ(Save(), 3);
  EXPECT_EQ(dialogs.calls, (Strings{"saveerror 39 " + path, "saveerror 3 " + missingDir}));
  EXPECT_EQ(ReadFile(path), "old\r\n");
  EXPECT_FALSE(testing::FileExists(dir / "FILES.$$$"));
}

// A files.bbs changed, replaced or removed on disk since it was loaded is not written over
// without asking. "No" writes nothing and keeps the document; "Yes" keeps what was on disk as
// the .BAK. After a save the file on disk is the one the document knows: no question then.
TEST_F(FilesBbsIoTest, ChangeOnDiskIsAskedAbout) {
  WriteFile(path, "A.ZIP        first\r\n");
  platform::FileIdentity identity;
  ASSERT_EQ(LoadFilesBbs(document, path, "", {}, dialogs, &identity), LoadResult::Loaded);
  document.SetText(1, "A.ZIP        edited");
  document.Modified = true;
  {
    std::ofstream upload(path, std::ios::binary | std::ios::app);
    upload << "B.ZIP        uploaded\r\n";
  }
  const std::string onDisk = "A.ZIP        first\r\nB.ZIP        uploaded\r\n";
  EXPECT_EQ(SaveFilesBbs(document, path, {.keepBak = true}, dialogs, &identity), kSaveDeclined);
  EXPECT_EQ(dialogs.calls, Strings{"changed " + path});
  EXPECT_EQ(ReadFile(path), onDisk);
  EXPECT_TRUE(document.Modified);

  dialogs.overwriteChanged = true;
  ASSERT_EQ(SaveFilesBbs(document, path, {.keepBak = true}, dialogs, &identity), 0);
  EXPECT_EQ(ReadFile(path), "A.ZIP        edited\r\n\r\n");  // two lines are always written
  EXPECT_EQ(ReadFile(dir / "FILES.BAK"), onDisk) << "the uploaded line is not lost";

  dialogs.calls.clear();
  document.Modified = true;
  ASSERT_EQ(SaveFilesBbs(document, path, {}, dialogs, &identity), 0);
  EXPECT_TRUE(dialogs.calls.empty()) << "a file saved by the editor is not a change on disk";

  // Another file of the same size and time under the name, and no file at all.
  struct stat old;
  ASSERT_EQ(stat(path.c_str(), &old), 0);
  WriteFile(dir / "other", ReadFile(path));
  const timespec times[2] = {old.st_atim, old.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir / "other").c_str(), times, 0), 0);
  ASSERT_EQ(std::rename((dir / "other").c_str(), path.c_str()), 0);
  dialogs.overwriteChanged = false;
  EXPECT_EQ(SaveFilesBbs(document, path, {}, dialogs, &identity), kSaveDeclined);
  std::remove(path.c_str());
  EXPECT_EQ(SaveFilesBbs(document, path, {}, dialogs, &identity), kSaveDeclined);
  EXPECT_EQ(dialogs.calls, (Strings{"changed " + path, "changed " + path}));
}

// The .$$$ an older version (or a save cut short) left beside files.bbs may be the only whole
// copy of an older list: the load says it is there, and no save touches it.
TEST_F(FilesBbsIoTest, WorkFileOfAnOlderSaveIsReportedAndKept) {
  WriteFile(path, "-cut short\r\n");
  WriteFile(dir / "files.$$$", "-the whole old list\r\n");
  ASSERT_EQ(Load(), LoadResult::Loaded);
  EXPECT_EQ(dialogs.calls, Strings{"leftover " + TemporaryName(path)});
  document.Modified = true;
  ASSERT_EQ(Save({.keepBak = true}), 0);
  ASSERT_EQ(Save({.keepBak = false}), 0);
  EXPECT_EQ(ReadFile(dir / "files.$$$"), "-the whole old list\r\n");
}

// A files.bbs that is a symlink stays one; the file it points to gets the new content and its
// backup beside it.
TEST_F(FilesBbsIoTest, SymlinkedFilesBbsIsSavedAtItsTarget) {
  WriteFile(dir / "store/area1.bbs", "-old\r\n");
  ASSERT_EQ(symlink("store/area1.bbs", path.c_str()), 0);
  ASSERT_EQ(Load(), LoadResult::Loaded);
  Fill(document, {"-new"});
  ASSERT_EQ(Save({.keepBak = true}), 0);
  struct stat info;
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(ReadFile(dir / "store/area1.bbs"), "-new\r\n");
  EXPECT_EQ(ReadFile(dir / "store/area1.bak"), "-old\r\n");
  EXPECT_EQ(Names(), (Strings{"FILES.BBS", "store"}));
}

// The area database names FILES.BBS; the file keeps the spelling it has on disk, and the .BAK
// takes the same spelling.
TEST_F(FilesBbsIoTest, SaveKeepsTheNamesOnDisk) {
  const struct {
    const char* onDisk;
    bool keepBak;
    Strings names;
  } cases[] = {
      {"files.bbs", true, {"files.bak", "files.bbs"}}, {"files.bbs", false, {"files.bbs"}},
      {"Files.Bbs", true, {"Files.Bak", "Files.Bbs"}}, {"Files.Bbs", false, {"Files.Bbs"}},
      {"FILES.BBS", true, {"FILES.BAK", "FILES.BBS"}}, {"FILES.BBS", false, {"FILES.BBS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.onDisk) + (c.keepBak ? " keep" : ""));
    std::filesystem::remove_all(dir.path());
    WriteFile(dir / c.onDisk, "-old\r\n");
    Fill(document, {"-new"});
    ASSERT_EQ(Save({.keepBak = c.keepBak}), 0);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(ReadFile(dir / c.onDisk), "-new\r\n");
    if (c.keepBak) {
      EXPECT_EQ(ReadFile(dir / c.names[0]), "-old\r\n");
    }
  }
}

// A FIFO or a device where files.bbs should be never blocks the editor; it is refused as an
// unreadable file is. (In a child with a deadline: a blocking open would hang the test.)
TEST_F(FilesBbsIoTest, FifoOrDeviceInPlaceOfTheFileIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
  for (const char* target : {"fifo", "/dev/zero"}) {
    SCOPED_TRACE(target);
    std::remove(path.c_str());
    ASSERT_EQ(symlink(target, path.c_str()), 0);
    testing::ChildResult child = testing::RunInChild(
        [&] {
          return Load() == LoadResult::Failed && dialogs.calls == Strings{"denied files.bbs"} ? 0 : 1;
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(child.finished) << "the load waited";
    EXPECT_EQ(child.exitStatus, 0);
  }
}

TEST_F(FilesBbsIoTest, CreateFromHeadTextFailsCleanly) {
  EXPECT_EQ(CreateFilesBbsFromHeadText(dir / "NOWHERE/FILES.BBS", dir / "headtext.klm"), 3);
  WriteFile(dir / "headtext.klm", NumberedLines(100));
  platform::InjectFault({.op = FileOp::Write, .pathContains = "FILES.BBS", .error = 39});
  EXPECT_EQ(CreateFilesBbsFromHeadText(path, dir / "headtext.klm"), 39);
  EXPECT_FALSE(testing::FileExists(path)) << "a half-written file is not left behind";
}

TEST_F(FilesBbsIoTest, ImportInsertsUnderTheCurrentLine) {
  const std::string import = dir / "IMPORT.KLM";
  Fill(document, {"a", "b"});
  WriteFile(import, "x\r\ny");
  ImportedLines imported;
  ASSERT_EQ(ImportLinesFile(document, import, true, true, &imported), 0);
  EXPECT_EQ(Lines(document), (Strings{"a", " x", " y", "b"}));
  EXPECT_EQ(document.CurrentLine, 2);
  EXPECT_EQ(imported.firstLine, 2);
  EXPECT_EQ(imported.count, 2);
  EXPECT_TRUE(document.Modified);
  EXPECT_FALSE(testing::FileExists(import)) << "a hand-over file is used up";

  WriteFile(import, std::string(200, 'z') + "\r\n");
  document.CurrentLine = 1;
  ASSERT_EQ(ImportLinesFile(document, import, false, false), 0);
  EXPECT_EQ(document.GetText(1), std::string(150, 'z'));
  EXPECT_EQ(document.GetText(2), "a");
  EXPECT_TRUE(testing::FileExists(import));
}

TEST_F(FilesBbsIoTest, ImportFailuresLoseNothing) {
  Fill(document, {"a"});
  EXPECT_EQ(ImportLinesFile(document, dir / "MISSING.KLM", true, false), 2);
  EXPECT_EQ(Lines(document), Strings{"a"});
  EXPECT_FALSE(document.Modified);

  // The document fills up on the way: the rest of the hand-over file must not be deleted
  // with it.
  const std::string import = dir / "HURLTMP.KLM";
  WriteFile(import, NumberedLines(1000));
  Fill(document, {"a"});
  document.SetMemoryLimit(document.MemoryInUse() + 4096);
  ImportedLines imported;
  EXPECT_EQ(ImportLinesFile(document, import, true, false, &imported), 8);
  EXPECT_GT(imported.count, 1u);
  EXPECT_LT(imported.count, 1000u);
  EXPECT_EQ(document.LineCount(), imported.count + 1);
  EXPECT_EQ(document.GetText(2), "line 1");
  EXPECT_EQ(document.GetText(document.LineCount()), "line " + std::to_string(imported.count));
  EXPECT_TRUE(testing::FileExists(import));
}

}  // namespace
}  // namespace kalmo
