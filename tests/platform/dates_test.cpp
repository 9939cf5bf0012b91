// Calendar dates, day numbers, weekdays and the DOS packed date and time words.
#include "platform/dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

namespace kalmo::platform {
namespace {

// Checks the calendar arithmetic behind DOS stamps: packing and unpacking, weekdays, validity and
// day numbers. Stamp builds expected values independently of the code under test, with the date in
// the upper 16 bits and the time in the lower. Packing forces a time into what a stamp can hold,
// while unpacking returns the stored fields as they are, so the result of FromDosDateTime may need
// IsCalendarDate before it is used as a date. DayNumber and DateOfDayNumber are inverses, and the
// last test compares them with std::chrono.
constexpr DosStamp Stamp(int year, int month, int day, int hour, int minute, int twoSeconds) {
  return static_cast<DosStamp>(((year - 1980) << 9 | month << 5 | day) << 16 |
                               (hour << 11 | minute << 5 | twoSeconds));
}

TEST(DosStampTest, PacksDateAndTime) {
  struct Case {
    DateTime time;
    DosStamp stamp;
  };
  // A year outside 1980 to 2107 replaces the whole time by the first or last stamp, so 15 June
  // 1900 becomes 1 January 1980 at midnight. Within the range each field is limited alone: month
  // 13, day 40 and 25:70:99 become 31 December, 23:59:58. The value 0x00210000 is month 1 << 5 |
  // day 1 in the upper word.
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
  // Seconds are stored halved, so 15 comes back as 30. The weekday has no bits in a stamp and is
  // worked out from the date.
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

TEST(WeekdayTest, ZeroIsSunday) {
  struct Case {
    int year, month, day, weekday;
  };
  // Covers both sides of the leap day in 2000 and dates before 1980, since the weekday is not tied
  // to the range of a stamp.
  const Case cases[] = {
      {1980, 1, 1, 2}, {2000, 2, 29, 2}, {2000, 3, 1, 3}, {1900, 1, 1, 1},
      {2024, 3, 1, 5}, {1995, 12, 19, 2}, {2107, 12, 31, 6}, {1970, 1, 1, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DosDateTimeTest, WordPairOfAnArchiveHeader) {
  // 19 December 1995 (date word 0x1F93), 13:45:30 (time word 0x6DAF).
  DateTime time = FromDosDateTime(0x1F93, 0x6DAF);
  // 0x1F93 is 15 << 9 | 12 << 5 | 19, with the year counted from 1980; 0x6DAF is 13 << 11 | 45 <<
  // 5 | 15.
  EXPECT_EQ((CalendarDate{time.year, time.month, time.day}), (CalendarDate{1995, 12, 19}));
  EXPECT_EQ(time.hour * 10000 + time.minute * 100 + time.second, 134530);
  EXPECT_EQ(time.weekday, 2);
  const DosDateTime words = ToDosDateTime(time);
  EXPECT_EQ(words.date, 0x1F93);
  EXPECT_EQ(words.time, 0x6DAF);
  // A damaged header: every field comes back as stored, within its bits.
  DateTime damaged = FromDosDateTime(0xFFFF, 0xFFFF);
  // The year has 7 bits, so the highest is 1980 + 127. The month has 4 bits, the day and the hour
  // 5 and the minute 6.
  EXPECT_EQ(damaged.year, 2107);
  EXPECT_EQ(damaged.month, 15);
  EXPECT_EQ(damaged.day, 31);
  EXPECT_EQ(damaged.hour, 31);
  EXPECT_EQ(damaged.minute, 63);
  // Five bits hold at most 31, and seconds count in twos.
  EXPECT_EQ(damaged.second, 62);
  // Unpacking does not reject such a date; this check is what finds it.
  EXPECT_FALSE(IsCalendarDate(damaged.year, damaged.month, damaged.day));
}

// Years 1 to 9999 are accepted. A century year is a leap year only if 400 divides it, hence 2000
// but not 1900. The INT_MIN case makes sure that extreme input is refused without arithmetic on it
// going wrong.
TEST(CalendarDateTest, OnlyDaysTheCalendarHas) {
  const struct {
    int year, month, day;
    bool real;
  } cases[] = {
      {2024, 2, 29, true},  {2023, 2, 29, false}, {2000, 2, 29, true},  {1900, 2, 29, false},
      {2026, 2, 31, false}, {2026, 4, 31, false}, {2026, 12, 31, true}, {2026, 1, 1, true},
      {2026, 0, 10, false}, {2026, 13, 1, false}, {2026, 6, 0, false},  {2026, 6, 32, false},
      {0, 1, 1, false},     {9999, 12, 31, true}, {10000, 1, 1, false}, {INT_MIN, INT_MIN, INT_MIN, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCalendarDate(c.year, c.month, c.day), c.real) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DayNumberTest, CountsDaysFromTheFirstOfJanuary1980) {
  const struct {
    int year, month, day;
    int32_t number;
  } cases[] = {
      {1980, 1, 1, 0},      {1980, 2, 29, 59},     {1980, 3, 1, 60},
      {1981, 1, 1, 366},    {1999, 12, 31, 7304},  {2000, 3, 1, 7365},
      {2024, 2, 29, 16130}, {2026, 12, 20, 17155}, {2069, 9, 17, 32767},
      {2069, 9, 18, 32768}, {2107, 12, 31, 46750}, {1979, 12, 31, -1},  // no wrap either side
  };
  // Each row is checked in both directions.
  for (const auto& c : cases) {
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.number) << c.year << "-" << c.month;
    EXPECT_EQ(DateOfDayNumber(c.number), (CalendarDate{c.year, c.month, c.day})) << c.number;
  }
  // Out-of-range parts carry over as the calendar does (a damaged stamp's month 0, day 0).
  EXPECT_EQ(DayNumber(1981, 0, 1), DayNumber(1980, 12, 1));
  EXPECT_EQ(DayNumber(1980, 13, 1), DayNumber(1981, 1, 1));
  // Day 0 is the day before the first of the month, here 29 February.
  EXPECT_EQ(DayNumber(1980, 3, 0), DayNumber(1980, 2, 29));
  // No particular number is expected for such input, only that the call returns and gives the same
  // result again.
  EXPECT_EQ(DayNumber(INT_MAX, INT_MAX, INT_MAX), DayNumber(INT_MAX, INT_MAX, INT_MAX));  // defined
}

// Every day a DOS stamp can hold maps to the real calendar date and back.
TEST(DayNumberTest, RoundTripsAgainstTheCalendar) {
  using namespace std::chrono;
  const sys_days epoch = year{1980} / January / 1;
  // Day 46750, the last date a stamp can hold, so the loop covers 46751 days.
  const int32_t last = DayNumber(2107, 12, 31);
  for (int32_t n = 0; n <= last; ++n) {
    const year_month_day real{epoch + days{n}};
    const CalendarDate expected{int(real.year()), int(unsigned(real.month())), int(unsigned(real.day()))};
    const CalendarDate date = DateOfDayNumber(n);
    // ASSERT stops at the first wrong day; one error in the arithmetic would otherwise be reported
    // for thousands of days.
    ASSERT_EQ(date, expected) << n;
    ASSERT_EQ(DayNumber(date.year, date.month, date.day), n);
  }
}

}  // namespace
}  // namespace kalmo::platform
