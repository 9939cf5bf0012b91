// Day numbers, date texts, grouped numbers and the host's date order.
#include "frame/date_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace kalmo {
namespace {

// Puts the program-wide date format back after each test.
class DateFormatTest : public ::testing::Test {
 protected:
  // ProgramDateFormat() returns a reference to the one format the whole program shares, so a copy
  // has to be taken before a test body calls Use() or InitDateFormat().
  void SetUp() override { saved_ = ProgramDateFormat(); }
  // GoogleTest runs this after a failed ASSERT as well, so a test that stops halfway does not
  // leave its order and separator to the next one.
  void TearDown() override { ProgramDateFormat() = saved_; }
  // Replaces both fields at once. Order 0 is month-day-year, 1 is day-month-year and 2 is
  // year-month-day, as the CountryDateText cases below spell out.
  static void Use(uint16_t order, char separator) { ProgramDateFormat() = {order, separator}; }

 private:
  DateFormat saved_;
};

// Styles 0, 1 and 2 fix the order themselves; any other value falls back on the host's. The
// separator comes from the program's format in either case: style 1 with host order 0 and '-'
// gives 19-12-95, still with the host's dash.
TEST_F(DateFormatTest, DateTextFollowsTheStyleOrTheHostOrder) {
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
    Use(c.hostOrder, c.separator);
    EXPECT_EQ(DateText(c.year, c.month, c.day, c.style), c.text) << c.text;
    // DateText may not leave its own style behind in the shared format, or later texts in the
    // host's order would come out in the wrong one.
    EXPECT_EQ(ProgramDateFormat().countryDateOrder, c.hostOrder);  // unchanged by the call
  }
}

TEST_F(DateFormatTest, CountryDateTextUsesTheHostOrderAndSeparator) {
  Use(0, '-');
  EXPECT_EQ(CountryDateText(2026, 12, 20), "12-20-26");
  Use(1, '.');
  EXPECT_EQ(CountryDateText(2026, 12, 20), "20.12.26");
  Use(2, '/');
  EXPECT_EQ(CountryDateText(1989, 7, 4), "89/07/04");
}

// 1980 is a leap year: 29 February is 31 + 28 = 59 days after the start, and 1 January 1981 is day
// 366. The last case, 17 September 2069, is 32767, the highest number an int16_t holds.
TEST(DayNumber, CountsDaysFromTheFirstOfJanuary1980) {
  const struct {
    int year, month, day;
    int16_t number;
  } cases[] = {
      {1980, 1, 1, 0},      {1980, 2, 29, 59},     {1980, 3, 1, 60},
      {1981, 1, 1, 366},    {1999, 12, 31, 7304},  {2000, 3, 1, 7365},
      {2024, 2, 29, 16130}, {2026, 12, 20, 17155}, {2069, 9, 17, 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.number) << c.year << "-" << c.month;
    EXPECT_EQ(DateOfDayNumber(c.number), (CalendarDate{c.year, c.month, c.day})) << c.number;
  }
}

// Every day number the programs can hold maps to the real calendar date and back.
TEST(DayNumber, RoundTripsAgainstTheCalendar) {
  using namespace std::chrono;
  const sys_days epoch = year{1980} / January / 1;
  // The counter is an int because an int16_t could never exceed INT16_MAX, and the loop would not
  // end.
  for (int n = 0; n <= INT16_MAX; ++n) {
    const year_month_day real{epoch + days{n}};
    const CalendarDate expected{int(real.year()), int(unsigned(real.month())),
                                int(unsigned(real.day()))};
    const CalendarDate date = DateOfDayNumber(static_cast<int16_t>(n));
    // ASSERT rather than EXPECT: one wrong month length would otherwise be reported for thousands
    // of days.
    ASSERT_EQ(date, expected) << n;
    ASSERT_EQ(DayNumber(date.year, date.month, date.day), n);
  }
}

// The width is a minimum that counts commas and sign: 1,000,000 has 9 characters, so width 11 adds
// two spaces, while 1,234,567 is not cut to 5. No comma follows a bare minus sign (-999), and
// INT32_MIN has no positive counterpart in 32 bits.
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

// %F and %D stand for whole dates, and the E and O modifiers do not change the order. A pattern
// with no date in it, or with an order outside the three known ones such as day-year-month, is
// refused.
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
    // Starts from values that no case expects, so a field the function forgets to set fails the
    // comparison.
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
  // The old value is copied into a string, since setenv may invalidate the pointer getenv gave.
  // The name is kept only as a pointer and must outlive the object; the callers pass literals.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnvironment() {
    // An empty optional means the variable was not set at all, which is put back differently from
    // one that was set to an empty text.
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(DateFormatTest, HostWithoutALocaleGetsMonthDayYearWithDash) {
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
    ScopedEnvironment all("LC_ALL", c.all), time("LC_TIME", c.time), lang("LANG", c.lang);
    // Puts in a format unlike the expected one, so InitDateFormat must really write month-day-year
    // and the dash, not merely leave them standing.
    Use(2, '.');
    InitDateFormat();
    EXPECT_EQ(ProgramDateFormat().countryDateOrder, 0);
    EXPECT_EQ(ProgramDateFormat().dateSeparator, '-');
  }
}

}  // namespace
}  // namespace kalmo
