// Day numbers, eight-character dates and grouped numbers, and the host's date order.
#include "frame/date_format.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace kalmo {

namespace {

// The three orders by number: which part comes first, second and third.
enum Part { kMonth, kDay, kYear };
// Read in both directions: DateInOrder takes a row to write a date, and DateFormatFromPattern
// looks for the row that fits a pattern and stores its number. The row numbers are also the values
// of countryDateOrder and of the date style, so rows cannot change places.
constexpr Part kOrders[3][3] = {
    {kMonth, kDay, kYear},  // 0 month day year
    {kDay, kMonth, kYear},  // 1 day month year
    {kYear, kMonth, kDay},  // 2 year month day
};

// Integer division rounding towards minus infinity.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The remainder is taken before abs(), which keeps abs() away from the smallest int. 1980 gives
// "80", 2005 gives "05".
std::string TwoDigits(int value) {
  value = std::abs(value % 100);
  return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// An order outside 0 to 2 becomes 0, which keeps the index inside kOrders. For 7 March 1995, order
// 1 and separator "-" give "07-03-95".
std::string DateInOrder(int year, int month, int day, int order) {
  if (order < 0 || order > 2) order = 0;
  const char separator = ProgramDateFormat().dateSeparator;
  std::string text;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) text += separator;
    const Part part = kOrders[order][i];
    text += TwoDigits(part == kMonth ? month : part == kDay ? day : year);
  }
  return text;
}

// The part a strftime conversion letter stands for, or -1.
int PartOfConversion(char letter) {
  switch (letter) {
    case 'd': case 'e': return kDay;
    // Month names count like month numbers, since only the place of the part matters; dates are
    // written in digits whatever the locale uses.
    case 'm': case 'b': case 'h': case 'B': return kMonth;
    case 'y': case 'Y': case 'C': return kYear;
    default: return -1;
  }
}

// The locale name that decides LC_TIME, as the C library picks it.
std::string TimeLocaleName() {
  // A variable that is set but empty is passed over, as if it were not set.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Stopping at these names keeps the default "-"; the C locale's own pattern, %m/%d/%y, would bring
// in "/".
bool IsPlainCLocale(const std::string& name) {
  return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

DateFormat& ProgramDateFormat() noexcept {
  static DateFormat format;
  return format;
}

bool DateFormatFromPattern(std::string_view pattern, DateFormat* format) noexcept {
  // %D and %F are shorthands for whole dates.
  if (pattern.find("%D") != std::string_view::npos) pattern = "%m/%d/%y";
  if (pattern.find("%F") != std::string_view::npos) pattern = "%Y-%m-%d";
  int parts[3];
  int found = 0;
  char separator = 0;
  // Takes the first three date parts in the order they appear: "%d.%m.%Y" gives day, month, year,
  // which is row 1, with "." as separator.
  for (size_t i = 0; i + 1 < pattern.size() && found < 3; ++i) {
    if (pattern[i] != '%') continue;
    size_t letter = i + 1;
    while (letter < pattern.size() && (pattern[letter] == 'E' || pattern[letter] == 'O' ||
                                       pattern[letter] == '-' || pattern[letter] == '_' ||
                                       pattern[letter] == '0' || pattern[letter] == '^'))
      ++letter;  // flags and modifiers
    if (letter >= pattern.size()) break;
    const int part = PartOfConversion(pattern[letter]);
    // Goes on behind the conversion letter, so the second "%" of "%%" is not taken for the start
    // of another conversion.
    i = letter;
    if (part < 0) continue;
    parts[found++] = part;
    // Only the character right after the first part counts: "%d. %m. %Y" gives ".", without the
    // blank.
    if (found == 1 && letter + 1 < pattern.size()) separator = pattern[letter + 1];
  }
  if (found < 3) return false;
  // A repeated part, such as day, day, year, fits no row; the result is then false and *format
  // stays as it was.
  for (int order = 0; order < 3; ++order) {
    if (parts[0] == kOrders[order][0] && parts[1] == kOrders[order][1] &&
        parts[2] == kOrders[order][2]) {
      format->countryDateOrder = static_cast<uint16_t>(order);
      // A byte of a multi-byte character fails this test whether char is signed or not. A "%" here
      // means that two conversions stood side by side with no separator.
      const bool printable = separator >= ' ' && separator < 127 && separator != '%';
      format->dateSeparator = printable ? separator : '-';
      return true;
    }
  }
  return false;
}

void InitDateFormat() {
  DateFormat& format = ProgramDateFormat();
  // Back to the defaults first, so that each early return below leaves a valid format.
  format = DateFormat{};
  if (IsPlainCLocale(TimeLocaleName())) return;
  const char* current = std::setlocale(LC_TIME, nullptr);
  // A copy is needed, because a later setlocale() call may overwrite the string that the first one
  // returned.
  const std::string previous = current != nullptr ? current : "C";
  if (std::setlocale(LC_TIME, "") == nullptr) return;  // not installed
  const char* pattern = nl_langinfo(D_FMT);
  DateFormat read;
  // The pattern is read before the old locale is restored, since nl_langinfo()'s string may not
  // outlive the next setlocale().
  if (pattern != nullptr && DateFormatFromPattern(pattern, &read)) format = read;
  std::setlocale(LC_TIME, previous.c_str());
}

int16_t DayNumber(int year, int month, int day) noexcept {
  int64_t y = year;
  int64_t m = month;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year. 1 January 1980 becomes year 1979, month 13: 365 * 3 + 0 + 428 + 1
  // - 1524 = 0.
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  const int64_t years = y - 1976;
  const int64_t days = 365 * years + years / 4 + (306 * (m + 1)) / 10 + day - 1524;
  return static_cast<int16_t>(days);
}

CalendarDate DateOfDayNumber(int16_t dayNumber) noexcept {
  // Count from 1 March 1976 (day -1401), so that the leap day ends each four-year cycle.
  const int sinceMarch = dayNumber + 1401;
  // Day 59 gives sinceMarch 1460, years 3, dayOfYear 365 and monthFromMarch 11, hence 29 February
  // 1980; day 60 starts the next cycle with 1 March. FloorDiv matters for days before 1 March
  // 1976, where sinceMarch is negative.
  const int years = FloorDiv(4 * sinceMarch + 3, 1461);
  const int dayOfYear = sinceMarch - (365 * years + FloorDiv(years, 4));
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  CalendarDate date;
  date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  date.year = 1976 + years + (date.month <= 2 ? 1 : 0);
  return date;
}

std::string CountryDateText(int year, int month, int day) {
  return DateInOrder(year, month, day, ProgramDateFormat().countryDateOrder);
}

std::string DateText(int year, int month, int day, int dateStyle) {
  if (dateStyle >= 0 && dateStyle <= 2) return DateInOrder(year, month, day, dateStyle);
  return CountryDateText(year, month, day);
}

std::string GroupedNumber(int32_t n, int width) {
  const bool negative = n < 0;
  // Negating as unsigned also works for the smallest int32_t, whose magnitude, 2147483648, does
  // not fit the signed type.
  const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  const std::string digits = std::to_string(magnitude);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: "1234567" gets
    // one before the 2 and one before the 5. The sign is added afterwards so that it is not
    // counted as a digit, but it does count towards width.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  if (negative) text.insert(text.begin(), '-');
  if (width > 0 && text.size() < static_cast<size_t>(width))
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace kalmo
