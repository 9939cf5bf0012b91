// Dates in one place: calendar dates and day numbers for everything that compares or shows a
// date (the editor, the lists, the archive readers), computed on the proleptic Gregorian
// calendar of std::chrono inside. The 16-bit DOS forms appear only at the edge where files hold
// them: the packed date and time words of directory entries and archive headers.
//
// DOS packed date word: bits 15-9 the years since 1980, bits 8-5 the month (1..12), bits 4-0
// the day (1..31). DOS packed time word: bits 15-11 the hours, bits 10-5 the minutes, bits 4-0
// the seconds divided by two. A DosStamp holds the date word in its high half and the time word
// in its low half.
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

struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// True for a day the calendar has: month 1..12 and a day within that month (31 February and
// 29 February 2023 are not), year 1..9999.
bool IsCalendarDate(int year, int month, int day) noexcept;

// The day number of a date: days since 1 January 1980, which is day 0 (1 January 1981 is 366),
// negative before. 32 bits, so no date a DOS stamp can hold wraps. Numbers outside the
// calendar are carried over as the calendar does: month 13 is January of the next year, day 0
// the last day of the month before.
int32_t DayNumber(int year, int month, int day) noexcept;
// The date of a day number (the inverse of DayNumber for calendar dates).
CalendarDate DateOfDayNumber(int32_t dayNumber) noexcept;

// 0 = Sunday .. 6 = Saturday; numbers outside the calendar carried over as for DayNumber.
int WeekdayOf(int year, int month, int day) noexcept;

// The date and time of a DOS date word and time word (an archive header's, a directory
// entry's), fields as stored and the weekday computed. The words of a damaged header may give
// month 0 or 15, day 0, hour 31 and so on; they come back as they are, never out of their bit
// fields' ranges, so that the caller can check them with IsCalendarDate.
DateTime FromDosDateTime(uint16_t dosDate, uint16_t dosTime) noexcept;

struct DosDateTime {
  uint16_t date = 0x21;  // 1 January 1980
  uint16_t time = 0;
};
// The DOS words of a date and time: seconds rounded down to even; a time before 1980 gives
// 1 January 1980 00:00:00, one after 2107 the last DOS time (31 December 2107 23:59:58); other
// fields out of range are clamped.
DosDateTime ToDosDateTime(const DateTime& time) noexcept;

// The same with both words in one DosStamp.
DosStamp ToDosStamp(const DateTime& time) noexcept;
DateTime FromDosStamp(DosStamp stamp) noexcept;

}  // namespace kalmo::platform
