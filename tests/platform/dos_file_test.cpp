// Files the DOS way: reading and writing through DOS paths, and the DOS error numbers of the
// whole-file operations.
#include "platform/dos_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>

#include "platform/clock.h"
#include "platform/file_limits.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/child_process.h"

namespace kalmo::platform {
namespace {

using DosFileTest = PlatformTest;

// One DosFile object serves the whole test, so a closed or moved-from object must be able to open
// a file again. Each check builds on the position and contents left by the step before it.
TEST_F(DosFileTest, CreatesWritesSeeksAndTruncates) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\Data.Bin"), kDosOk);
  EXPECT_EQ(file.Path(), "C:\\Data.Bin");
  uint32_t count = 0;
  ASSERT_EQ(file.Write("HELLO WORLD", 11, &count), kDosOk);
  EXPECT_EQ(count, 11u);
  EXPECT_EQ(file.Position(), 11u);
  // Offset 6 is the "W", which leaves 11 - 6 = 5 bytes for a read that asks for 16.
  ASSERT_EQ(file.Seek(6), kDosOk);
  char buffer[16] = {};
  ASSERT_EQ(file.Read(buffer, sizeof buffer, &count), kDosOk);
  EXPECT_EQ(std::string(buffer, count), "WORLD");  // short count at the end is no error
  // Truncate cuts at the current position, so the seek has to come first. The read left the
  // position at 11, where a cut would keep the whole text.
  ASSERT_EQ(file.Seek(5), kDosOk);
  ASSERT_EQ(file.Truncate(), kDosOk);
  uint32_t size = 0;
  ASSERT_EQ(file.Size(&size), kDosOk);
  EXPECT_EQ(size, 5u);
  ASSERT_EQ(file.SeekToEnd(), kDosOk);
  EXPECT_EQ(file.Position(), 5u);
  EXPECT_EQ(file.Close(), kDosOk);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(Read("Data.Bin"), "HELLO");  // the new name as written

  // Another spelling must reach the same Data.Bin. The seek to the end is needed too: a write at
  // the start would put the "!" over the "H".
  ASSERT_EQ(file.Open("c:\\DATA.BIN", OpenMode::ReadWrite), kDosOk);
  ASSERT_EQ(file.SeekToEnd(), kDosOk);
  ASSERT_EQ(file.Write("!", 1, &count), kDosOk);
  // The move hands over the open handle: the source reports itself closed and the new owner does
  // the closing. The source is used again on purpose below, for the Create.
  DosFile moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(moved.Close(), kDosOk);
  EXPECT_EQ(Read("Data.Bin"), "HELLO!");
  ASSERT_EQ(file.Create("C:\\DATA.BIN"), kDosOk);  // truncates the existing file
  file.Close();
  EXPECT_EQ(Read("Data.Bin"), "");
}

TEST_F(DosFileTest, OpenReportsDosErrors) {
  Write("Dir/file.txt", "x");
  Write("ro.txt", "r");
  chmod(Native("ro.txt").c_str(), 0444);
  struct Case {
    const char* path;
    OpenMode mode;
    DosError error;
  };
  // A missing last name is "file not found", while a missing directory on the way is "path not
  // found". A directory given as the file is refused in both modes tried, and drive D: is not
  // mapped here.
  const Case cases[] = {
      {"C:\\DIR\\FILE.TXT", OpenMode::Read, kDosOk},
      {"C:\\DIR\\NONE.TXT", OpenMode::Read, kDosFileNotFound},
      {"C:\\NODIR\\FILE.TXT", OpenMode::Read, kDosPathNotFound},
      {"C:\\DIR", OpenMode::Read, kDosAccessDenied},
      {"C:\\DIR", OpenMode::ReadWrite, kDosAccessDenied},
      {"C:\\RO.TXT", OpenMode::Read, kDosOk},
      {"C:\\RO.TXT", OpenMode::Write, kDosAccessDenied},  // read-only by its mode, even for root
      {"C:\\RO.TXT", OpenMode::ReadWrite, kDosAccessDenied},
      {"D:\\FILE.TXT", OpenMode::Read, kDosInvalidDrive},
  };
  for (const Case& c : cases) {
    // A new object for each case keeps an earlier open from showing up in the IsOpen check.
    DosFile file;
    EXPECT_EQ(file.Open(c.path, c.mode), c.error) << c.path;
    EXPECT_EQ(file.IsOpen(), c.error == kDosOk) << c.path;
  }
  DosFile file;
  EXPECT_EQ(file.Create("C:\\DIR"), kDosAccessDenied);
  EXPECT_EQ(file.Create("C:\\RO.TXT"), kDosAccessDenied);
  // Create empties an existing file when it succeeds, so the refusal has to come before the
  // contents are touched.
  EXPECT_EQ(Read("ro.txt"), "r");
  EXPECT_EQ(file.Create("C:\\NODIR\\NEW.TXT"), kDosPathNotFound);
  uint32_t got = 0;
  char byte;
  // Each Create above failed, so this object has never held an open file, and both calls must say
  // so instead of reaching the system.
  EXPECT_EQ(file.Read(&byte, 1, &got), kDosInvalidHandle);
  EXPECT_EQ(file.Close(), kDosInvalidHandle);
}

// A FIFO or a device where a file is expected is refused at once, as an unreadable file is:
// nothing may wait for a writer that never comes or read endless bytes. Each case runs in a
// child with a deadline, so that a regression shows as a failure instead of a hung test.
TEST_F(DosFileTest, OnlyRegularFilesOpenAndNothingWaits) {
  ASSERT_EQ(mkfifo(Native("fifo").c_str(), 0666), 0);
  ASSERT_EQ(symlink("/dev/zero", Native("zero.lnk").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", Native("null.lnk").c_str()), 0);
  // The cases differ in which opening call they make, so each carries its own function. The last
  // path is a native one without a drive letter, to show that the rule does not depend on the DOS
  // form.
  const struct {
    const char* path;
    std::function<DosError(DosFile&, const char*)> open;
  } cases[] = {
      {"C:\\FIFO", [](DosFile& f, const char* p) { return f.Open(p, OpenMode::Read); }},
      {"C:\\FIFO", [](DosFile& f, const char* p) { return f.Open(p, OpenMode::Write); }},
      {"C:\\FIFO", [](DosFile& f, const char* p) { return f.Create(p); }},
      {"C:\\FIFO", [](DosFile& f, const char* p) { return f.OpenForAppend(p); }},
      {"C:\\ZERO.LNK", [](DosFile& f, const char* p) { return f.Open(p, OpenMode::Read); }},
      {"C:\\NULL.LNK", [](DosFile& f, const char* p) { return f.Create(p); }},
      {"/dev/full", [](DosFile& f, const char* p) { return f.Open(p, OpenMode::Write); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // By default, opening a FIFO blocks until the other end is opened, and no case here opens it.
    // A child still waiting after five seconds comes back as not finished, which the first check
    // below reports apart from a wrong result.
    testing::ChildResult child = testing::RunInChild(
        [&] {
          DosFile file;
          // The verdict travels as the exit status because a failed expectation inside the child
          // would not be counted in the parent. Zero needs both the right error and a file left
          // closed.
          return c.open(file, c.path) == kDosAccessDenied && !file.IsOpen() ? 0 : 1;
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(child.finished) << "the open waited";
    EXPECT_EQ(child.exitStatus, 0);
  }
  struct stat info;
  // A Create that put a regular file in place of the FIFO would change the type under this name,
  // and lstat looks at the name itself without following links.
  ASSERT_EQ(lstat(Native("fifo").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is still a FIFO";
}

// A file read while another program appends to it ends where it ended at the open, and the
// identity taken at the open is of that state.
TEST_F(DosFileTest, ReadsStopAtTheSizeSeenAtOpen) {
  Write("growing.dat", "0123456789");
  DosFile file;
  ASSERT_EQ(file.Open("C:\\GROWING.DAT", OpenMode::Read), kDosOk);
  EXPECT_EQ(file.IdentityAtOpen().size, 10u);
  // The appender goes round DosFile with a plain descriptor, as another program would. It makes
  // the file 18 bytes long while the reader still has it open.
  int appender = open(Native("growing.dat").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(appender, 0);
  ASSERT_EQ(write(appender, "appended", 8), 8);
  close(appender);
  char buffer[64];
  uint32_t got = 0;
  // The buffer has room for all 18 bytes, yet only the first 10 may arrive. The next read then
  // reports the end as success with a count of 0, although 8 more bytes lie behind it.
  ASSERT_EQ(file.Read(buffer, sizeof buffer, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "0123456789");
  ASSERT_EQ(file.Read(buffer, sizeof buffer, &got), kDosOk);
  EXPECT_EQ(got, 0u);
  FileIdentity now;
  ASSERT_EQ(IdentifyFile("C:\\GROWING.DAT", &now), kDosOk);
  // The size went from 10 to 18, so the identities differ. The equal inode shows that it is still
  // the same file in a later state, not a replacement.
  EXPECT_NE(now, file.IdentityAtOpen());
  EXPECT_EQ(now.inode, file.IdentityAtOpen().inode);
  // The variable still holds the identity found above, so a failing call has to clear its exists
  // flag itself.
  EXPECT_EQ(IdentifyFile("C:\\NONE.DAT", &now), kDosFileNotFound);
  EXPECT_FALSE(now.exists);
}

// A write past the file size limit fails like a write on a full disk instead of ending the
// program (SIGXFSZ ignored, as the programs have it); in a child, whose limits are its own.
TEST_F(DosFileTest, WritePastTheSizeLimitIsDiskFull) {
  testing::ChildResult child = testing::RunInChild(
      [&] {
        // This has to run before the writes, since the default action of SIGXFSZ is to end the
        // process.
        LetOverlargeWritesFail();
        rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        DosFile file;
        if (file.Create("C:\\BIG.DAT") != kDosOk) return 3;
        std::string block(3000, 'x');
        uint32_t written = 0;
        if (file.Write(block.data(), 3000, &written) != kDosOk) return 4;
        // The first write fills 3000 of the 4096 bytes, so 1096 of the second still fit. The count
        // must report that part along with the error. The other exit codes tell which step went
        // wrong.
        return file.Write(block.data(), 3000, &written) == kDosDiskFull && written == 1096 ? 0 : 5;
      },
      std::chrono::seconds(10));
  EXPECT_TRUE(child.finished);
  EXPECT_EQ(child.exitStatus, 0);
}

// Appending never writes over what is there, and creates a missing file.
TEST_F(DosFileTest, OpenForAppendOnlyEverAppends) {
  DosFile file;
  uint32_t count = 0;
  ASSERT_EQ(file.OpenForAppend("C:\\Log.Txt"), kDosOk);
  ASSERT_EQ(file.Write("one ", 4, &count), kDosOk);
  // The seek succeeds but must not steer the next write: "two " still goes after "one ". If the
  // position counted, it would replace "one ".
  ASSERT_EQ(file.Seek(0), kDosOk);
  ASSERT_EQ(file.Write("two ", 4, &count), kDosOk);
  file.Close();
  // The upper-case spelling has to find Log.Txt and go on at its end; a second file would leave
  // "three" out of the text read below.
  ASSERT_EQ(file.OpenForAppend("C:\\LOG.TXT"), kDosOk);
  ASSERT_EQ(file.Write("three", 5, &count), kDosOk);
  file.Close();
  EXPECT_EQ(Read("Log.Txt"), "one two three");
}

TEST_F(DosFileTest, DeleteFollowsDosRules) {
  Write("Files/old.txt", "x");
  Write("Files/ro.txt", "x");
  chmod(Native("Files/ro.txt").c_str(), 0444);
  EXPECT_EQ(DeleteFile("C:\\FILES\\OLD.TXT"), kDosOk);
  EXPECT_FALSE(testing::FileExists(Native("Files/old.txt")));
  // The same call succeeded just before, so this shows that the file is gone for case-blind
  // lookups too.
  EXPECT_EQ(DeleteFile("C:\\FILES\\OLD.TXT"), kDosFileNotFound);
  EXPECT_EQ(DeleteFile("C:\\NODIR\\OLD.TXT"), kDosPathNotFound);
  EXPECT_EQ(DeleteFile("C:\\FILES"), kDosAccessDenied);
  // A POSIX system decides on an unlink by the rights on the directory, not by the file's mode, so
  // the refusal of a read-only file has to come from DeleteFile.
  EXPECT_EQ(DeleteFile("C:\\FILES\\RO.TXT"), kDosAccessDenied);
  EXPECT_TRUE(testing::FileExists(Native("Files/ro.txt")));
}

TEST_F(DosFileTest, RenameNeverOverwrites) {
  Write("Files/files.bbs", "list");
  Write("Files/other.txt", "other");
  // A plain POSIX rename silently replaces an existing target. Both files are read back because
  // either could be lost if that happened.
  EXPECT_EQ(RenameFile("C:\\FILES\\FILES.BBS", "C:\\FILES\\OTHER.TXT"), kDosAccessDenied);
  EXPECT_EQ(Read("Files/files.bbs"), "list");
  EXPECT_EQ(Read("Files/other.txt"), "other");
  EXPECT_EQ(RenameFile("C:\\FILES\\NONE.BBS", "C:\\FILES\\X.BBS"), kDosFileNotFound);
  EXPECT_EQ(RenameFile("C:\\FILES\\FILES.BBS", "C:\\NODIR\\FILES.BBS"), kDosPathNotFound);
  // An unmapped target drive is reported as such, not as a move between devices.
  EXPECT_EQ(RenameFile("C:\\FILES\\FILES.BBS", "D:\\FILES.BBS"), kDosInvalidDrive);

  // The target takes its spelling from the call, so the file is now FILES.$$$ in capitals, while
  // the directory part still matches the existing Files.
  ASSERT_EQ(RenameFile("C:\\FILES\\FILES.BBS", "C:\\FILES\\FILES.$$$"), kDosOk);
  EXPECT_EQ(Read("Files/FILES.$$$"), "list");
  EXPECT_FALSE(testing::FileExists(Native("Files/files.bbs")));
  // Moving into another directory of the same disk works as in DOS.
  testing::MakeDirs(Native("Other"));
  ASSERT_EQ(RenameFile("C:\\FILES\\FILES.$$$", "C:\\OTHER\\KEPT.BAK"), kDosOk);
  EXPECT_EQ(Read("Other/KEPT.BAK"), "list");
}

TEST_F(DosFileTest, RenameOntoItselfChangesTheCase) {
  Write("Files/readme.txt", "r");
  // Looked up case-blind, the target already exists, but it is the source itself. The rule against
  // overwriting must not refuse this.
  ASSERT_EQ(RenameFile("C:\\FILES\\readme.txt", "C:\\FILES\\README.TXT"), kDosOk);
  EXPECT_EQ(Read("Files/README.TXT"), "r");
  EXPECT_FALSE(testing::FileExists(Native("Files/readme.txt")));
  // With nothing to change, the call still succeeds and must not lose the file.
  EXPECT_EQ(RenameFile("C:\\FILES\\README.TXT", "C:\\FILES\\README.TXT"), kDosOk);
  EXPECT_EQ(Read("Files/README.TXT"), "r");
}

TEST_F(DosFileTest, RenameAcrossFileSystemsIsNotTheSameDevice) {
  struct stat here;
  struct stat shm;
  // The error can only arise between two devices, so the test is skipped when /dev/shm is absent
  // or lies on the same one.
  if (stat(root().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev) {
    GTEST_SKIP() << "no second file system";
  }
  // The process id keeps test runs going on at the same time from sharing a target name.
  std::string away = "/dev/shm/kalmo-platform-rename-" + std::to_string(getpid());
  Write("move.txt", "m");
  EXPECT_EQ(RenameFile("C:\\MOVE.TXT", away), kDosNotSameDevice);
  EXPECT_TRUE(testing::FileExists(Native("move.txt")));
  // Cleans up in case the rename did go through; normally there is nothing to remove and the
  // result does not matter.
  unlink(away.c_str());
}

TEST_F(DosFileTest, DirectoriesAndTheCurrentDirectory) {
  EXPECT_EQ(MakeDirectory("C:\\Area1"), kDosOk);
  EXPECT_TRUE(testing::FileExists(Native("Area1")));
  EXPECT_EQ(MakeDirectory("C:\\AREA1"), kDosAccessDenied);  // exists (case-blind)
  EXPECT_EQ(MakeDirectory("C:\\NODIR\\AREA"), kDosPathNotFound);
  Write("Area1/file.txt", "x");
  EXPECT_EQ(RemoveDirectory("C:\\AREA1"), kDosAccessDenied);  // not empty
  // Unlike DeleteFile, which reports a missing last name as "file not found", removing a missing
  // directory is "path not found".
  EXPECT_EQ(RemoveDirectory("C:\\NONE"), kDosPathNotFound);

  ASSERT_EQ(SetCurrentDirectory("C:\\AREA1"), kDosOk);
  std::string cwd;
  ASSERT_EQ(GetCurrentDirectory(&cwd), kDosOk);
  // The answer is a native path in the spelling on disk, Area1, not the AREA1 that was asked for.
  EXPECT_EQ(cwd, root() + "/Area1");
  DosFile file;
  EXPECT_EQ(file.Open("FILE.TXT", OpenMode::Read), kDosOk);  // relative to the new directory
  // Both failing changes must leave the current directory alone, because the relative delete below
  // relies on still being in Area1.
  EXPECT_EQ(SetCurrentDirectory("C:\\NONE"), kDosPathNotFound);
  EXPECT_EQ(SetCurrentDirectory("D:\\"), kDosInvalidDrive);

  // Once this file is gone the directory is empty, so the refusal that follows can only be for its
  // being the current one.
  ASSERT_EQ(DeleteFile("FILE.TXT"), kDosOk);
  EXPECT_EQ(RemoveDirectory("C:\\AREA1"), kDosCurrentDirectory);
  // "C:" leads to the drive's own directory, which takes the process out of Area1 and lets the
  // same removal succeed.
  ASSERT_EQ(SetCurrentDirectory("C:"), kDosOk);
  EXPECT_EQ(RemoveDirectory("C:\\AREA1"), kDosOk);
}

TEST_F(DosFileTest, StampsAreDosLocalTime) {
  // In a POSIX TZ value the sign is reversed: CET-1 is one hour ahead of UTC, and without a second
  // name it has no summer time. tzset makes the C library take it up.
  SetEnv("TZ", "CET-1");
  tzset();
  Write("stamp.txt", "s");
  DosFile file;
  ASSERT_EQ(file.Open("C:\\STAMP.TXT", OpenMode::ReadWrite), kDosOk);
  // A DOS stamp counts seconds in steps of two, so 31 becomes 30.
  DosStamp stamp = ToDosStamp({1995, 12, 19, 13, 45, 31});
  ASSERT_EQ(file.SetStamp(stamp), kDosOk);
  DosStamp back = 0;
  ASSERT_EQ(file.GetStamp(&back), kDosOk);
  EXPECT_EQ(back, stamp);
  file.Close();
  struct stat info;
  // Reading the stamp back could hide a wrong time zone, since both conversions would share the
  // mistake. The native time checks it independently: 13:45:30 local is 12:45:30 UTC.
  ASSERT_EQ(stat(Native("stamp.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mtime, 819377130);  // 1995-12-19 12:45:30 UTC

  struct Case {
    time_t mtime;
    DosStamp stamp;
  };
  // Stamps reach from 1980 to 2107, and times outside are held at the nearest end. At UTC+1,
  // 4354815600 is 2108-01-01 00:00:00, the first second too late, and 946681199 is 23:59:59, which
  // becomes 23:59:58.
  const Case cases[] = {
      {0, ToDosStamp({1980, 1, 1, 0, 0, 0})},                   // before 1980
      {315529200, ToDosStamp({1980, 1, 1, 0, 0, 0})},           // 1980-01-01 00:00 here
      {315529199, ToDosStamp({1980, 1, 1, 0, 0, 0})},           // one second earlier
      {4354815600, ToDosStamp({2107, 12, 31, 23, 59, 58})},     // after 2107
      {946681199, ToDosStamp({1999, 12, 31, 23, 59, 58})},      // odd second rounded down
  };
  for (const Case& c : cases) {
    // The times are set natively because SetStamp takes a DosStamp, which cannot express the
    // out-of-range values. The array holds the access time first, then the modification time.
    timespec times[2] = {{c.mtime, 0}, {c.mtime, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Native("stamp.txt").c_str(), times, 0), 0);
    ASSERT_EQ(file.Open("C:\\STAMP.TXT", OpenMode::Read), kDosOk);
    ASSERT_EQ(file.GetStamp(&back), kDosOk);
    EXPECT_EQ(back, c.stamp) << c.mtime;
    file.Close();
  }
}

TEST_F(DosFileTest, FreeDiskSpaceOfAMappedDrive) {
  uint64_t freeBytes = 0;
  ASSERT_EQ(FreeDiskSpace('c', &freeBytes), kDosOk);
  EXPECT_GT(freeBytes, 0u);
  EXPECT_EQ(FreeDiskSpace('D', &freeBytes), kDosInvalidDrive);
  // A drive variable that is set but empty counts as no mapping.
  SetEnv("KALMO_DRIVE_D", "");
  EXPECT_EQ(FreeDiskSpace('D', &freeBytes), kDosInvalidDrive);
  // Reset so that the check after the next call cannot pass on the number left by the first one.
  freeBytes = 0;
  // The file itself need not exist, only its directory, so the space can be asked for before a
  // file is created.
  EXPECT_EQ(FreeDiskSpaceAt("C:\\NEWFILE.TXT", &freeBytes), kDosOk);
  EXPECT_GT(freeBytes, 0u);
  EXPECT_EQ(FreeDiskSpaceAt("C:\\NODIR\\NEWFILE.TXT", &freeBytes), kDosPathNotFound);
}

}  // namespace
}  // namespace kalmo::platform
