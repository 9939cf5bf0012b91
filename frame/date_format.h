// Dates and numbers as the programs show and list them: day numbers counted from 1 January
// 1980, eight-character dates in the host's or the operator's order, and decimal numbers with
// thousands commas. The host's date order and separator are read once at start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalmo {

// The host's way of writing dates (program-wide, set at start).
struct DateFormat {
  uint16_t countryDateOrder = 0;  // 0 month day year, 1 day month year, 2 year month day
  char dateSeparator = '-';
};

// The program-wide date format. Tests set it directly.
DateFormat& ProgramDateFormat() noexcept;

// Reads the host's date order and separator into ProgramDateFormat(): when LC_ALL, LC_TIME or
// LANG (the first that is set) names a locale other than C or POSIX, from that locale's date
// format; otherwise, or when the locale is not installed, month day year with "-". The
// process's LC_TIME locale is restored afterwards.
void InitDateFormat();

// The order and separator of a locale's date pattern such as "%d.%m.%Y" or "%m/%d/%y".
//   true   *format holds them (a separator that is not one printable ASCII character is "-");
//   false  the pattern does not name day, month and year in one of the three orders.
bool DateFormatFromPattern(std::string_view pattern, DateFormat* format) noexcept;

// Days since 1 January 1980 (day 0), every fourth year a leap year, as a signed 16-bit value
// (good up to 17 September 2069; later dates wrap).
int16_t DayNumber(int year, int month, int day) noexcept;

struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The date of a day number; DayNumber of the result gives the number back for every day from
// 1 March 1976 (day -1401) on.
CalendarDate DateOfDayNumber(int16_t dayNumber) noexcept;

// Eight characters: two-digit month, day and year (year modulo 100) in the host's order,
// joined by the host's separator.
std::string CountryDateText(int year, int month, int day);

// As CountryDateText, in the order of the "Date Style" setting passed in: 0 month day year,
// 1 day month year, 2 year month day, 3 (or any other value) the host's order. The separator
// is always the host's.
std::string DateText(int year, int month, int day, int dateStyle);

// n in decimal with a comma between groups of three digits ("1,234,567"), padded with blanks
// on the left to width (never cut; 0 = no padding).
std::string GroupedNumber(int32_t n, int width);

}  // namespace kalmo
