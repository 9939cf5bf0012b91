// Locks between kalmo processes and the sweep of left-over temporary files: a reader waits
// while another process saves and then reads the new file; a save waits for the lock and so
// sees what the other process wrote meanwhile; the sweep removes what a killed writer left and
// leaves a running writer's file, a young one and every other name alone.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/file_replace.h"
#include "platform/line_reader.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/child_process.h"

namespace kalmo::platform {
namespace {

using Clock = std::chrono::steady_clock;
using Names = std::vector<std::string>;

class FileLockTest : public PlatformTest {
 protected:
  // The file's modification time an hour back.
  void Backdate(const std::string& native) const {
    struct stat info;
    ASSERT_EQ(stat(native.c_str(), &info), 0);
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec -= 3600;
    ASSERT_EQ(utimensat(AT_FDCWD, native.c_str(), times, 0), 0);
  }
  // A child that holds an exclusive lock on the file for a while, does what it is given, and
  // lets go; returns once the child holds the lock.
  pid_t HoldLock(const std::string& native, std::function<void()> meanwhile) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = testing::StartChild([&] {
      const int fd = ::open(native.c_str(), O_RDONLY);
      if (fd < 0 || flock(fd, LOCK_EX) != 0) return 1;
      if (write(ready[1], "!", 1) != 1) return 1;
      usleep(300 * 1000);
      meanwhile();
      return 0;  // the lock goes with the process
    });
    close(ready[1]);
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the child did not take the lock";
    close(ready[0]);
    return child;
  }
};

// A save (another kalmo) holds the files.bbs and puts a new file under its name: the reader
// waits and reads the new one, not the old one it opened first.
TEST_F(FileLockTest, ALockedReadWaitsForTheSaveAndReadsItsFile) {
  Write("Area/FILES.BBS", "-old\r\n");
  const std::string native = Native("Area/FILES.BBS");
  const pid_t child = HoldLock(native, [&] {
    std::ofstream(Native("Area/new"), std::ios::binary) << "-new\r\n";
    std::rename(Native("Area/new").c_str(), native.c_str());
  });
  const auto start = Clock::now();
  LineReader reader;
  ASSERT_EQ(reader.OpenLocked("C:\\AREA\\FILES.BBS"), kDosOk);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
  std::string line;
  ASSERT_EQ(reader.ReadLine(&line), kDosOk);
  EXPECT_EQ(line, "-new");
  reader.Close();
  EXPECT_TRUE(testing::WaitForChild(child, std::chrono::seconds(10)).finished);
}

// Without the lock a save would check the file first and the other process would append to
// the old file after it: the line would be lost. With it, the save waits, sees the appended
// line, and does not write over it unasked.
TEST_F(FileLockTest, ASaveWaitsForTheLockAndSeesWhatWasWrittenMeanwhile) {
  Write("Area/FILES.BBS", "A.ZIP        first\r\n");
  FileIdentity loaded;
  ASSERT_EQ(IdentifyFile("C:\\AREA\\FILES.BBS", &loaded), kDosOk);
  const std::string native = Native("Area/FILES.BBS");
  const pid_t child = HoldLock(native, [&] { std::ofstream(native, std::ios::binary | std::ios::app) << "B.ZIP        new\r\n"; });

  FileLock lock;
  ASSERT_EQ(lock.Take("C:\\AREA\\FILES.BBS", LockKind::Exclusive), kDosOk);
  EXPECT_TRUE(lock.Held());
  FileReplacer replacement;
  ASSERT_EQ(replacement.Begin("C:\\AREA\\FILES.BBS", {.unchangedSince = loaded}), kDosOk);
  uint32_t written = 0;
  ASSERT_EQ(replacement.File().Write("X", 1, &written), kDosOk);
  EXPECT_EQ(replacement.Commit(), kReplaceTargetChanged);
  EXPECT_EQ(Read("Area/FILES.BBS"), "A.ZIP        first\r\nB.ZIP        new\r\n");
  // Asked, the operator says yes: the waiting content goes in.
  replacement.OverwriteChanged();
  ASSERT_EQ(replacement.Commit(), kDosOk);
  EXPECT_EQ(Read("Area/FILES.BBS"), "X");
  EXPECT_EQ(NamesIn("Area"), Names{"FILES.BBS"});
  lock.Release();
  EXPECT_TRUE(testing::WaitForChild(child, std::chrono::seconds(10)).finished);

  // A name without a file has nothing to lock.
  EXPECT_EQ(lock.Take("C:\\AREA\\NEW.BBS", LockKind::Exclusive), kDosOk);
  EXPECT_FALSE(lock.Held());
}

// What killed writers leave: a copy killed in a download directory, a list run killed in the
// lists directory. The next writer's first replacement there removes the dead writer's file --
// and only that one: not a running writer's, not one younger than the run, no other name.
TEST_F(FileLockTest, TheSweepRemovesADeadWritersFileAndNothingElse) {
  testing::MakeDirs(Native("Lists"));
  // The dead owner: begun, written, killed.
  const testing::ChildResult dead = testing::RunInChild(
      [] {
        FileReplacer replacement;
        if (replacement.Begin("C:\\LISTS\\ALLFILES.TXT") != kDosOk) return 1;
        uint32_t written = 0;
        replacement.File().Write("half a list", 11, &written);
        raise(SIGKILL);
        return 0;
      },
      std::chrono::seconds(10));
  ASSERT_EQ(dead.signal, SIGKILL);
  // The running owner: begun and waiting to go on.
  int go[2], ready[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(ready), 0);
  const pid_t running = testing::StartChild([&] {
    FileReplacer replacement;
    if (replacement.Begin("C:\\LISTS\\NEWFILES.TXT") != kDosOk) return 1;
    uint32_t written = 0;
    replacement.File().Write("the news", 8, &written);
    char byte;
    if (write(ready[1], "!", 1) != 1 || read(go[0], &byte, 1) != 1) return 1;
    return replacement.Commit() == kDosOk ? 0 : 2;
  });
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const Names left = NamesIn("Lists");
  ASSERT_EQ(left.size(), 2u);
  for (const std::string& name : left) Backdate(Native("Lists/" + name));
  Write("Lists/.CONDENSE.TXT.other-AbC123", "not ours");
  Write("Lists/keep.kalmo-AbC123", "not hidden: not ours");
  Backdate(Native("Lists/.CONDENSE.TXT.other-AbC123"));
  Backdate(Native("Lists/keep.kalmo-AbC123"));

  MarkRunStart();  // the next run
  Write("Lists/.DIRLIST.TXT.kalmo-Young1", "younger than the run");
  FileReplacer next;
  ASSERT_EQ(next.Begin("C:\\LISTS\\CONDENSE.TXT"), kDosOk);
  next.Abandon();

  Names expected = {".CONDENSE.TXT.other-AbC123", ".DIRLIST.TXT.kalmo-Young1", "keep.kalmo-AbC123"};
  for (const std::string& name : left)
    if (name.starts_with(".NEWFILES.TXT.kalmo-")) expected.push_back(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn("Lists"), expected) << "only the dead writer's file goes";

  ASSERT_EQ(write(go[1], "!", 1), 1);
  EXPECT_EQ(testing::WaitForChild(running, std::chrono::seconds(10)).exitStatus, 0);
  EXPECT_EQ(Read("Lists/NEWFILES.TXT"), "the news");
  for (int fd : {go[0], go[1], ready[0], ready[1]}) close(fd);
}

}  // namespace
}  // namespace kalmo::platform
