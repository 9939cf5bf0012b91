// Time: the host clock, a fixed clock for tests, the program-wide clock, file times as DOS
// stamps in local time and a monotonic millisecond counter.
#include "platform/clock.h"

#include <time.h>

#include <cerrno>
#include <chrono>

namespace kalmo::platform {

namespace {

// Readings of the host's time, and conversions between file times and DOS stamps that pass through
// the C library's tm. Now() and CurrentClock() go through one global pointer, which starts at the
// system clock and never becomes null. The pointer does not own its clock, so an installed one
// must outlive its use.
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

DosStamp DosStampFromFileTime(int64_t seconds) noexcept {
  time_t value = static_cast<time_t>(seconds);
  tm local{};
  if (localtime_r(&value, &local) == nullptr) {
    // The conversion fails when the year does not fit a tm. Negative seconds then end at the first
    // DOS time, others at the last.
    return seconds < 0 ? ToDosStamp(DateTime{}) : ToDosStamp(DateTime{.year = 9999});
  }
  return ToDosStamp(FromTm(local));
}

namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The date and time of seconds since 1970 on the plain calendar (no zone).
DateTime CalendarTime(int64_t seconds) {
  const int64_t day = FloorDiv(seconds, kSecondsPerDay);
  const int64_t inDay = seconds - day * kSecondsPerDay;
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  DateTime time;
  time.year = static_cast<int>(date.year());
  time.month = static_cast<int>(static_cast<unsigned>(date.month()));
  time.day = static_cast<int>(static_cast<unsigned>(date.day()));
  time.hour = static_cast<int>(inDay / 3600);
  time.minute = static_cast<int>(inDay / 60 % 60);
  time.second = static_cast<int>(inDay % 60);
  return time;
}

// The offset of local time at a moment; false when the zone cannot say.
bool OffsetAt(int64_t seconds, int32_t* offset) {
  time_t value = static_cast<time_t>(seconds);
  tm local{};
  if (localtime_r(&value, &local) == nullptr) return false;
  *offset = static_cast<int32_t>(local.tm_gmtoff);
  // A zone that counts leap seconds is not plain arithmetic: such a day is asked time by time.
  const DateTime plain = CalendarTime(seconds + local.tm_gmtoff);
  return plain.year == local.tm_year + 1900 && plain.month == local.tm_mon + 1 &&
         plain.day == local.tm_mday && plain.hour == local.tm_hour && plain.minute == local.tm_min &&
         plain.second == local.tm_sec;
}

// Times this far from 1970 (about 290,000 years) are left to localtime_r and its limits.
constexpr int64_t kCalendarLimit = int64_t{1} << 43;

}  // namespace

LocalZone::LocalZone() { tzset(); }

LocalZone::Day& LocalZone::Look(int64_t day) noexcept {
  Day& slot = slots_[static_cast<uint64_t>(day) % kSlots];
  if (slot.day == day) return slot;
  slot.day = day;
  int32_t first = 0;
  int32_t last = 0;
  slot.uniform = OffsetAt(day * kSecondsPerDay, &first) &&
                 OffsetAt(day * kSecondsPerDay + kSecondsPerDay - 1, &last) && first == last;
  slot.offset = first;
  return slot;
}

DosStamp LocalZone::StampOf(int64_t seconds) noexcept {
  if (seconds <= -kCalendarLimit || seconds >= kCalendarLimit) return DosStampFromFileTime(seconds);
  const Day& day = Look(FloorDiv(seconds, kSecondsPerDay));
  if (!day.uniform) return DosStampFromFileTime(seconds);
  return ToDosStamp(CalendarTime(seconds + day.offset));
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
  // -1 lets mktime find out whether summer time applies on that date; 0 would shift summer stamps
  // by the summer time offset.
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
  // nanosleep puts the time still left into wait, so a signal only resumes the rest.
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

}  // namespace kalmo::platform
