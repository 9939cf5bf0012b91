// The batch log: the block a run appends, appending to what is there, and the log closing for
// good after a failed write.
#include "batchlog/batch_log.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/fault_injection.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Fixture giving each test its own temporary directory and a clock that stands still, so the dates
// and times in the logs can be compared as exact text.
class BatchLogTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::InstallClock(&clock_); }
  // The installed clock is a member of the fixture, so it is taken out before the fixture goes.
  // Clearing the faults here keeps one injected by a test that stopped early from reaching the
  // next.
  void TearDown() override {
    platform::InstallClock(nullptr);
    platform::ClearFaults();
  }
  platform::FixedClock clock_{{1995, 12, 19, 14, 3, 7, 2}};  // a Tuesday
  TempDir dir_;
};

TEST_F(BatchLogTest, OneRunAppendsItsBlock) {
  BatchLog log;
  log.Open(dir_ / "KALMO.LOG", "Kalmo 1.96");
  EXPECT_TRUE(log.IsOpen());
  log.Entry("Creating Total filelist : ALLFILES.TXT");
  // Close writes the "End" line itself, which is why the expected block has one more line than the
  // entries made.
  log.Close();
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(ReadFile(dir_ / "KALMO.LOG"),
            "\r\n"
            "----------  Tue 19 Dec 95, Kalmo 1.96\r\n"
            "> 14.03.07 Creating Total filelist : ALLFILES.TXT\r\n"
            "> 14.03.07 End, Kalmo 1.96\r\n");
}

TEST_F(BatchLogTest, RunsAppendToWhatIsThere) {
  // The old text has no line end. The CR LF that starts each block is what puts the dashes on a
  // line of their own.
  WriteFile(dir_ / "KALMO.LOG", "earlier text\r\nwithout a line end");
  BatchLog log;
  log.Open(dir_ / "KALMO.LOG", "Kalmo 1.96");
  log.Close();
  clock_.Set({2026, 1, 5, 9, 8, 7, 1});
  // The version text is cut to 15 characters, here "A version text " with its trailing blank, in
  // the heading and the "End" line alike.
  log.Open(dir_ / "KALMO.LOG", "A version text longer than fifteen");
  log.Entry("second");
  log.Close();
  EXPECT_EQ(ReadFile(dir_ / "KALMO.LOG"),
            "earlier text\r\nwithout a line end"
            "\r\n----------  Tue 19 Dec 95, Kalmo 1.96\r\n"
            "> 14.03.07 End, Kalmo 1.96\r\n"
            "\r\n----------  Mon 05 Jan 26, A version text \r\n"
            "> 09.08.07 second\r\n"
            "> 09.08.07 End, A version text \r\n");
}

TEST_F(BatchLogTest, EveryWriteGoesToTheEnd) {
  // Two programs appending to one log never write over each other.
  BatchLog first;
  BatchLog second;
  first.Open(dir_ / "SHARED.LOG", "One");
  second.Open(dir_ / "SHARED.LOG", "Two");
  // Both logs are open by now, so the entries land in call order only if each write reaches the
  // file at once, at its current end.
  first.Entry("from one");
  second.Entry("from two");
  first.Close();
  second.Close();
  EXPECT_EQ(ReadFile(dir_ / "SHARED.LOG"),
            "\r\n----------  Tue 19 Dec 95, One\r\n"
            "\r\n----------  Tue 19 Dec 95, Two\r\n"
            "> 14.03.07 from one\r\n"
            "> 14.03.07 from two\r\n"
            "> 14.03.07 End, One\r\n"
            "> 14.03.07 End, Two\r\n");
}

TEST_F(BatchLogTest, NoNameOrNoFileMeansNoLog) {
  BatchLog log;
  log.Open("", "Kalmo 1.96");
  EXPECT_FALSE(log.IsOpen());
  log.Entry("nowhere");
  log.Open(dir_ / "MISSING\\KALMO.LOG", "Kalmo 1.96");
  EXPECT_FALSE(log.IsOpen());
  log.Close();
  EXPECT_FALSE(testing::FileExists(dir_ / "MISSING"));
}

TEST_F(BatchLogTest, AFailedWriteClosesTheLogForGood) {
  BatchLog log;
  // The opening block is the first write; the first entry fails as if the disk were full.
  platform::InjectFault({platform::FileOp::Write, "KALMO.LOG", 1, 1, platform::kDosDiskFull});
  log.Open(dir_ / "KALMO.LOG", "Kalmo 1.96");
  log.Entry("lost");
  EXPECT_FALSE(log.IsOpen());
  platform::ClearFaults();
  log.Entry("after the failure");
  // The fault is cleared, yet this object still refuses to open: it remembers the failure. Close
  // then adds no "End" line, leaving just the opening block.
  log.Open(dir_ / "KALMO.LOG", "Kalmo 1.96");
  EXPECT_FALSE(log.IsOpen());
  log.Close();
  EXPECT_EQ(ReadFile(dir_ / "KALMO.LOG"), "\r\n----------  Tue 19 Dec 95, Kalmo 1.96\r\n");
}

TEST_F(BatchLogTest, LogIsSilentOutsideBatchRuns) {
  BatchLog log;
  // An entry made before Open is dropped, not kept for the block that follows.
  log.Entry("interactive run");
  log.Open(dir_ / "KALMO.LOG", kProgramVersionText);
  log.Entry("batch run");
  log.Close();
  log.Entry("after the run");
  EXPECT_EQ(ReadFile(dir_ / "KALMO.LOG"),
            "\r\n----------  Tue 19 Dec 95, Kalmo 1.96\r\n"
            "> 14.03.07 batch run\r\n"
            "> 14.03.07 End, Kalmo 1.96\r\n");
}

}  // namespace
}  // namespace kalmo
