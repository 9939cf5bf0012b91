// A write past the file-size limit fails as a full disk does, and the program lives on.
#include "platform/file_limits.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/dos_file.h"
#include "tests/support/temp_dir.h"

namespace kalmo::platform {
namespace {

TEST(FileLimits, AWritePastTheLimitIsADiskErrorNotTheEnd) {
  testing::TempDir dir;
  const std::string path = dir / "BIG.TXT";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on each path, so it never returns into the test runner or runs
  // the exit handlers copied from the parent.
  if (child == 0) {
    LetOverlargeWritesFail();
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    DosFile file;
    if (file.Create(path) != kDosOk) _exit(3);
    const std::string block(3000, 'x');
    uint32_t written = 0;
    if (file.Write(block.data(), 3000, &written) != kDosOk) _exit(4);
    DosError error = file.Write(block.data(), 3000, &written);
    // After 3000 bytes, 4096 - 3000 = 1096 still fit, and the count must say so beside the error.
    _exit(error == kDosDiskFull && written == 1096 ? 0 : 5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Death by SIGXFSZ would show here as a signal, apart from a wrong result.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kalmo::platform
