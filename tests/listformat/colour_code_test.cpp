// Colour and clear-screen codes of the three list styles.
#include "listformat/colour_code.h"

#include <gtest/gtest.h>

namespace kalmo {
namespace {

// The low four bits are the foreground, with 8 for bright, the next three the background, and the
// top bit blinks. ANSI numbers its colours differently, so 0x9E splits into blink (5), bright (1),
// brown 6 as 33 and blue 1 as 44. AVATAR takes the attribute byte without the blink bit, 0x1E, and
// adds a separate blink code.
TEST(ColourCode, Bytes) {
  struct Case {
    int attribute;
    ColourStyle style;
    // The AVATAR texts are built with a length because attribute 0 puts a zero byte inside the
    // code.
    std::string expected;
  } cases[] = {
      {14, ColourStyle::Ansi, "\x1B[0;1;33;40m"},     // yellow: bright brown
      {3, ColourStyle::Ansi, "\x1B[0;0;36;40m"},      // cyan
      {0x1F, ColourStyle::Ansi, "\x1B[0;1;37;44m"},   // white on blue
      {0x41, ColourStyle::Ansi, "\x1B[0;0;34;41m"},   // blue on red
      {0x9E, ColourStyle::Ansi, "\x1B[0;5;1;33;44m"}, // blinking yellow on blue
      {14, ColourStyle::Avatar, std::string("\x16\x01\x0E", 3)},
      {0, ColourStyle::Avatar, std::string("\x16\x01\x00", 3)},
      {0x9E, ColourStyle::Avatar, std::string("\x16\x01\x1E\x16\x02", 5)},
      {14, ColourStyle::Ascii, ""},
      {0x9E, ColourStyle::Ascii, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColourCode(static_cast<uint8_t>(c.attribute), c.style), c.expected)
        << "attribute " << c.attribute << " in " << ColourStyleName(c.style);
}

TEST(ColourCode, ClearCodesAndNames) {
  EXPECT_EQ(ClearCode(ColourStyle::Ascii), "\x0C");
  EXPECT_EQ(ClearCode(ColourStyle::Ansi), "\x1B[0m\x1B[2J\x1B[1H\x1B[J");
  EXPECT_EQ(ClearCode(ColourStyle::Avatar), std::string("\x16\x01\x07\x0C", 4));
  EXPECT_EQ(ColourStyleName(ColourStyle::Ascii), "ASCII");
  EXPECT_EQ(ColourStyleName(ColourStyle::Ansi), "ANSI");
  EXPECT_EQ(ColourStyleName(ColourStyle::Avatar), "AVATAR");
}

}  // namespace
}  // namespace kalmo
