// The text console window: writing on, line ends, CR and LF, wrapping and scrolling.
#include "toolkit/text_console.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

class TextConsoleTest : public testing::WidgetTest {
 protected:
  // Inside: 10 columns by 3 rows at columns 21..30, rows 6..8.
  TextConsoleTest() : window(console, WindowLayout::Outer(20, 5, 31, 9).Colours(0x1F, 0x1E)) {
    window.Open();
  }
  std::vector<std::string> Rows() {
    return {Glyphs(screen(), 21, 6, 10), Glyphs(screen(), 21, 7, 10), Glyphs(screen(), 21, 8, 10)};
  }
  using Rows3 = std::vector<std::string>;

  Window window;
  TextConsole out{window};
};

TEST_F(TextConsoleTest, WriteGoesOnAndWriteLineEndsTheLine) {
  out.Write("ab");
  out.Write("cd");
  out.WriteLine("e");
  out.Write("next");
  EXPECT_EQ(Rows(), (Rows3{"abcde     ", "next      ", "          "})) << Dump();
  EXPECT_EQ(out.Column(), 5);
  EXPECT_EQ(out.Row(), 2);
}

TEST_F(TextConsoleTest, ControlCharactersMoveAsOnAConsole) {
  out.Write("12345\rab");       // CR: back to the start, the rest stays
  out.Write("\n" "cd");         // LF: down, same column
  out.Write("\r\n" "x\by");     // Backspace steps back over x
  EXPECT_EQ(Rows(), (Rows3{"ab345     ", "  cd      ", "y         "})) << Dump();
}

TEST_F(TextConsoleTest, LongLinesWrapAndTheBottomScrollsUp) {
  out.WriteLine("0123456789AB");  // wraps after ten characters
  EXPECT_EQ(Rows(), (Rows3{"0123456789", "AB        ", "          "}));
  out.WriteLine("line 3");
  out.WriteLine("line 4", 0x4F);
  // Each line end on the bottom row scrolls at once, as on a console.
  EXPECT_EQ(Rows(), (Rows3{"line 3    ", "line 4    ", "          "})) << Dump();
  EXPECT_EQ(screen().AttrAt(21, 7), 0x4F);
  EXPECT_EQ(screen().AttrAt(21, 6), 0x1F);
  EXPECT_EQ(screen().AttrAt(21, 8), 0x1F);
  // The cursor waits on the blank row that scrolled in; the frame is untouched.
  EXPECT_EQ(out.Row(), 3);
  EXPECT_EQ(Glyphs(screen(), 20, 5, 12), "┌──────────┐");
  EXPECT_EQ(Glyphs(screen(), 20, 9, 12), "└──────────┘");
  for (int i = 5; i <= 20; ++i) out.WriteLine("line " + std::to_string(i));
  EXPECT_EQ(Rows(), (Rows3{"line 19   ", "line 20   ", "          "})) << Dump();
}

TEST_F(TextConsoleTest, ClearConsoleBlanksAndGoesHome) {
  out.WriteLine("one");
  out.Write("two");
  out.ClearConsole();
  out.Write("x");
  EXPECT_EQ(Rows(), (Rows3{"x         ", "          ", "          "}));
  out.GotoXY(99, 99);  // kept inside
  EXPECT_EQ(out.Column(), 10);
  EXPECT_EQ(out.Row(), 3);
}

}  // namespace
}  // namespace kalmo::toolkit
