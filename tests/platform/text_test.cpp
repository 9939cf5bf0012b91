// Text helpers on code page 437 byte strings.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace kalmo::platform {
namespace {

unsigned char Upper(unsigned char c) { return static_cast<unsigned char>(UpperCp437(static_cast<char>(c))); }

// The DOS case map of code page 437: ASCII letters get their capitals; an accented lower-case
// letter gets its own capital where the code page has one and its plain capital otherwise;
// everything else (capitals, box and Greek characters, control codes) stays.
TEST(TextTest, UpperCp437FollowsTheDosCaseMap) {
  for (int c = 0; c < 128; ++c) {
    const int expected = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    EXPECT_EQ(Upper(static_cast<unsigned char>(c)), expected) << c;
  }
  const struct {
    unsigned char lower, upper;
  } examples[] = {
      {0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x82, 0x90}, {0xA4, 0xA5},  // ä ö ü é ñ
      {0x85, 'A'},  {0x8A, 'E'},  {0xA1, 'I'},  {0x95, 'O'},  {0x97, 'U'},  {0x98, 'Y'},  // à è í ò ù ÿ
  };
  for (const auto& e : examples) EXPECT_EQ(Upper(e.lower), e.upper) << std::hex << int(e.lower);
  // Above 127, every result is a capital or a character without case: mapping is idempotent,
  // and the capitals, box drawing (176-223) and Greek and symbols (224-255) are left alone.
  for (int c = 128; c < 256; ++c) {
    const unsigned char upper = Upper(static_cast<unsigned char>(c));
    EXPECT_EQ(Upper(upper), upper) << c;
    if (c >= 0xB0) {
      EXPECT_EQ(upper, c) << c;
    }
  }
  for (unsigned char capital : {0x80, 0x8E, 0x8F, 0x90, 0x92, 0x99, 0x9A, 0xA5}) {
    EXPECT_EQ(Upper(capital), capital);
  }
  EXPECT_EQ(UpperCase("readme.txt \x84\x94\x81"), "README.TXT \x8E\x99\x9A");
}

// The program puts its code page's map in force; UpperCp437 keeps 437's.
TEST(TextTest, UpperCaseFollowsTheMapInForce) {
  UpperCaseMap cyrillic = Cp437UpperCaseMap();
  cyrillic[0x81] = 0x81;  // as in 866: Б is a capital
  cyrillic[0xA1] = 0x81;  // б -> Б
  UseUpperCaseMap(cyrillic);
  EXPECT_EQ(UpperCase("\xA1\x81.txt"), "\x81\x81.TXT");
  EXPECT_EQ(UpperDos('\xA1'), '\x81');
  EXPECT_EQ(UpperCp437('\x81'), '\x9A');
  UseUpperCaseMap(Cp437UpperCaseMap());
  EXPECT_EQ(UpperCase("\x81"), "\x9A");
}

TEST(TextTest, TrimsAndPads) {
  EXPECT_EQ(Trim(" \t\x01 A B \r\n"), "A B");
  EXPECT_EQ(TrimLeft("  A  "), "A  ");
  EXPECT_EQ(TrimRight("  A \x1A"), "  A");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xFF" "A\xFF"), "\xFF" "A\xFF");  // only codes up to 32 are blanks
  EXPECT_EQ(TrimTrailingSpaces(" A \t  "), " A \t");
  EXPECT_EQ(PadRight("AB", 5), "AB   ");
  EXPECT_EQ(PadRight("ABCDEF", 3), "ABCDEF");
  EXPECT_EQ(PadLeft("42", 5), "   42");
  EXPECT_EQ(PadLeft("123456", 3), "123456");
  EXPECT_EQ(Fit("AB", 4), "AB  ");
  EXPECT_EQ(Fit("ABCDEF", 4), "ABCD");
  EXPECT_EQ(Fit("ABC", 0), "");
}

TEST(TextTest, ReplaceAllDoesNotRescan) {
  EXPECT_EQ(ReplaceAll("Today ~D, again ~D", "~D", "19-12-95"), "Today 19-12-95, again 19-12-95");
  EXPECT_EQ(ReplaceAll("~D", "~D", "~D~D"), "~D~D");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("", "a", "x"), "");
}

TEST(TextTest, ParseIntegerAcceptsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    bool ok;
    long value;
  };
  const Case cases[] = {
      {"42", true, 42},     {"  -17", true, -17}, {"+5", true, 5},   {"0", true, 0},
      {"", false, 0},       {" ", false, 0},      {"-", false, 0},   {"12 ", false, 0},
      {"1x", false, 0},     {"x1", false, 0},     {"1 2", false, 0}, {"--1", false, 0},
      {"\t1", false, 0},    {"9223372036854775807", true, LONG_MAX},
      {"-9223372036854775808", true, LONG_MIN},  {"9223372036854775808", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    long value = -999;
    EXPECT_EQ(ParseInteger(c.text, &value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -999) << c.text;
  }
}

TEST(WrapLines, ListsOfNamesBreakAfterTheirCommasAndALongWordIsCut) {
  struct Case {
    std::string_view text;
    size_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {""}},
      {"FILES.SAV", 10, {"FILES.SAV"}},
      {"in FILES.SAV, FILES.SA1, FILES.SA2.", 14, {"in FILES.SAV,", "FILES.SA1,", "FILES.SA2."}},
      {"a  b", 1, {"a", "b"}},
      {"/srv/bbs/a/very/long/path", 10, {"/srv/bbs/a", "/very/long", "/path"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapLines(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace kalmo::platform
