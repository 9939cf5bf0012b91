// Time. Everything that needs "now" asks this one clock, so tests can fix it; whole-program tests
// fix it from outside with faketime. File times are set from this clock, never from the kernel's
// "now". Dates and the DOS packed forms are in platform/dates.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dates.h"
#include "platform/dos_file.h"

namespace kalmo::platform {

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

// A file time (seconds since 1970) as a DOS stamp in local time, with the limits of ToDosStamp.
DosStamp DosStampFromFileTime(int64_t seconds) noexcept;

// The same for many file times, without asking the time zone for each: the offset of local
// time is looked up once for each day (UTC) the times fall on and kept; a day in which the
// offset changes (daylight saving time begins or ends) asks for every time of it. The zone is
// the one in force when the object is made. One object per thread: it is not shared.
class LocalZone {
 public:
  LocalZone();
  DosStamp StampOf(int64_t seconds) noexcept;

 private:
  // One UTC day and its offset; a slot whose day is kEmpty holds nothing.
  struct Day {
    int64_t day = kEmpty;
    int32_t offset = 0;   // seconds east of UTC, for the whole day
    bool uniform = false;  // false: the offset changes within the day (or is not known)
  };
  static constexpr int64_t kEmpty = INT64_MIN;
  static constexpr size_t kSlots = 512;
  Day& Look(int64_t day) noexcept;
  Day slots_[kSlots];
};
// Seconds since 1970 as the plain calendar date and time they name in UTC, without any time
// zone adjustment (time stamps that archives store that way), with the limits of ToDosStamp.
DosStamp DosStampFromUtcSeconds(int64_t seconds) noexcept;
// The file time (seconds since 1970) of a DOS stamp read as local time.
int64_t FileTimeFromDosStamp(DosStamp stamp) noexcept;

// Milliseconds of a monotonic clock, for delays and the lone-Esc timeout.
int64_t MonotonicMilliseconds();
void SleepMilliseconds(int ms);

}  // namespace kalmo::platform
