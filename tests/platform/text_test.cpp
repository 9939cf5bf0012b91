// Text helpers on code page 437 byte strings.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace kalmo::platform {
namespace {

TEST(TextTest, UpperCp437FollowsTheDosCaseMap) {
  struct Case {
    unsigned char lower, upper;
  };
  const Case cases[] = {
      {'a', 'A'},  {'z', 'Z'},  {'A', 'A'},  {'{', '{'},  {'`', '`'},  {'1', '1'},
      {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92},
      {0x94, 0x99}, {0xA4, 0xA5},                                  // ü é ä å ç æ ö ñ
      {0x83, 'A'}, {0x85, 'A'}, {0xA0, 'A'},                       // â à á
      {0x88, 'E'}, {0x89, 'E'}, {0x8A, 'E'},                       // ê ë è
      {0x8B, 'I'}, {0x8C, 'I'}, {0x8D, 'I'}, {0xA1, 'I'},          // ï î ì í
      {0x93, 'O'}, {0x95, 'O'}, {0xA2, 'O'},                       // ô ò ó
      {0x96, 'U'}, {0x97, 'U'}, {0xA3, 'U'},                       // û ù ú
      {0x98, 'Y'},                                                 // ÿ
      {0x80, 0x80}, {0x9A, 0x9A}, {0xE1, 0xE1}, {0xFF, 0xFF}, {0x00, 0x00},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<unsigned char>(UpperCp437(static_cast<char>(c.lower))), c.upper)
        << std::hex << int(c.lower);
  }
  EXPECT_EQ(UpperCase("readme.txt \x84\x94\x81"), "README.TXT \x8E\x99\x9A");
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

}  // namespace
}  // namespace kalmo::platform
