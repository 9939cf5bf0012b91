// Calendar dates, day numbers, weekdays and the DOS packed date and time words.
#include "platform/dates.h"

#include <algorithm>
#include <chrono>

namespace kalmo::platform {

namespace {

using std::chrono::days;
using std::chrono::months;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month;
using std::chrono::year_month_day;

// Day arithmetic that counts from 1 January 1980, and the packing of DOS words by shifts. Day
// numbers and weekdays share DayOf, which first clamps its input and then carries it over, so
// nothing is refused; IsCalendarDate alone tells a real date from one that would be carried.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
// Bounds that keep the carrying arithmetic inside int for any input.
constexpr int kMonthLimit = 120000;
constexpr int kDayLimit = 4000000;

constexpr sys_days kDayZero = sys_days{year{1980} / 1 / 1};

// The day of year/month/day with months and days outside their ranges carried over.
sys_days DayOf(int y, int m, int d) {
  const year_month first = year{std::clamp(y, kFirstYear, kLastYear)} / 1;
  // Months are carried first, then days from the first of the month reached. For 2023, 14, 0:
  // January 2023 plus 13 months is February 2024, and one day before its first is 31 January 2024.
  const year_month month = first + months{std::clamp(m, -kMonthLimit, kMonthLimit) - 1};
  return sys_days{month / 1} + days{std::clamp(d, -kDayLimit, kDayLimit) - 1};
}

}  // namespace

bool IsCalendarDate(int y, int m, int d) noexcept {
  // The ranges come first because the chrono month and day types hold dependable values only up to
  // 255; ok() then rejects days the month lacks.
  if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31) return false;
  return year_month_day{year{y}, std::chrono::month{static_cast<unsigned>(m)},
                        std::chrono::day{static_cast<unsigned>(d)}}
      .ok();
}

int32_t DayNumber(int y, int m, int d) noexcept {
  return static_cast<int32_t>((DayOf(y, m, d) - kDayZero).count());
}

CalendarDate DateOfDayNumber(int32_t dayNumber) noexcept {
  const int32_t first = DayNumber(kFirstYear, 1, 1);
  const int32_t last = DayNumber(kLastYear, 12, 31);
  const year_month_day date{kDayZero + days{std::clamp(dayNumber, first, last)}};
  return CalendarDate{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                      static_cast<int>(static_cast<unsigned>(date.day()))};
}

int WeekdayOf(int y, int m, int d) noexcept {
  return static_cast<int>(std::chrono::weekday{DayOf(y, m, d)}.c_encoding());
}

DateTime FromDosDateTime(uint16_t dosDate, uint16_t dosTime) noexcept {
  DateTime time;
  time.year = 1980 + (dosDate >> 9);
  time.month = dosDate >> 5 & 0x0F;
  time.day = dosDate & 0x1F;
  time.hour = dosTime >> 11;
  time.minute = dosTime >> 5 & 0x3F;
  time.second = (dosTime & 0x1F) * 2;
  // A stored month 0 or day 0 is carried over for the weekday only; the fields keep their raw
  // values.
  time.weekday = WeekdayOf(time.year, time.month, time.day);
  return time;
}

DosDateTime ToDosDateTime(const DateTime& time) noexcept {
  if (time.year < 1980) return DosDateTime{};
  if (time.year > 2107) return DosDateTime{127u << 9 | 12u << 5 | 31u, 23u << 11 | 59u << 5 | 29u};
  const unsigned month = static_cast<unsigned>(std::clamp(time.month, 1, 12));
  const unsigned day = static_cast<unsigned>(std::clamp(time.day, 1, 31));
  const unsigned hour = static_cast<unsigned>(std::clamp(time.hour, 0, 23));
  const unsigned minute = static_cast<unsigned>(std::clamp(time.minute, 0, 59));
  const unsigned second = static_cast<unsigned>(std::clamp(time.second, 0, 59));
  // 15 March 2024 13:45:31 gives the date word 44 << 9 | 3 << 5 | 15 = 0x586F and the time word 13
  // << 11 | 45 << 5 | 15 = 0x6DAF, which reads back as 13:45:30.
  return DosDateTime{static_cast<uint16_t>(static_cast<unsigned>(time.year - 1980) << 9 | month << 5 | day),
                     static_cast<uint16_t>(hour << 11 | minute << 5 | second / 2)};
}

DosStamp ToDosStamp(const DateTime& time) noexcept {
  const DosDateTime words = ToDosDateTime(time);
  return static_cast<DosStamp>(words.date) << 16 | words.time;
}

DateTime FromDosStamp(DosStamp stamp) noexcept {
  return FromDosDateTime(static_cast<uint16_t>(stamp >> 16), static_cast<uint16_t>(stamp & 0xFFFF));
}

}  // namespace kalmo::platform
