// The causes of a failed list run as standard error shows them, with the fix in words (the
// grouping of causes with their areas is tested with the areas, tests/areas).
#include "lists/run_problems.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kalmo {
namespace {

// Why a files.bbs could not be read, by what went wrong; a drive that is not mapped is named
// with its variable, whatever the path.
TEST(FilesBbsProblem, SaysTheCauseAndTheFix) {
  unsetenv("KALMO_DRIVE_Q");
  const struct {
    const char* path;
    ListReadResult result;
    platform::DosError error;
    const char* text;
  } cases[] = {
      {"Q:\\FILES\\FILES.BBS", ListReadResult::NotAccessible, platform::kDosInvalidDrive,
       "drive Q: is not mapped: set KALMO_DRIVE_Q to its directory"},
      {"/srv/bbs/NEW/FILES.BBS", ListReadResult::NotAccessible, platform::kDosPathNotFound,
       "the directory /srv/bbs/NEW/ does not exist: create it, or correct the area's path in the BBS's setup"},
      {"/srv/bbs/NEW/FILES.BBS", ListReadResult::NotAccessible, platform::kDosFileNotFound,
       "/srv/bbs/NEW/FILES.BBS does not exist: open the area in kalmo and save it, or take the area out "
       "of the lists in kalset (Areas to List)"},
      {"/srv/bbs/NEW/FILES.BBS", ListReadResult::NotAccessible, platform::kDosAccessDenied,
       "/srv/bbs/NEW/FILES.BBS cannot be read: 5 (access denied): let the user kalmo runs as read it "
       "(a plain file, not a FIFO or device)"},
      {"/srv/bbs/NEW/FILES.BBS", ListReadResult::NotAccessible, platform::kDosReadFault,
       "/srv/bbs/NEW/FILES.BBS cannot be read: 30 (read fault)"},
      {"/srv/bbs/NEW/FILES.BBS", ListReadResult::ZeroLength, platform::kDosOk,
       "/srv/bbs/NEW/FILES.BBS is empty (zero length): write its lines in kalmo, or take the area out "
       "of the lists in kalset (Areas to List)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilesBbsProblem(c.path, c.result, c.error), c.text);
}

}  // namespace
}  // namespace kalmo
