// File times as DOS stamps in local time, the program-wide clock and the monotonic clock.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

// Checks how file times become DOS stamps, and the clocks the program reads. Stamp packs a date
// into the upper and a time into the lower 16 bits, with seconds in steps of two. LocalTimeTest
// fixes the time zone, because file times are converted in local time. Now asks whichever clock
// InstallClock was given last.
constexpr DosStamp Stamp(int year, int month, int day, int hour, int minute, int twoSeconds) {
  return static_cast<DosStamp>(((year - 1980) << 9 | month << 5 | day) << 16 |
                               (hour << 11 | minute << 5 | twoSeconds));
}

class LocalTimeTest : public PlatformTest {
 protected:
  // In a TZ value the sign is reversed: CET-1 is one hour ahead of UTC, with no summer time. tzset
  // must follow the change for it to take effect.
  LocalTimeTest() {
    SetEnv("TZ", "CET-1");
    tzset();
  }
};

TEST_F(LocalTimeTest, FileTimesConvertInLocalTime) {
  EXPECT_EQ(DosStampFromFileTime(315529200), 0x00210000u);  // 1980-01-01 00:00 CET
  // Times before 1980 give the earliest stamp.
  EXPECT_EQ(DosStampFromFileTime(0), 0x00210000u);
  EXPECT_EQ(DosStampFromFileTime(819377131), Stamp(1995, 12, 19, 13, 45, 15));
  // The odd second is lost on the way: 31 is stored as 15 and comes back as 30.
  EXPECT_EQ(FileTimeFromDosStamp(Stamp(1995, 12, 19, 13, 45, 15)), 819377130);
}

TEST_F(LocalTimeTest, UtcSecondsIgnoreTheTimeZone) {
  EXPECT_EQ(DosStampFromUtcSeconds(981173106), 0x2A4320A3u);  // 2001-02-03 04:05:06
  EXPECT_EQ(DosStampFromUtcSeconds(0), 0x00210000u);
}

TEST(ProgramClockTest, InstalledClockIsAskedForNow) {
  FixedClock fixed({1995, 12, 19, 13, 45, 30, 2});
  InstallClock(&fixed);
  EXPECT_EQ(Now().year, 1995);
  EXPECT_EQ(&CurrentClock(), &fixed);
  fixed.Set({2001, 2, 3, 4, 5, 6, 6});
  EXPECT_EQ(Now().month, 2);
  // Returns to the default clock, which also matters because the installed one is a local variable
  // of this test.
  InstallClock(nullptr);
  EXPECT_NE(&CurrentClock(), &fixed);
  DateTime now = Now();
  EXPECT_GE(now.year, 2020);
  EXPECT_EQ(now.weekday, WeekdayOf(now.year, now.month, now.day));
}

TEST(ProgramClockTest, MonotonicClockAndSleep) {
  int64_t before = MonotonicMilliseconds();
  SleepMilliseconds(20);
  EXPECT_GE(MonotonicMilliseconds() - before, 20);
  SleepMilliseconds(-5);  // nothing happens
}

}  // namespace
}  // namespace kalmo::platform
