// DOS packed stamps both ways, weekdays, the program-wide clock and the monotonic clock.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

constexpr DosStamp Stamp(int year, int month, int day, int hour, int minute, int twoSeconds) {
  return static_cast<DosStamp>(((year - 1980) << 9 | month << 5 | day) << 16 |
                               (hour << 11 | minute << 5 | twoSeconds));
}

TEST(DosStampTest, PacksDateAndTime) {
  struct Case {
    DateTime time;
    DosStamp stamp;
  };
  const Case cases[] = {
      {{1980, 1, 1, 0, 0, 0}, 0x00210000},
      {{1995, 12, 19, 13, 45, 31}, Stamp(1995, 12, 19, 13, 45, 15)},  // odd second rounded down
      {{2107, 12, 31, 23, 59, 58}, Stamp(2107, 12, 31, 23, 59, 29)},
      {{1979, 12, 31, 23, 59, 59}, 0x00210000},                       // before 1980
      {{1900, 6, 15, 12, 0, 0}, 0x00210000},
      {{2108, 1, 1, 0, 0, 0}, Stamp(2107, 12, 31, 23, 59, 29)},       // after 2107
      {{2000, 13, 40, 25, 70, 99}, Stamp(2000, 12, 31, 23, 59, 29)},  // fields clamped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToDosStamp(c.time), c.stamp) << c.time.year << "-" << c.time.month;
  }
}

TEST(DosStampTest, UnpacksWithTheWeekday) {
  DateTime time = FromDosStamp(Stamp(1995, 12, 19, 13, 45, 15));
  EXPECT_EQ(time.year, 1995);
  EXPECT_EQ(time.month, 12);
  EXPECT_EQ(time.day, 19);
  EXPECT_EQ(time.hour, 13);
  EXPECT_EQ(time.minute, 45);
  EXPECT_EQ(time.second, 30);
  EXPECT_EQ(time.weekday, 2);  // a Tuesday
  EXPECT_EQ(ToDosStamp(time), Stamp(1995, 12, 19, 13, 45, 15));
  DateTime zero = FromDosStamp(0);  // not a valid date; must still decode safely
  EXPECT_EQ(zero.year, 1980);
  EXPECT_EQ(zero.month, 0);
}

TEST(DosStampTest, WeekdayOf) {
  struct Case {
    int year, month, day, weekday;
  };
  const Case cases[] = {
      {1980, 1, 1, 2}, {2000, 2, 29, 2}, {2000, 3, 1, 3}, {1900, 1, 1, 1},
      {2024, 3, 1, 5}, {1995, 12, 19, 2}, {2107, 12, 31, 6}, {1970, 1, 1, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
  }
}

class LocalTimeTest : public PlatformTest {
 protected:
  LocalTimeTest() {
    SetEnv("TZ", "CET-1");
    tzset();
  }
};

TEST_F(LocalTimeTest, FileTimesConvertInLocalTime) {
  EXPECT_EQ(DosStampFromFileTime(315529200), 0x00210000u);  // 1980-01-01 00:00 CET
  EXPECT_EQ(DosStampFromFileTime(0), 0x00210000u);
  EXPECT_EQ(DosStampFromFileTime(819377131), Stamp(1995, 12, 19, 13, 45, 15));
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
