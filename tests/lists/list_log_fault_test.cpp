// A log write that fails in the middle of a batch run closes the log for the rest of the
// program: what was written before stays as it was, the lists are complete. (Its own program,
// since the log stays closed for good once a write failed.)
#include "lists/list_run.h"

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "tests/lists/golden_file.h"
#include "tests/lists/list_board_fixture.h"

namespace kalmo {
namespace {

using testing::TestApp;

TEST(ListRunLog, WriteFailsMidRun) {
  testing::FixtureBoard board;
  // The opening block and two entries are written; the third entry fails.
  platform::InjectFault({.op = platform::FileOp::Write, .pathContains = "KALMO.LOG", .skip = 3,
                         .times = -1, .error = platform::kDosDiskFull});
  TestApp& app = board.App();
  app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
  ASSERT_TRUE(CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options));
  platform::ClearFaults();
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG"),
            "\r\n----------  Mon 18 Dec 95, Kalmo 1.96\r\n> 03.00.00 End, Kalmo 1.96\r\n"
            "\r\n----------  Tue 19 Dec 95, Kalmo 1.96\r\n"
            "> 14.03.07 Using Kalmo standard header.\r\n"
            "> 14.03.07 Creating report of missing files : C:\\LISTS\\MISSING.TXT\r\n");
  for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ANS"}) {
    EXPECT_EQ(testing::CompareWithGolden(board.Read(std::string("LISTS/") + name),
                                         testing::GoldenBytes(testing::GoldenPath(std::string("board/") + name))),
              "")
        << name;
  }
  // Closed for good: a later run of the same program logs nothing.
  ASSERT_TRUE(CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options));
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG").find("Creating Total filelist"), std::string::npos);
}

}  // namespace
}  // namespace kalmo
