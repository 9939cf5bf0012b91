// The causes of a failed list run as standard error shows them: each cause once, with the
// areas it hits written as ranges, and the fix in words.
#include "lists/run_problems.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kalmo {
namespace {

TEST(AreaNumbersText, JoinsRunsOfConsecutiveNumbers) {
  const struct {
    std::vector<std::string> numbers;
    const char* text;
  } cases[] = {
      {{"5"}, "area 5"},
      {{"1", "2"}, "areas 1, 2"},
      {{"1", "2", "3", "4", "5", "6", "7", "8"}, "areas 1-8"},
      {{"1", "3", "7", "8", "9", "12"}, "areas 1, 3, 7-9, 12"},
      {{"1", "2", "3", "5", "6", "7"}, "areas 1-3, 5-7"},
      {{"UTIL", "GAMES4ALL"}, "areas UTIL, GAMES4ALL"},  // Maximus tags stay as they are
      {{"9", "10", "11", "X1"}, "areas 9-11, X1"},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaNumbersText(c.numbers), c.text);
}

TEST(RunProblems, EachCauseOnceWithItsAreas) {
  RunProblems problems;
  problems.Add("drive E: is not mapped: set KALMO_DRIVE_E to its directory", "1");
  problems.Add("C:\\A\\FILES.BBS is empty", "4");
  for (const char* area : {"2", "3", "2"}) problems.Add("drive E: is not mapped: set KALMO_DRIVE_E to its directory", area);
  problems.Add("interrupted by SIGTERM");
  EXPECT_EQ(problems.Lines(), (std::vector<std::string>{
                                  "drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-3)",
                                  "C:\\A\\FILES.BBS is empty (area 4)",
                                  "interrupted by SIGTERM",
                              }));
}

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
      {"/srv/bbs/NEW/FILES.BBS", ListReadResult::TooManyLines, platform::kDosOk,
       "/srv/bbs/NEW/FILES.BBS has more lines than a list run takes (2498): move some of its files to "
       "another area"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilesBbsProblem(c.path, c.result, c.error), c.text);
}

}  // namespace
}  // namespace kalmo
