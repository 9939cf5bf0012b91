// Dates and numbers as the programs show, list and read them: eight-character dates in the
// host's or the operator's order, the pattern that explains an order, dates typed in an order,
// and decimal numbers with thousands commas. The calendar itself (day numbers, weekdays, the
// DOS forms) is platform/dates.h. The host's date order and separator are read once at start
// into kalmo's settings (KalmoSettings::dateFormat) and passed in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dates.h"

namespace kalmo {

// The host's way of writing dates.
struct DateFormat {
  uint16_t countryDateOrder = 0;  // 0 month day year, 1 day month year, 2 year month day
  char dateSeparator = '-';
};

// The host's date order and separator: when LC_ALL, LC_TIME or LANG (the first that is set)
// names a locale other than C or POSIX, from that locale's date format; otherwise, or when the
// locale is not installed, month day year with "-". The process's LC_TIME locale is restored
// afterwards.
DateFormat HostDateFormat();

// The order and separator of a locale's date pattern such as "%d.%m.%Y" or "%m/%d/%y".
//   true   *format holds them (a separator that is not one printable ASCII character is "-");
//   false  the pattern does not name day, month and year in one of the three orders.
bool DateFormatFromPattern(std::string_view pattern, DateFormat* format) noexcept;

// Eight characters: two-digit month, day and year (year modulo 100) in the host's order,
// joined by the host's separator.
std::string CountryDateText(int year, int month, int day, const DateFormat& host);

// As CountryDateText, in the order of the "Date Style" setting passed in: 0 month day year,
// 1 day month year, 2 year month day, 3 (or any other value) the host's order. The separator
// is always the host's.
std::string DateText(int year, int month, int day, int dateStyle, const DateFormat& host);

// "MM", "DD" and "YY" in the order of the "Date Style", joined by the host's separator
// ("DD-MM-YY").
std::string DatePattern(int dateStyle, const DateFormat& host);

// A date typed in the order of the "Date Style": the host's separator counts as a blank and
// the first three words are the numbers. A two-digit year is read with a pivot so that dates of
// this century work: 80..99 are 1980..1999 and 00..79 are 2000..2079; a year of three or more
// digits is taken as written. nullopt for anything that is not a day of the calendar (13-13-26,
// 31-02-26, "01-01", letters).
std::optional<platform::CalendarDate> ReadDateText(std::string_view text, int dateStyle,
                                                   const DateFormat& host);

// n in decimal with a comma between groups of three digits ("1,234,567"), padded with blanks
// on the left to width (never cut; 0 = no padding).
std::string GroupedNumber(int32_t n, int width);
// The same for the sizes of today's memory and disks.
std::string GroupedNumber64(uint64_t n, int width);

}  // namespace kalmo
