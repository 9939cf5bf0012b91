// Time: the host clock, a fixed clock for tests, the program-wide clock, DOS packed stamps and
// a monotonic millisecond counter.
#include "platform/clock.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

namespace kalmo::platform {

namespace {

const SystemClock kSystemClock;
const Clock* g_clock = &kSystemClock;

DateTime FromTm(const tm& t) {
  DateTime time;
  time.year = t.tm_year + 1900;
  time.month = t.tm_mon + 1;
  time.day = t.tm_mday;
  time.hour = t.tm_hour;
  time.minute = t.tm_min;
  time.second = t.tm_sec;
  time.weekday = t.tm_wday;
  return time;
}

}  // namespace

DateTime SystemClock::Now() const {
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return FromTm(local);
}

const Clock& CurrentClock() { return *g_clock; }

void InstallClock(const Clock* clock) { g_clock = clock != nullptr ? clock : &kSystemClock; }

DateTime Now() { return g_clock->Now(); }

DosStamp ToDosStamp(const DateTime& time) noexcept {
  if (time.year < 1980) return (1u << 5 | 1u) << 16;  // 1 January 1980, 00:00:00
  if (time.year > 2107) return (127u << 9 | 12u << 5 | 31u) << 16 | (23u << 11 | 59u << 5 | 29u);
  uint32_t month = static_cast<uint32_t>(std::clamp(time.month, 1, 12));
  uint32_t day = static_cast<uint32_t>(std::clamp(time.day, 1, 31));
  uint32_t hour = static_cast<uint32_t>(std::clamp(time.hour, 0, 23));
  uint32_t minute = static_cast<uint32_t>(std::clamp(time.minute, 0, 59));
  uint32_t second = static_cast<uint32_t>(std::clamp(time.second, 0, 59));
  uint32_t date = static_cast<uint32_t>(time.year - 1980) << 9 | month << 5 | day;
  return date << 16 | (hour << 11 | minute << 5 | second / 2);
}

DateTime FromDosStamp(DosStamp stamp) noexcept {
  DateTime time;
  uint32_t date = stamp >> 16;
  uint32_t clock = stamp & 0xFFFF;
  time.year = 1980 + static_cast<int>(date >> 9);
  time.month = static_cast<int>(date >> 5 & 0x0F);
  time.day = static_cast<int>(date & 0x1F);
  time.hour = static_cast<int>(clock >> 11);
  time.minute = static_cast<int>(clock >> 5 & 0x3F);
  time.second = static_cast<int>(clock & 0x1F) * 2;
  time.weekday = WeekdayOf(time.year, time.month, time.day);
  return time;
}

int WeekdayOf(int year, int month, int day) noexcept {
  // Days from 1 March of year 0 in the proleptic Gregorian calendar, then modulo 7.
  static constexpr int kMonthStart[12] = {0, 31, 61, 92, 122, 153, 184, 214, 245, 275, 306, 337};
  month = std::clamp(month, 1, 12);
  long y = month <= 2 ? static_cast<long>(year) - 1 : year;
  int shifted = month <= 2 ? month + 9 : month - 3;  // March = 0
  long days = y * 365 + (y >= 0 ? y / 4 - y / 100 + y / 400
                                 : (y - 3) / 4 - (y - 99) / 100 + (y - 399) / 400) +
              kMonthStart[shifted] + day - 1;
  // 1 March of year 0 was a Wednesday (3).
  long weekday = (days + 3) % 7;
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

DosStamp DosStampFromFileTime(int64_t seconds) noexcept {
  time_t value = static_cast<time_t>(seconds);
  tm local{};
  if (localtime_r(&value, &local) == nullptr) {
    return seconds < 0 ? ToDosStamp(DateTime{}) : ToDosStamp(DateTime{.year = 9999});
  }
  return ToDosStamp(FromTm(local));
}

DosStamp DosStampFromUtcSeconds(int64_t seconds) noexcept {
  time_t value = static_cast<time_t>(seconds);
  tm utc{};
  if (gmtime_r(&value, &utc) == nullptr) {
    return seconds < 0 ? ToDosStamp(DateTime{}) : ToDosStamp(DateTime{.year = 9999});
  }
  return ToDosStamp(FromTm(utc));
}

int64_t FileTimeFromDosStamp(DosStamp stamp) noexcept {
  DateTime time = FromDosStamp(stamp);
  tm local{};
  local.tm_year = time.year - 1900;
  local.tm_mon = time.month - 1;
  local.tm_mday = time.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  local.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&local));
}

int64_t MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void SleepMilliseconds(int ms) {
  if (ms <= 0) return;
  timespec wait{ms / 1000, static_cast<long>(ms % 1000) * 1000000};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

}  // namespace kalmo::platform
