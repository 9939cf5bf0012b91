// A save of a 2,448-line files.bbs killed with SIGKILL: at random moments while a child saves
// two versions in turn, and at every single step of one save (stopped there through the fault
// injection). After every kill the files.bbs name holds the old or the new file whole, the .BAK
// a whole version too, and no FILES.$$$ has appeared.
//
// A kill loses nothing the kernel holds, so what is tested is the order of the steps, not the
// disk: the files live in memory (/dev/shm) where there is one, so that the flushes of a few
// hundred saves cost no time.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "filesbbs/filesbbs_io.h"
#include "tests/filesbbs/document_fixture.h"
#include "platform/fault_injection.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::WriteFile;

constexpr int kLines = 2448;
constexpr int kRandomKills = 200;

std::string FastDirectory() {
  return access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp");
}

// 2,448 file lines, each naming its version, so that a file mixed of two versions shows.
void FillVersion(FilesBbsDocument& document, char version) {
  document.ResetDocument();
  for (int line = 1; line <= kLines; ++line) {
    char text[96];
    std::snprintf(text, sizeof text, "FILE%04d.ZIP Version %c of the description of line %d, padded out",
                  line, version, line);
    document.AppendLine(text);
  }
}

class FilesBbsKill : public ::testing::Test {
 protected:
  FilesBbsKill() {
    FillVersion(oldVersion_, 'A');
    FillVersion(newVersion_, 'B');
    oldBytes_ = SavedBytes(oldVersion_);
    newBytes_ = SavedBytes(newVersion_);
  }
  ~FilesBbsKill() override { platform::ClearFaults(); }

  bool SaveOnce(FilesBbsDocument& document) {
    return SaveFilesBbs(document, path_, {.keepBak = true}, dialogs_) == platform::kDosOk;
  }

  // The files.bbs and its .BAK after a kill: each one version whole (or, for the .BAK, the
  // backup there was before).
  void ExpectWholeFiles(const std::string& olderBackup = "") {
    ReadInto(path_, &now_);
    EXPECT_TRUE(now_ == oldBytes_ || now_ == newBytes_) << "files.bbs holds " << now_.size() << " bytes";
    ReadInto(dir_ / "FILES.BAK", &now_);
    EXPECT_TRUE(now_ == oldBytes_ || now_ == newBytes_ || now_ == olderBackup)
        << "FILES.BAK holds " << now_.size() << " bytes";
    EXPECT_FALSE(testing::FileExists(dir_ / "FILES.$$$"));
  }

  testing::TempDir dir_{FastDirectory()};
  std::string path_ = dir_ / "FILES.BBS";
  FilesBbsDocument oldVersion_;
  FilesBbsDocument newVersion_;
  std::string oldBytes_;
  std::string newBytes_;
  testing::ScriptedDialogs dialogs_;  // nobody at the keyboard: every question answered "No"

 private:
  // Reads a whole file into the same buffer each time: a parent that allocates anew for every
  // check grows (freed memory is held back by the sanitizer), and every fork copies more.
  static void ReadInto(const std::string& path, std::string* buffer) {
    buffer->clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return;
    char block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) buffer->append(block, got);
    std::fclose(file);
  }

  std::string now_;
  std::string SavedBytes(FilesBbsDocument& document) {
    testing::TempDir scratch;
    const std::string path = scratch / "FILES.BBS";
    EXPECT_EQ(SaveFilesBbs(document, path, {}, dialogs_), platform::kDosOk);
    return ReadFile(path);
  }
};

TEST_F(FilesBbsKill, KilledAtRandomMomentsOfTheSave) {
  WriteFile(path_, oldBytes_);
  // How long one save takes here, so that the kills fall all over the next ones.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(SaveOnce(newVersion_));
    ASSERT_TRUE(SaveOnce(oldVersion_));
  }
  const auto save = (std::chrono::steady_clock::now() - start) / 6;
  const uint32_t seed = kalmo::testing::RandomTestSeed();
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(save).count() * 2);

  for (int run = 0; run < kRandomKills && !HasFailure(); ++run) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = testing::StartChild([&] {
      close(ready[0]);
      for (bool first = true;; first = false) {
        SaveOnce(newVersion_);
        if (first && write(ready[1], "!", 1) != 1) return 1;
        SaveOnce(oldVersion_);
      }
    });
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child saved nothing";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    testing::ChildResult result = testing::WaitForChild(child, std::chrono::seconds(10));
    ASSERT_EQ(result.signal, SIGKILL);
    ExpectWholeFiles();
  }
}

// The fault injector stops the child at its n-th file operation, for n = 0, 1, 2, ... until a
// save runs through: every step of the save is a place where the program may die.
TEST_F(FilesBbsKill, KilledAtEveryStepOfTheSave) {
  int steps = 0;
  for (int step = 0; step < 100; ++step) {
    WriteFile(path_, oldBytes_);
    WriteFile(dir_ / "FILES.BAK", "older\r\n");
    testing::ChildResult child = testing::RunInChild(
        [&] {
          platform::InjectFault({.op = platform::FileOp::Any, .pathContains = "", .skip = step,
                                 .error = platform::kDosOk, .action = [] { raise(SIGKILL); }});
          return SaveOnce(newVersion_) ? 0 : 1;
        },
        std::chrono::seconds(10));
    SCOPED_TRACE("step " + std::to_string(step));
    ExpectWholeFiles("older\r\n");
    if (child.finished) {
      EXPECT_EQ(child.exitStatus, 0);
      EXPECT_EQ(ReadFile(path_), newBytes_);
      EXPECT_EQ(ReadFile(dir_ / "FILES.BAK"), oldBytes_);
      break;
    }
    ASSERT_EQ(child.signal, SIGKILL);
    ++steps;
  }
  // Create, three writes, flush, close, backup link, rename, directory flush.
  EXPECT_GE(steps, 9);
}

}  // namespace
}  // namespace kalmo
