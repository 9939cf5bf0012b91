// Date texts, date patterns, typed dates, grouped numbers and the host's date order.
#include "settings/date_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace kalmo {
namespace {

// Style 0 writes the month first, 1 the day and 2 the year; the other styles tried here, 3 and 9,
// follow the host's order. The separator is the host's even when the style fixes the order: 19
// December 1995 in style 1, with host order 0 and a dash, is 19-12-95.
TEST(DateText, FollowsTheStyleOrTheHostOrder) {
  const struct {
    int year, month, day, style;
    uint16_t hostOrder;
    char separator;
    const char* text;
  } cases[] = {
      {1995, 12, 19, 1, 0, '-', "19-12-95"},
      {1995, 12, 19, 2, 0, '.', "95.12.19"},
      {2001, 3, 5, 0, 1, '/', "03/05/01"},
      {2001, 3, 5, 3, 1, '/', "05/03/01"},  // 3: the host's order
      {2001, 3, 5, 3, 2, '-', "01-03-05"},
      {2001, 3, 5, 9, 1, '-', "05-03-01"},  // a damaged style also means the host's order
      {2024, 2, 29, 1, 0, '-', "29-02-24"},
      {2000, 1, 1, 0, 0, '-', "01-01-00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateText(c.year, c.month, c.day, c.style, DateFormat{c.hostOrder, c.separator}), c.text) << c.text;
  }
}

TEST(DateText, CountryDateTextUsesTheHostOrderAndSeparator) {
  EXPECT_EQ(CountryDateText(2026, 12, 20, {0, '-'}), "12-20-26");
  EXPECT_EQ(CountryDateText(2026, 12, 20, {1, '.'}), "20.12.26");
  EXPECT_EQ(CountryDateText(1989, 7, 4, {2, '/'}), "89/07/04");
  EXPECT_EQ(CountryDateText(1989, 7, 4, {7, '/'}), "07/04/89");  // a damaged order: month first
}

// Styles 0 to 2 are each paired with a host order that disagrees with them, so a pattern that
// followed the host instead of the style would fail. Only style 3 takes the order from the host,
// here 1, day first.
TEST(DateText, PatternNamesThePartsInTheStyleOrder) {
  EXPECT_EQ(DatePattern(0, {2, '-'}), "MM-DD-YY");
  EXPECT_EQ(DatePattern(1, {0, '.'}), "DD.MM.YY");
  EXPECT_EQ(DatePattern(2, {0, '/'}), "YY/MM/DD");
  EXPECT_EQ(DatePattern(3, {1, '-'}), "DD-MM-YY");
}

// Typed dates: the style's order, the host's separator as a blank, the two-digit year pivot,
// and only days the calendar has.
TEST(ReadDateText, ReadsCalendarDatesInTheStyleOrder) {
  using platform::CalendarDate;
  // Month first, unlike style 1 that many cases use, so the style has to win. Style 3 reads
  // 12.19.95 month first because of this order, and 19-12-95 is refused because the separator here
  // is a dot.
  const DateFormat host{0, '.'};
  const struct {
    const char* text;
    int style;
    // No value means the text is refused. Two-digit years turn at 80: 79 becomes 2079 and 80
    // becomes 1980, while 123 and 2024 stand as typed.
    std::optional<CalendarDate> date;
  } cases[] = {
      {"19.12.95", 1, CalendarDate{1995, 12, 19}}, {"12.19.95", 0, CalendarDate{1995, 12, 19}},
      {"95.12.19", 2, CalendarDate{1995, 12, 19}}, {"12.19.95", 3, CalendarDate{1995, 12, 19}},
      {" 1  2 26", 1, CalendarDate{2026, 2, 1}},   {"31.12.79", 1, CalendarDate{2079, 12, 31}},
      {"1.1.80", 1, CalendarDate{1980, 1, 1}},     {"29.2.2024", 1, CalendarDate{2024, 2, 29}},
      {"1.1.123", 1, CalendarDate{123, 1, 1}},     {"31.12.26 and more", 1, CalendarDate{2026, 12, 31}},
      {"31.02.26", 1, std::nullopt},               {"29.02.23", 1, std::nullopt},
      {"31.04.26", 1, std::nullopt},               {"13.13.26", 1, std::nullopt},
      {"00.01.26", 1, std::nullopt},               {"01.01", 1, std::nullopt},
      {"aa.01.26", 1, std::nullopt},               {"-1.01.26", 1, std::nullopt},
      {"19-12-95", 1, std::nullopt},               {"", 1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadDateText(c.text, c.style, host), c.date) << c.text;
}

// The width is a minimum: 1234567 in width 5 still gives all nine characters, and 1000000 in width
// 11 gets two blanks in front. INT32_MIN is tried because its positive value does not fit int32_t,
// so a plain negation would overflow.
TEST(GroupedNumber, PutsCommasBetweenThousandsAndPadsLeft) {
  const struct {
    int32_t n;
    int width;
    const char* text;
  } cases[] = {
      {999, 5, "  999"},         {1000, 0, "1,000"},    {1234567, 5, "1,234,567"},
      {0, 0, "0"},               {0, 3, "  0"},         {100, 0, "100"},
      {999999, 0, "999,999"},    {1000000, 11, "  1,000,000"},
      {-1234, 0, "-1,234"},      {-999, 0, "-999"},
      {INT32_MIN, 0, "-2,147,483,648"}, {INT32_MAX, 0, "2,147,483,647"},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.n, c.width), c.text) << c.n;
}

TEST(DateFormatFromPattern, ReadsOrderAndSeparatorOfLocalePatterns) {
  const struct {
    const char* pattern;
    bool ok;
    uint16_t order;
    char separator;
  } cases[] = {
      {"%m/%d/%y", true, 0, '/'},  {"%d.%m.%Y", true, 1, '.'},  {"%Y-%m-%d", true, 2, '-'},
      {"%F", true, 2, '-'},        {"%D", true, 0, '/'},        {"%e/%m/%Y", true, 1, '/'},
      {"%d %b %Y", true, 1, ' '},  {"%Od.%Om.%EY", true, 1, '.'},
      {"%d%m%Y", true, 1, '-'},    // no separator
      {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", true, 2, '-'},  // not one ASCII character
      {"%A", false, 0, 0},         {"%H:%M", false, 0, 0},      {"%d/%Y/%m", false, 0, 0},
      {"", false, 0, 0},           {"%", false, 0, 0},
  };
  for (const auto& c : cases) {
    // No case expects these starting values, so a successful call has to set both fields.
    DateFormat format{7, '?'};
    EXPECT_EQ(DateFormatFromPattern(c.pattern, &format), c.ok) << c.pattern;
    if (!c.ok) continue;
    EXPECT_EQ(format.countryDateOrder, c.order) << c.pattern;
    EXPECT_EQ(format.dateSeparator, c.separator) << c.pattern;
  }
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The text is copied at once, because the pointer from getenv may no longer be valid after the
    // setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  // A variable that was not set before is removed again, not left behind as an empty text.
  ~ScopedEnvironment() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the test below passes literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(HostDateFormat, HostWithoutALocaleGetsMonthDayYearWithDash) {
  const struct {
    const char* all;
    const char* time;
    const char* lang;
  } cases[] = {
      {nullptr, nullptr, nullptr},
      {nullptr, nullptr, "C"},
      {"POSIX", "de_DE.UTF-8", "de_DE.UTF-8"},  // LC_ALL decides
      {nullptr, "C.UTF-8", "de_DE.UTF-8"},      // then LC_TIME
      {nullptr, nullptr, "xx_NOWHERE.UTF-8"},   // a locale that is not installed
  };
  for (const auto& c : cases) {
    // All three variables are set or cleared in each case, so the locale of whoever runs the test
    // cannot decide the result.
    ScopedEnvironment all("LC_ALL", c.all), time("LC_TIME", c.time), lang("LANG", c.lang);
    const DateFormat format = HostDateFormat();
    EXPECT_EQ(format.countryDateOrder, 0);
    EXPECT_EQ(format.dateSeparator, '-');
  }
}

}  // namespace
}  // namespace kalmo
