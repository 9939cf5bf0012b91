// Time. Everything that needs "now" asks this one clock, so tests can fix it; whole-program tests
// fix it from outside with faketime. File times are set from this clock, never from the kernel's
// "now".
#pragma once

#include <cstdint>

#include "platform/dos_file.h"

namespace kalmo::platform {

struct DateTime {
  int year = 1980;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 2;  // 0 = Sunday; 1 January 1980 was a Tuesday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// The local time of the host (time() and the local time zone, so that faketime works).
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

// A clock that always answers the same time (tests).
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime now) : now_(now) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
};

// The program-wide clock (the system clock unless a test installed another).
const Clock& CurrentClock();
void InstallClock(const Clock* clock);  // nullptr restores the system clock
DateTime Now();

// Seconds rounded down to even; a time before 1980 gives 1 January 1980 00:00:00, one after
// 2107 the last DOS time (31 December 2107 23:59:58); other fields out of range are clamped.
DosStamp ToDosStamp(const DateTime& time) noexcept;
DateTime FromDosStamp(DosStamp stamp) noexcept;        // weekday computed
int WeekdayOf(int year, int month, int day) noexcept;  // 0 = Sunday; month clamped to 1..12

// A file time (seconds since 1970) as a DOS stamp in local time, with the limits of ToDosStamp.
DosStamp DosStampFromFileTime(int64_t seconds) noexcept;
// Seconds since 1970 as the plain calendar date and time they name in UTC, without any time
// zone adjustment (time stamps that archives store that way), with the limits of ToDosStamp.
DosStamp DosStampFromUtcSeconds(int64_t seconds) noexcept;
// The file time (seconds since 1970) of a DOS stamp read as local time.
int64_t FileTimeFromDosStamp(DosStamp stamp) noexcept;

// Milliseconds of a monotonic clock, for delays and the lone-Esc timeout.
int64_t MonotonicMilliseconds();
void SleepMilliseconds(int ms);

}  // namespace kalmo::platform
