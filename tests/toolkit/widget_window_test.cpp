// Windows: frame and frame-text placement, save-under with shadow, closing in any order, the
// write helpers and the explode animation.
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::FillPattern;
using testing::Glyphs;

// Opens windows on a headless console and compares the resulting cells with drawn rows, colours or
// a saved copy of the screen. Tests that close windows fill the screen with a pattern first and
// save it, since what closing must bring back is only visible over varied cells. The explode tests
// build their own console and count the delays and tones the backend recorded. Settings have to be
// applied before Open, because the animation runs there.
class WindowTest : public testing::WidgetTest {};

TEST_F(WindowTest, FrameTitleAndHeadersStandWhereTheyBelong) {
  WindowLayout layout = WindowLayout::Outer(10, 3, 30, 7).Colours(0x1E, 0x1F);
  // Frame texts are code page 437 bytes: ┤ is 0xB4 and ├ is 0xC3.
  layout.WithTitle("\xB4 ERROR \xC3")
      .WithText(FrameText::BottomLeft(" F1 "))
      .WithText(FrameText::BottomRight(" Esc "));
  Window window(console, layout);
  ASSERT_TRUE(window.Open());

  EXPECT_EQ(Glyphs(screen(), 10, 3, 21), "┌─────┤ ERROR ├─────┐") << Dump();
  EXPECT_EQ(Glyphs(screen(), 10, 4, 21), "│                   │") << Dump();
  EXPECT_EQ(Glyphs(screen(), 10, 7, 21), "└ F1 ────────── Esc ┘") << Dump();
  EXPECT_EQ(screen().AttrAt(16, 3), 0x1F);
  EXPECT_EQ(screen().AttrAt(11, 4), 0x1E);
  EXPECT_EQ(window.Inside().left, 11);
  EXPECT_EQ(window.Inside().bottom, 6);
  EXPECT_EQ(window.Width(), 19);
  EXPECT_EQ(window.Height(), 3);

  // Frame and frame texts are the screen's own drawing (code page 437 in every display code
  // page); what is written inside is text, unless it says otherwise.
  window.WriteAt(1, 1, "\x8E");
  window.WriteAt(2, 1, "\xFE", 0x1E, GlyphSet::Drawing);
  for (int row = 3; row <= 7; ++row)
    for (int column = 10; column <= 30; ++column) {
      const bool frame = row == 3 || row == 7 || column == 10 || column == 30;
      const bool drawing = frame || (column == 12 && row == 4);
      EXPECT_EQ(screen().at(column, row).glyphs, drawing ? GlyphSet::Drawing : GlyphSet::Text)
          << column << "," << row;
    }
}

TEST_F(WindowTest, FrameTextAtAColumnAndCutAtTheCorner) {
  WindowLayout layout = WindowLayout::Outer(10, 2, 25, 5);
  layout.WithText(FrameText::At(FrameEdge::Top, 3, "abc"))
      .WithText(FrameText::At(FrameEdge::Bottom, 12, "0123456789"));
  Window window(console, layout);
  ASSERT_TRUE(window.Open());
  EXPECT_EQ(Glyphs(screen(), 10, 2, 16), "┌──abc─────────┐") << Dump();
  EXPECT_EQ(Glyphs(screen(), 10, 5, 16), "└───────────012┘") << Dump();
}

TEST_F(WindowTest, InsidePlacementPutsTheFrameAround) {
  Window window(console, WindowLayout::Inside(32, 7, 48, 9));
  ASSERT_TRUE(window.Open());
  EXPECT_EQ(window.Outer().left, 31);
  EXPECT_EQ(window.Outer().top, 6);
  EXPECT_EQ(window.Outer().right, 49);
  EXPECT_EQ(window.Outer().bottom, 10);
  EXPECT_EQ(Glyphs(screen(), 31, 6, 1), "┌");
  EXPECT_EQ(Glyphs(screen(), 49, 10, 1), "┘");
}

TEST_F(WindowTest, FrameStylesUseTheirCharacters) {
  struct Case {
    FrameStyle style;
    uint8_t topLeft, horizontal, vertical, bottomRight;
  };
  const Case cases[] = {
      {FrameStyle::Single, 0xDA, 0xC4, 0xB3, 0xD9},
      {FrameStyle::Double, 0xC9, 0xCD, 0xBA, 0xBC},
      {FrameStyle::Blank, 0xFF, 0xFF, 0xFF, 0xFF},
  };
  for (const Case& c : cases) {
    Window window(console, WindowLayout::Outer(5, 5, 9, 8, c.style));
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(screen().at(5, 5).ch, c.topLeft);
    EXPECT_EQ(screen().at(6, 5).ch, c.horizontal);
    EXPECT_EQ(screen().at(5, 6).ch, c.vertical);
    EXPECT_EQ(screen().at(9, 8).ch, c.bottomRight);
  }
  // Without a frame the whole rectangle is inside.
  Window bare(console, WindowLayout::Outer(5, 5, 9, 8, FrameStyle::None));
  ASSERT_TRUE(bare.Open());
  EXPECT_EQ(bare.Inside().left, 5);
  EXPECT_EQ(bare.Height(), 4);
  EXPECT_EQ(screen().at(5, 5).ch, ' ');
}

TEST_F(WindowTest, ShadowDarkensCellsAndClosingRestoresEverything) {
  FillPattern(screen());
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  {
    Window window(console, WindowLayout::Outer(10, 5, 20, 9).WithShadow());
    ASSERT_TRUE(window.Open());
    // The two columns right of the window from its second row, and the row below it from its
    // third column, keep their characters in attribute 8.
    for (int row = 6; row <= 10; ++row)
      for (int column : {21, 22}) {
        EXPECT_EQ(screen().AttrAt(column, row), kShadowAttr) << column << "," << row;
        EXPECT_EQ(screen().at(column, row).ch, before[(row - 1) * 80 + column - 1].ch);
      }
    for (int column = 12; column <= 20; ++column) EXPECT_EQ(screen().AttrAt(column, 10), kShadowAttr);
    EXPECT_NE(screen().AttrAt(21, 5), kShadowAttr);
    EXPECT_NE(screen().AttrAt(11, 10), kShadowAttr);
    EXPECT_NE(screen().AttrAt(23, 7), kShadowAttr);
  }  // destruction closes
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << testing::ScreenRows(screen(), 4, 11);
}

// Closing the lower of two overlapping windows first: the upper one stays as it is, the cells
// only the lower one covered come back, and closing the upper one then restores the screen.
TEST_F(WindowTest, ClosingOutOfStackOrderKeepsTheScreenRight) {
  FillPattern(screen());
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  auto original = [&](int column, int row) { return before[(row - 1) * 80 + column - 1]; };
  Window lower(console, WindowLayout::Outer(5, 3, 30, 12).Colours(0x17, 0x1F).WithShadow());
  Window upper(console, WindowLayout::Outer(3, 6, 25, 10).Colours(0x4E, 0x4F).WithShadow());
  ASSERT_TRUE(lower.Open());
  lower.WriteAt(1, 1, "lower text");
  ASSERT_TRUE(upper.Open());
  upper.WriteAt(1, 1, "upper text");
  std::vector<Cell> upperCells = screen().Save(upper.Outer());

  lower.Close();
  EXPECT_EQ(screen().Save(upper.Outer()), upperCells) << Dump();
  for (int row = 3; row <= 5; ++row)
    for (int column = 5; column <= 30; ++column)
      EXPECT_EQ(screen().at(column, row), original(column, row)) << column << "," << row;
  EXPECT_EQ(screen().at(28, 8), original(28, 8));
  // The upper window's shadow, which fell on the lower window, now darkens what lies below both.
  EXPECT_EQ(screen().at(26, 8).ch, original(26, 8).ch) << Dump();
  EXPECT_EQ(screen().AttrAt(26, 8), kShadowAttr);

  upper.Close();
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << Dump();
}

TEST_F(WindowTest, ThreeWindowsClosedMiddleFirst) {
  FillPattern(screen());
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  Window a(console, WindowLayout::Outer(2, 2, 40, 12).WithShadow());
  Window b(console, WindowLayout::Outer(10, 5, 50, 16).WithShadow());
  Window c(console, WindowLayout::Outer(30, 10, 70, 20).WithShadow());
  ASSERT_TRUE(a.Open() && b.Open() && c.Open());
  b.Close();
  a.Close();
  c.Close();
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before) << Dump();
}

TEST_F(WindowTest, WritesStayInsideTheFrame) {
  Window window(console, WindowLayout::Outer(10, 3, 20, 6));
  ASSERT_TRUE(window.Open());
  window.WriteAt(5, 1, "0123456789");
  window.WriteAt(-1, 2, "abcd");
  window.WriteAt(1, 3, "never");  // below the inside: the bottom frame row
  window.WriteCentred(2, "xy", 0x4F);
  EXPECT_EQ(Glyphs(screen(), 10, 4, 11), "│    01234│") << Dump();
  EXPECT_EQ(Glyphs(screen(), 10, 5, 11), "│cd xy    │") << Dump();
  EXPECT_EQ(Glyphs(screen(), 10, 6, 11), "└─────────┘") << Dump();
  EXPECT_EQ(screen().AttrAt(14, 5), 0x4F);
  window.ClearRow(1);
  EXPECT_EQ(Glyphs(screen(), 10, 4, 11), "│         │");
  window.PlaceCursor(3, 2);
  EXPECT_EQ(screen().CursorColumn(), 13);
  EXPECT_EQ(screen().CursorRow(), 5);
}

TEST_F(WindowTest, TooSmallForItsFrameDoesNotOpen) {
  std::vector<Cell> before = screen().Save(Rect{1, 1, 80, 25});
  Window window(console, WindowLayout::Outer(10, 3, 11, 3));
  EXPECT_FALSE(window.Open());
  EXPECT_EQ(screen().Save(Rect{1, 1, 80, 25}), before);
}

// A backend that claims to be a terminal, so that windows animate.
class VisibleBackend : public HeadlessBackend {
 public:
  bool IsHeadless() const override { return false; }
};

TEST(WindowExplodeTest, ExplodesInStepsWithDelayAndTicksOnlyWhenSwitchedOn) {
  struct Case {
    ToolkitSettings settings;
    bool headless;
    size_t delays;
    size_t tones;
  };
  const Case cases[] = {
      {{true, 7, true}, false, 4, 4},
      {{true, 7, false}, false, 4, 0},
      {{false, 7, true}, false, 0, 0},
      {{true, 7, true}, true, 0, 0},  // a headless console never animates
  };
  for (const Case& c : cases) {
    VisibleBackend visible;
    HeadlessBackend headless;
    HeadlessBackend& backend = c.headless ? headless : visible;
    Console console(backend, 25);
    console.ApplySettings(c.settings);
    Window window(console, WindowLayout::Outer(10, 5, 50, 15));
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(backend.Delays().size(), c.delays);
    for (int delay : backend.Delays()) EXPECT_EQ(delay, 7);
    EXPECT_EQ(backend.Tones().size(), c.tones);
    // However it came, the window ends up whole.
    EXPECT_EQ(Glyphs(console.screen(), 10, 5, 1), "┌");
    EXPECT_EQ(Glyphs(console.screen(), 50, 15, 1), "┘");
  }
}

TEST(ToolkitSettingsTest, ExplodeDelayIsKeptWithinItsRange) {
  // Values are held to 1 through 20: 0 and -5 become 1, 99 becomes 20, and both limits stay as
  // they are.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {12, 12}, {20, 20}, {99, 20}, {-5, 1}};
  HeadlessBackend backend;
  Console console(backend, 25);
  for (auto [given, kept] : cases) {
    console.ApplySettings({true, given, false});
    EXPECT_EQ(console.Settings().explodeDelay, kept) << given;
  }
}

// Saving, filling and restoring rectangles a row at a time gives what doing it cell by cell
// gives, also for rectangles that reach over any edge of the screen or lie outside it.
TEST(ScreenRectangles, RowsAtATimeAsCellByCell) {
  const Rect rects[] = {{3, 2, 20, 6}, {-5, -2, 4, 3}, {70, 20, 90, 30}, {1, 1, 80, 25},
                        {85, 3, 95, 5}, {10, 26, 12, 28}, {5, 5, 5, 5}};
  for (const Rect& rect : rects) {
    Screen screen(80, 25);
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) screen.Put(c, r, static_cast<uint8_t>(c + r), static_cast<uint8_t>(r));
    std::vector<Cell> expected;
    for (int r = rect.top; r <= rect.bottom; ++r)
      for (int c = rect.left; c <= rect.right; ++c) expected.push_back(screen.at(c, r));
    const std::vector<Cell> saved = screen.Save(rect);
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i].ch, expected[i].ch) << i;
    Screen copy = screen;
    screen.Fill(rect, 'x', 7);
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) {
        const bool inside = c >= rect.left && c <= rect.right && r >= rect.top && r <= rect.bottom;
        EXPECT_EQ(screen.at(c, r).ch, inside ? 'x' : copy.at(c, r).ch) << c << "," << r;
      }
    screen.Restore(rect, saved);
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(screen.at(c, r).ch, copy.at(c, r).ch) << c << "," << r;
  }
}

}  // namespace
}  // namespace kalmo::toolkit
