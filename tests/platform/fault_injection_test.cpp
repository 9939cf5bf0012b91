// Injected faults: which calls fail, and that a failing call leaves the disk alone.
#include "platform/fault_injection.h"

#include "platform/dir_search.h"
#include "platform/dos_file.h"
#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

using FaultInjectionTest = PlatformTest;

// An empty pathContains matches every path. The rule lets one open through, fails the next two and
// is then used up, so the fourth succeeds again.
TEST_F(FaultInjectionTest, SkipThenFailForTimes) {
  Write("a.txt", "a");
  InjectFault(
      {.op = FileOp::Open, .pathContains = "", .skip = 1, .times = 2, .error = kDosSharingViolation});
  std::vector<DosError> results;
  for (int i = 0; i < 4; ++i) {
    // A new object for each round keeps a file opened earlier from affecting the next open.
    DosFile file;
    results.push_back(file.Open("C:\\A.TXT", OpenMode::Read));
  }
  EXPECT_EQ(results, (std::vector<DosError>{kDosOk, kDosSharingViolation, kDosSharingViolation,
                                            kDosOk}));
}

// A times of -1 never runs out, so only ClearFaults ends the rule. The directory must be missing
// after the failure, and the same call must then succeed.
TEST_F(FaultInjectionTest, ForeverUntilCleared) {
  InjectFault({.op = FileOp::MakeDir, .pathContains = "", .times = -1, .error = kDosAccessDenied});
  EXPECT_EQ(MakeDirectory("C:\\ONE"), kDosAccessDenied);
  EXPECT_EQ(MakeDirectory("C:\\TWO"), kDosAccessDenied);
  EXPECT_FALSE(testing::FileExists(Native("ONE")));
  ClearFaults();
  EXPECT_EQ(MakeDirectory("C:\\ONE"), kDosOk);
}

TEST_F(FaultInjectionTest, MatchesThePathCaseBlind) {
  Write("Area/files.bbs", "f");
  Write("Area/other.txt", "o");
  // The rule differs from the opened path in case and in its slashes and must still match. It
  // names no error, so the default, access denied, is returned.
  InjectFault({.op = FileOp::Open, .pathContains = "area/FILES.bbs", .times = -1});
  DosFile file;
  EXPECT_EQ(file.Open("C:\\AREA\\FILES.BBS", OpenMode::Read), kDosAccessDenied);
  EXPECT_EQ(file.Open("C:\\AREA\\OTHER.TXT", OpenMode::Read), kDosOk);
  file.Close();
  // Only the operation named fails.
  EXPECT_EQ(DeleteFile("C:\\AREA\\FILES.BBS"), kDosOk);
}

// Calls on an open file carry no path, so rules are matched against the path it was opened with.
// The rules are added after the open, and each of the four answers for its own operation.
TEST_F(FaultInjectionTest, OpenFileOperationsUseTheOpeningPath) {
  Write("log.txt", "0123456789");
  DosFile file;
  ASSERT_EQ(file.Open("C:\\LOG.TXT", OpenMode::ReadWrite), kDosOk);
  InjectFault({.op = FileOp::Seek, .pathContains = "LOG.TXT"});
  InjectFault({.op = FileOp::Truncate, .pathContains = "LOG.TXT"});
  InjectFault({.op = FileOp::SetStamp, .pathContains = "LOG.TXT", .error = kDosWriteFault});
  InjectFault({.op = FileOp::Close, .pathContains = "LOG.TXT", .error = kDosInvalidHandle});
  EXPECT_EQ(file.Seek(4), kDosAccessDenied);
  EXPECT_EQ(file.Position(), 0u);
  EXPECT_EQ(file.Truncate(), kDosAccessDenied);
  EXPECT_EQ(file.SetStamp(0x00210000), kDosWriteFault);
  EXPECT_EQ(file.Close(), kDosInvalidHandle);
  EXPECT_FALSE(file.IsOpen());  // the handle is given up all the same
  // All ten bytes are still there, so the failed Truncate cut nothing.
  EXPECT_EQ(Read("log.txt"), "0123456789");
}

TEST_F(FaultInjectionTest, InjectedDiskFullWritesNothing) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\OUT.BIN"), kDosOk);
  // The skip lets the first write through, so the failure meets a file that already has five bytes
  // and a position to keep.
  InjectFault({.op = FileOp::Write, .pathContains = "", .skip = 1, .error = kDosDiskFull});
  uint32_t written = 0;
  ASSERT_EQ(file.Write("first", 5, &written), kDosOk);
  EXPECT_EQ(file.Write("second", 6, &written), kDosDiskFull);
  // The count is set to 0 on failure; otherwise the 5 of the first write would still stand in it.
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(file.Position(), 5u);
  file.Close();
  EXPECT_EQ(Read("OUT.BIN"), "first");
}

// A disk that fills at a chosen byte: the writes go through while they fit, the one that goes
// past the byte puts what fits and fails with the rule's error, and every later one writes
// nothing.
TEST_F(FaultInjectionTest, DiskFullAtAChosenByte) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\OUT.BIN"), kDosOk);
  // The limit of 8 counts bytes over all writes: 5 fit, then 3 of the next 6 ("sec"), then none.
  // The rule needs no skip, since writes below the limit pass.
  InjectFault({.op = FileOp::Write, .pathContains = "OUT.BIN", .error = kDosDiskFull, .diskFullAfter = 8});
  uint32_t written = 0;
  ASSERT_EQ(file.Write("first", 5, &written), kDosOk);
  EXPECT_EQ(file.Write("second", 6, &written), kDosDiskFull);
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(file.Write("third", 5, &written), kDosDiskFull);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(file.Position(), 8u);
  file.Close();
  EXPECT_EQ(Read("OUT.BIN"), "firstsec");
}

TEST_F(FaultInjectionTest, RenameRulesMayNameTheTarget) {
  Write("files.bbs", "list");
  // Only the new name contains ".$$$", so this rule can match through the target alone.
  InjectFault({.op = FileOp::Rename, .pathContains = ".$$$"});
  EXPECT_EQ(RenameFile("C:\\FILES.BBS", "C:\\FILES.$$$"), kDosAccessDenied);
  EXPECT_EQ(Read("files.bbs"), "list");
  // One rename counts once even when both of its paths match.
  InjectFault({.op = FileOp::Rename, .pathContains = "FILES", .skip = 1, .times = 1});
  // Both names contain FILES. If each counted, the skip would be used up by the first name and
  // this rename would fail on the second.
  EXPECT_EQ(RenameFile("C:\\FILES.BBS", "C:\\FILES.BAK"), kDosOk);
  // The failed rename leaves FILES.BAK in place, which lets the same call succeed once the rule is
  // used up.
  EXPECT_EQ(RenameFile("C:\\FILES.BAK", "C:\\FILES.BBS"), kDosAccessDenied);
  EXPECT_EQ(RenameFile("C:\\FILES.BAK", "C:\\FILES.BBS"), kDosOk);
}

TEST_F(FaultInjectionTest, DirectorySearchCanFail) {
  Write("Area/a.txt", "");
  Write("Area/b.txt", "");
  // The injected error is the one that normally ends a search, so the caller sees a shorter
  // directory and not a failure. FindFirst is a separate operation and still succeeds.
  InjectFault({.op = FileOp::FindNext, .pathContains = "AREA", .error = kDosNoMoreFiles});
  DirSearch search;
  DirEntry entry;
  ASSERT_EQ(search.FindFirst("C:\\AREA\\*.TXT", 0, &entry), kDosOk);
  EXPECT_EQ(search.FindNext(&entry), kDosNoMoreFiles);  // b.txt is never seen
  InjectFault({.op = FileOp::FindFirst, .pathContains = "", .error = kDosPathNotFound});
  EXPECT_EQ(search.FindFirst("C:\\AREA\\*.TXT", 0, &entry), kDosPathNotFound);
}

}  // namespace
}  // namespace kalmo::platform
