// Date texts in an order, date patterns, typed dates, grouped numbers and the host's date order.
#include "settings/date_format.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>

#include "platform/text.h"

namespace kalmo {

namespace {

// The three orders by number: which part comes first, second and third.
enum class DatePart : uint8_t { Month, Day, Year };
using DateOrder = std::array<DatePart, 3>;
// The row index is the number stored in countryDateOrder and in the "Date Style", and
// DateFormatFromPattern turns a matching row back into that number. Reordering the rows would
// change the meaning of saved settings.
constexpr DateOrder kOrders[3] = {
    {DatePart::Month, DatePart::Day, DatePart::Year},  // 0 month day year
    {DatePart::Day, DatePart::Month, DatePart::Year},  // 1 day month year
    {DatePart::Year, DatePart::Month, DatePart::Day},  // 2 year month day
};

const DateOrder& HostOrder(const DateFormat& host) {
  // A number above 2 falls back to month day year instead of reading past the table; the field is
  // unsigned, so there is no lower end to test.
  return kOrders[host.countryDateOrder <= 2 ? host.countryDateOrder : 0];
}

// The order of a "Date Style": 0..2 its own, anything else the host's.
const DateOrder& OrderOfStyle(int dateStyle, const DateFormat& host) {
  return dateStyle >= 0 && dateStyle <= 2 ? kOrders[dateStyle] : HostOrder(host);
}

std::string TwoDigits(int value) {
  // 2026 gives "26" and 2005 gives "05". The remainder is taken before std::abs, which could not
  // represent the positive value of the smallest int.
  value = std::abs(value % 100);
  return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string DateInOrder(int year, int month, int day, const DateOrder& order, char separator) {
  std::string text;
  for (DatePart part : order) {
    if (!text.empty()) text += separator;
    text += TwoDigits(part == DatePart::Month ? month : part == DatePart::Day ? day : year);
  }
  return text;
}

// The part a strftime conversion letter stands for, if any.
std::optional<DatePart> PartOfConversion(char letter) {
  // Month names count like month numbers, since only the position of a part matters here: "%d %b
  // %Y" is day month year.
  switch (letter) {
    case 'd': case 'e': return DatePart::Day;
    case 'm': case 'b': case 'h': case 'B': return DatePart::Month;
    case 'y': case 'Y': case 'C': return DatePart::Year;
    default: return std::nullopt;
  }
}

// The locale name that decides LC_TIME, as the C library picks it.
std::string TimeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so LC_ALL="" still lets LANG decide.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool IsPlainCLocale(const std::string& name) {
  // The prefix test takes in names such as C.UTF-8. An empty name means that none of the variables
  // is set.
  return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

// Collects the first three date parts of the pattern and looks their sequence up in kOrders.
// *format is written only on success, so a caller's defaults survive a false.
bool DateFormatFromPattern(std::string_view pattern, DateFormat* format) noexcept {
  // %D and %F are shorthands for whole dates.
  if (pattern.find("%D") != std::string_view::npos) pattern = "%m/%d/%y";
  if (pattern.find("%F") != std::string_view::npos) pattern = "%Y-%m-%d";
  DateOrder parts{};
  int found = 0;
  char separator = 0;
  for (size_t i = 0; i + 1 < pattern.size() && found < 3; ++i) {
    if (pattern[i] != '%') continue;
    // In "%-d" this moves past the "-" to the d.
    size_t letter = i + 1;
    while (letter < pattern.size() && (pattern[letter] == 'E' || pattern[letter] == 'O' ||
                                       pattern[letter] == '-' || pattern[letter] == '_' ||
                                       pattern[letter] == '0' || pattern[letter] == '^'))
      ++letter;  // flags and modifiers
    if (letter >= pattern.size()) break;
    const std::optional<DatePart> part = PartOfConversion(pattern[letter]);
    // Continues after the letter. In "%%d" the second % is consumed as the letter, so the d is not
    // mistaken for a day.
    i = letter;
    if (!part) continue;
    parts[static_cast<size_t>(found++)] = *part;
    // Only the character after the first part counts: "%d.%m.%Y" gives ".". In "%d%m%Y" it is a
    // "%", which is replaced by "-" below.
    if (found == 1 && letter + 1 < pattern.size()) separator = pattern[letter + 1];
  }
  if (found < 3) return false;
  // A repeated part, such as day day year, matches no row and is refused.
  const auto order = std::find(std::begin(kOrders), std::end(kOrders), parts);
  if (order == std::end(kOrders)) return false;
  format->countryDateOrder = static_cast<uint16_t>(order - std::begin(kOrders));
  const bool printable = separator >= ' ' && separator < 127 && separator != '%';
  format->dateSeparator = printable ? separator : '-';
  return true;
}

DateFormat HostDateFormat() {
  DateFormat format;
  if (IsPlainCLocale(TimeLocaleName())) return format;
  const char* current = std::setlocale(LC_TIME, nullptr);
  // Copied because a later setlocale call may overwrite the text that the pointer refers to.
  const std::string previous = current != nullptr ? current : "C";
  if (std::setlocale(LC_TIME, "") == nullptr) return format;  // not installed
  // This text belongs to the C library and may change with the locale, so it is parsed before the
  // old locale is restored.
  const char* pattern = nl_langinfo(D_FMT);
  DateFormat read;
  if (pattern != nullptr && DateFormatFromPattern(pattern, &read)) format = read;
  std::setlocale(LC_TIME, previous.c_str());
  return format;
}

std::string CountryDateText(int year, int month, int day, const DateFormat& host) {
  return DateInOrder(year, month, day, HostOrder(host), host.dateSeparator);
}

std::string DateText(int year, int month, int day, int dateStyle, const DateFormat& host) {
  return DateInOrder(year, month, day, OrderOfStyle(dateStyle, host), host.dateSeparator);
}

std::string DatePattern(int dateStyle, const DateFormat& host) {
  std::string pattern;
  for (DatePart part : OrderOfStyle(dateStyle, host)) {
    if (!pattern.empty()) pattern += host.dateSeparator;
    pattern += part == DatePart::Month ? "MM" : part == DatePart::Day ? "DD" : "YY";
  }
  return pattern;
}

std::optional<platform::CalendarDate> ReadDateText(std::string_view text, int dateStyle,
                                                   const DateFormat& host) {
  std::string words(text);
  std::replace(words.begin(), words.end(), host.dateSeparator, ' ');
  std::array<long, 3> numbers{};
  size_t position = 0;
  for (long& number : numbers) {
    const size_t start = words.find_first_not_of(' ', position);
    if (start == std::string::npos) return std::nullopt;
    // The last word has no blank after it, so find returns npos, which min brings down to the
    // length.
    const size_t end = std::min(words.find(' ', start), words.size());
    // A minus sign can get this far when the separator is another character; negative numbers are
    // refused.
    if (!platform::ParseInteger(std::string_view(words).substr(start, end - start), &number) || number < 0)
      return std::nullopt;
    position = end;
  }
  const DateOrder& order = OrderOfStyle(dateStyle, host);
  platform::CalendarDate date;
  for (size_t i = 0; i < order.size(); ++i) {
    // Capped before the cast so that a huge number cannot wrap round to a valid one; 9999 as a day
    // or month fails the calendar check.
    const int value = static_cast<int>(std::min(numbers[i], 9999L));
    switch (order[i]) {
      case DatePart::Month: date.month = value; break;
      case DatePart::Day: date.day = value; break;
      // The test is on the value, not on the digits typed: 85 becomes 1985, 26 becomes 2026 and
      // 126 stays the year 126.
      case DatePart::Year: date.year = value >= 100 ? value : value >= 80 ? 1900 + value : 2000 + value; break;
    }
  }
  if (!platform::IsCalendarDate(date.year, date.month, date.day)) return std::nullopt;
  return date;
}

std::string GroupedNumber(int32_t n, int width) {
  const bool negative = n < 0;
  // Negated as unsigned because -2147483648 has no positive int32_t; here it correctly gives
  // 2147483648.
  const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  // Grouped without padding first, so the sign sits next to the digits: -1234 in width 8 is two
  // blanks and "-1,234".
  return platform::PadLeft((negative ? "-" : "") + GroupedNumber64(magnitude, 0), static_cast<size_t>(std::max(width, 0)));
}

std::string GroupedNumber64(uint64_t n, int width) {
  const std::string digits = std::to_string(n);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 1234567 before the 2 (six
    // left) and the 5 (three left). The test on i keeps "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return platform::PadLeft(text, static_cast<size_t>(std::max(width, 0)));
}

}  // namespace kalmo
