// Replacing a file whole: what is under the name before, during and after a replacement, the
// spelling, mode and symlink of the file kept, the backup, what is refused, and every failing
// step leaving the old file and its backup as they were with nothing left behind.
#include "platform/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

using Names = std::vector<std::string>;

class FileReplace : public PlatformTest {
 protected:
  static DosError Replace(std::string_view dosPath, std::string_view bytes,
                          const ReplaceOptions& options = {}, FileIdentity* saved = nullptr) {
    FileReplacer replacement;
    if (DosError error = replacement.Begin(dosPath, options)) return error;
    uint32_t written = 0;
    if (DosError error = replacement.File().Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written))
      return error;
    return replacement.Commit(saved);
  }
};

TEST_F(FileReplace, NewContentTakesTheNameWithTheFilesSpellingAndMode) {
  Write("Area/files.bbs", "old");
  chmod(Native("Area/files.bbs").c_str(), 0640);
  FileReplacer replacement;
  ASSERT_EQ(replacement.Begin("C:\\AREA\\FILES.BBS"), kDosOk);
  uint32_t written = 0;
  ASSERT_EQ(replacement.File().Write("new", 3, &written), kDosOk);
  EXPECT_EQ(Read("Area/files.bbs"), "old") << "the name holds the old file until the commit";
  FileIdentity saved;
  ASSERT_EQ(replacement.Commit(&saved), kDosOk);
  EXPECT_EQ(Read("Area/files.bbs"), "new");
  EXPECT_EQ(NamesIn("Area"), Names{"files.bbs"});
  struct stat info;
  ASSERT_EQ(stat(Native("Area/files.bbs").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  FileIdentity now;
  ASSERT_EQ(IdentifyFile("C:\\AREA\\FILES.BBS", &now), kDosOk);
  EXPECT_EQ(saved, now);

  ASSERT_EQ(Replace("C:\\AREA\\New.Txt", "fresh"), kDosOk);
  EXPECT_EQ(NamesIn("Area"), (Names{"New.Txt", "files.bbs"})) << "a new file is named as written";
}

TEST_F(FileReplace, BackupIsKeptDroppedOrLeftAlone) {
  const struct {
    BackupMode mode;
    Names names;
    const char* backup;
  } cases[] = {
      {BackupMode::Keep, {"files.bak", "files.bbs"}, "old"},  // the older FILES.BAK is gone
      {BackupMode::Drop, {"files.bbs"}, nullptr},
      {BackupMode::None, {"FILES.BAK", "files.bbs"}, "older"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    std::filesystem::remove_all(Native("Area"));
    Write("Area/files.bbs", "old");
    Write("Area/FILES.BAK", "older");
    ASSERT_EQ(Replace("C:\\AREA\\FILES.BBS", "new", {.backup = c.mode}), kDosOk);
    EXPECT_EQ(NamesIn("Area"), c.names);
    EXPECT_EQ(Read("Area/files.bbs"), "new");
    if (c.backup != nullptr) {
      EXPECT_EQ(Read("Area/" + c.names[0]), c.backup);
    }
  }
  // A file without an old version has nothing to back up.
  ASSERT_EQ(Replace("C:\\AREA\\NEW.BBS", "first", {.backup = BackupMode::Keep}), kDosOk);
  EXPECT_FALSE(testing::FileExists(Native("Area/NEW.BAK")));
}

// The file a symlink points to is replaced (its backup beside it); the link stays a link.
TEST_F(FileReplace, FollowsASymlinkToItsTarget) {
  Write("Store/area1.bbs", "old");
  testing::MakeDirs(Native("Area"));
  ASSERT_EQ(symlink("../Store/area1.bbs", Native("Area/FILES.BBS").c_str()), 0);
  ASSERT_EQ(Replace("C:\\AREA\\FILES.BBS", "new", {.backup = BackupMode::Keep}), kDosOk);
  struct stat info;
  ASSERT_EQ(lstat(Native("Area/FILES.BBS").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Read("Store/area1.bbs"), "new");
  EXPECT_EQ(Read("Store/area1.bak"), "old");
  EXPECT_EQ(NamesIn("Area"), Names{"FILES.BBS"});
}

TEST_F(FileReplace, OnlyARegularWritableFileIsReplaced) {
  ASSERT_EQ(mkfifo(Native("fifo").c_str(), 0666), 0);
  ASSERT_EQ(symlink("/dev/null", Native("null.lnk").c_str()), 0);
  testing::MakeDirs(Native("Dir"));
  Write("ro.txt", "kept");
  chmod(Native("ro.txt").c_str(), 0444);
  for (const char* path : {"C:\\FIFO", "C:\\NULL.LNK", "C:\\DIR", "C:\\RO.TXT"}) {
    EXPECT_EQ(Replace(path, "new"), kDosAccessDenied) << path;
  }
  EXPECT_EQ(Replace("C:\\NODIR\\X.TXT", "new"), kDosPathNotFound);
  EXPECT_EQ(Read("ro.txt"), "kept");
  EXPECT_EQ(NamesIn(""), (Names{"Dir", "fifo", "null.lnk", "ro.txt"}));
}

// Whatever step fails, the old file is as it was and no temporary file is left; so is the
// backup, but for a failing rename, before which the old file has become the backup already.
// A replacement given up or never committed changes nothing either.
TEST_F(FileReplace, FailingStepLeavesTheOldFileAndNothingElse) {
  const FileOp steps[] = {FileOp::Create, FileOp::Write, FileOp::Sync,
                          FileOp::Close,  FileOp::Link,  FileOp::Rename};
  for (FileOp step : steps) {
    SCOPED_TRACE(static_cast<int>(step));
    Write("Area/FILES.BBS", "old");
    Write("Area/FILES.BAK", "older");
    InjectFault({.op = step, .pathContains = "FILES.BBS", .error = kDosWriteFault});
    EXPECT_EQ(Replace("C:\\AREA\\FILES.BBS", "new", {.backup = BackupMode::Keep}), kDosWriteFault);
    ClearFaults();
    EXPECT_EQ(Read("Area/FILES.BBS"), "old");
    EXPECT_EQ(Read("Area/FILES.BAK"), step == FileOp::Rename ? "old" : "older");
    EXPECT_EQ(NamesIn("Area"), (Names{"FILES.BAK", "FILES.BBS"}));
  }
  {
    FileReplacer replacement;
    ASSERT_EQ(replacement.Begin("C:\\AREA\\FILES.BBS"), kDosOk);
    uint32_t written = 0;
    replacement.File().Write("new", 3, &written);
  }
  FileReplacer replacement;
  ASSERT_EQ(replacement.Begin("C:\\AREA\\FILES.BBS"), kDosOk);
  replacement.Abandon();
  EXPECT_EQ(replacement.Commit(), kDosInvalidHandle);
  EXPECT_EQ(Read("Area/FILES.BBS"), "old");
  EXPECT_EQ(NamesIn("Area"), (Names{"FILES.BAK", "FILES.BBS"}));
}

// Several replacements committed together: each file is the old version or the new one on its
// own (one whose flush, close or rename fails keeps its old content, the others take their new
// one), every step is asked of the fault injection in order, and each directory is flushed once
// after the renames.
TEST_F(FileReplace, CommittedTogetherEachOnItsOwn) {
  const char* const names[] = {"A.TXT", "B.TXT", "C.TXT", "D.TXT"};
  for (FileOp failing : {FileOp::Sync, FileOp::Close, FileOp::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    for (const char* name : names) Write(std::string("Area/") + name, "old");
    std::vector<std::unique_ptr<FileReplacer>> replacers;
    for (const char* name : names) {
      replacers.push_back(std::make_unique<FileReplacer>());
      ASSERT_EQ(replacers.back()->Begin(std::string("C:\\AREA\\") + name), kDosOk);
      uint32_t written = 0;
      replacers.back()->File().Write("new", 3, &written);
    }
    std::string steps;
    InjectFault({.op = failing, .pathContains = "B.TXT", .error = kDosWriteFault});
    for (FileOp op : {FileOp::Sync, FileOp::Rename})
      InjectFault({.op = op, .pathContains = "AREA", .times = -1, .error = kDosOk,
                   .action = [&steps, op] { steps += op == FileOp::Sync ? 'S' : 'R'; }});
    std::vector<FileReplacer*> together;
    for (auto& replacer : replacers) together.push_back(replacer.get());
    std::vector<DosError> results;
    FileReplacer::CommitTogether(together, &results);
    ClearFaults();
    EXPECT_EQ(results, (std::vector<DosError>{kDosOk, kDosWriteFault, kDosOk, kDosOk}));
    EXPECT_EQ(Read("Area/A.TXT"), "new");
    EXPECT_EQ(Read("Area/B.TXT"), "old");
    EXPECT_EQ(Read("Area/D.TXT"), "new");
    EXPECT_EQ(NamesIn("Area"), (Names{"A.TXT", "B.TXT", "C.TXT", "D.TXT"})) << "no temporary file is left";
    // The four flushes first, then the renames (B's is asked too when it is the one that
    // fails), then the directory once.
    EXPECT_EQ(steps, failing == FileOp::Rename ? "SSSSRRRRS" : "SSSSRRRS");
  }
}

// The backup is the old file itself under a second name; a disk without hard links (told by
// DOS error 1 here) gets a copy instead.
TEST_F(FileReplace, BackupIsALinkOrACopy) {
  for (bool links : {true, false}) {
    SCOPED_TRACE(links);
    Write("Area/FILES.BBS", "old");
    struct stat old;
    ASSERT_EQ(stat(Native("Area/FILES.BBS").c_str(), &old), 0);
    if (!links) InjectFault({.op = FileOp::Link, .pathContains = "FILES.BBS", .error = kDosInvalidFunction});
    ASSERT_EQ(Replace("C:\\AREA\\FILES.BBS", "new", {.backup = BackupMode::Keep}), kDosOk);
    ClearFaults();
    EXPECT_EQ(Read("Area/FILES.BAK"), "old");
    struct stat backup;
    ASSERT_EQ(stat(Native("Area/FILES.BAK").c_str(), &backup), 0);
    EXPECT_EQ(backup.st_ino == old.st_ino, links);
    EXPECT_EQ(NamesIn("Area"), (Names{"FILES.BAK", "FILES.BBS"}));
  }
}

}  // namespace
}  // namespace kalmo::platform
