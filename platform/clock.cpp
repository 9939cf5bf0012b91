// Time: the host clock, a fixed clock for tests, the program-wide clock, file times as DOS
// stamps in local time and a monotonic millisecond counter.
#include "platform/clock.h"

#include <time.h>

#include <cerrno>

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
