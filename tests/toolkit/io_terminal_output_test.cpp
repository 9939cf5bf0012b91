// The terminal renderer: exact bytes for small changes, colours, glyphs, cursor, the too-small
// message, and a model terminal that replays the bytes to check that what it shows after many
// changes is the screen.
#include "toolkit/terminal_output.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/test_seed.h"
#include "toolkit/cp437_glyphs.h"
#include "toolkit/screen_rows.h"

namespace kalmo::toolkit {
namespace {

std::string Render(TerminalRenderer& renderer, const Screen& screen, int columns = 80, int rows = 25) {
  std::string out;
  renderer.Render(screen, columns, rows, &out);
  return out;
}

std::string Glyph(uint8_t ch) {
  std::string out;
  AppendGlyphUtf8(ch, &out);
  return out;
}

// Just enough of a terminal to replay what the renderer writes: cursor addressing (CUP, CUF),
// erase display, SGR (kept as the sequence text), UTF-8 glyphs mapped back to code page 437.
// Unknown sequences fail the test, so the renderer cannot emit what this does not check.
class ModelTerminal {
 public:
  ModelTerminal(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns) * rows) {}

  void Feed(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
      if (bytes[i] == '\x1b') {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[');
        size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
        ASSERT_LT(end, bytes.size());
        Sequence(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end + 1;
        continue;
      }
      size_t length = 1;
      unsigned char lead = static_cast<unsigned char>(bytes[i]);
      if (lead >= 0xF0) length = 4;
      else if (lead >= 0xE0) length = 3;
      else if (lead >= 0xC0) length = 2;
      Put(bytes.substr(i, length));
      i += length;
    }
  }

  struct ModelCell {
    uint8_t ch = ' ';
    std::string sgr;  // the SGR in force when the cell was written; empty after a clear
  };

  const ModelCell& at(int column, int row) const {
    return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
  }
  int column() const { return column_; }
  int row() const { return row_; }
  bool cursorVisible() const { return cursorVisible_; }

 private:
  void Sequence(const std::string& parameters, char final) {
    if (final == 'H') {
      size_t semicolon = parameters.find(';');
      row_ = std::stoi(parameters.substr(0, semicolon));
      column_ = std::stoi(parameters.substr(semicolon + 1));
    } else if (final == 'C') {
      column_ += parameters.empty() ? 1 : std::stoi(parameters);
    } else if (final == 'J') {
      ASSERT_EQ(parameters, "2");
      for (ModelCell& cell : cells_) cell = ModelCell{};
    } else if (final == 'm') {
      sgr_ = "\x1b[" + parameters + "m";
    } else if (final == 'q') {
      shape_ = parameters;
    } else if (final == 'l' || final == 'h') {
      ASSERT_EQ(parameters, "?25");
      cursorVisible_ = final == 'h';
    } else {
      FAIL() << "unexpected sequence " << parameters << final;
    }
  }

  void Put(const std::string& utf8) {
    ASSERT_GE(column_, 1);
    ASSERT_LE(column_, columns_) << "written beyond the right edge";
    ASSERT_GE(row_, 1);
    ASSERT_LE(row_, rows_);
    static const std::map<std::string, uint8_t> kByteOfGlyph = [] {
      std::map<std::string, uint8_t> map;
      for (int c = 255; c >= 0; --c) map[Glyph(static_cast<uint8_t>(c))] = static_cast<uint8_t>(c);
      map["\u00A0"] = 255;  // a text cell's 255 is the no-break space it is
      return map;
    }();
    auto found = kByteOfGlyph.find(utf8);
    ASSERT_NE(found, kByteOfGlyph.end()) << "not a glyph: " << utf8;
    cells_[static_cast<size_t>(row_ - 1) * columns_ + (column_ - 1)] = ModelCell{found->second, sgr_};
    if (column_ < columns_) ++column_;
  }

  int columns_, rows_;
  std::vector<ModelCell> cells_;
  int column_ = 1, row_ = 1;
  std::string sgr_;
  std::string shape_;
  bool cursorVisible_ = true;
};

// The model shows the screen: every cell's glyph (codes 0 and 255 look like a space) and the
// SGR of its attribute.
void ExpectShows(const ModelTerminal& terminal, const Screen& screen) {
  for (int row = 1; row <= screen.Rows(); ++row)
    for (int column = 1; column <= screen.Columns(); ++column) {
      const Cell& cell = screen.at(column, row);
      const auto& shown = terminal.at(column, row);
      ASSERT_EQ(Glyph(shown.ch), Glyph(cell.ch)) << column << "," << row;
      ASSERT_EQ(shown.sgr, SgrForAttribute(cell.attr)) << column << "," << row;
    }
}

TEST(TerminalRenderer, WritesOnlyWhatChanged) {
  Screen screen;
  screen.SetCursorShape(CursorShape::Hidden);
  TerminalRenderer renderer;
  EXPECT_NE(Render(renderer, screen).find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(Render(renderer, screen), "");  // nothing changed: nothing written

  screen.Put(10, 5, 'X', 0x07);
  EXPECT_EQ(Render(renderer, screen), "\x1b[5;10HX");
  // Two changes on a row with the same new attribute: one SGR, a skip over the gap.
  screen.Put(3, 7, 'A', 0x1F);
  screen.Put(4, 7, 'B', 0x1F);
  screen.Put(12, 7, 'C', 0x1F);
  EXPECT_EQ(Render(renderer, screen), "\x1b[7;3H\x1b[0;97;44mAB\x1b[7CC");
  // Writing a cell as it already is changes nothing.
  screen.Put(10, 5, 'X', 0x07);
  EXPECT_EQ(Render(renderer, screen), "");
}

TEST(TerminalRenderer, CursorIsPlacedShapedAndHidden) {
  Screen screen;
  TerminalRenderer renderer;
  screen.SetCursor(5, 3);
  screen.SetCursorShape(CursorShape::Underline);
  std::string first = Render(renderer, screen);
  const std::string placed = "\x1b[3;5H\x1b[3 q\x1b[?25h";
  ASSERT_GE(first.size(), placed.size());
  EXPECT_EQ(first.substr(first.size() - placed.size()), placed);
  EXPECT_EQ(Render(renderer, screen), "");
  screen.SetCursor(6, 3);
  EXPECT_EQ(Render(renderer, screen), "\x1b[C");  // only the cursor moved
  screen.SetCursorShape(CursorShape::Block);
  EXPECT_EQ(Render(renderer, screen), "\x1b[1 q");
  screen.SetCursorShape(CursorShape::HalfBlock);
  EXPECT_EQ(Render(renderer, screen), "");
  screen.SetCursorShape(CursorShape::Hidden);
  EXPECT_EQ(Render(renderer, screen), "\x1b[?25l");
  // A cursor parked outside the screen is hidden too.
  screen.SetCursorShape(CursorShape::Underline);
  screen.SetCursor(1, 26);
  EXPECT_EQ(Render(renderer, screen), "");
}

TEST(TerminalRenderer, PcColoursAsSgr) {
  const struct {
    uint8_t attr;
    const char* sgr;
  } cases[] = {
      {0x07, "\x1b[0;37;40m"}, {0x1F, "\x1b[0;97;44m"},   {0x4E, "\x1b[0;93;41m"},
      {0x70, "\x1b[0;30;47m"}, {0x8C, "\x1b[0;91;40;5m"}, {0x2A, "\x1b[0;92;42m"},
      {0x63, "\x1b[0;36;43m"}, {0xF5, "\x1b[0;35;47;5m"}, {0x08, "\x1b[0;90;40m"},
  };
  for (const auto& c : cases) EXPECT_EQ(SgrForAttribute(c.attr), c.sgr) << int{c.attr};
}

TEST(TerminalRenderer, GlyphsOfThePcScreen) {
  EXPECT_EQ(Glyph(1), "\xE2\x98\xBA");    // ☺
  EXPECT_EQ(Glyph(176), "\xE2\x96\x91");  // ░
  EXPECT_EQ(Glyph(219), "\xE2\x96\x88");  // █
  EXPECT_EQ(Glyph(254), "\xE2\x96\xA0");  // ■
  EXPECT_EQ(Glyph(127), "\xE2\x8C\x82");  // ⌂
  EXPECT_EQ(Glyph(0), " ");
  EXPECT_EQ(Glyph(255), " ");
  // Every glyph leads back to its own byte, so no two bytes share a glyph.
  for (int ch = 1; ch < 255; ++ch)
    EXPECT_EQ(Cp437FromUnicode(Cp437Glyph(static_cast<uint8_t>(ch))), ch) << ch;
  EXPECT_EQ(Cp437FromUnicode(U'\u00A0'), 255);
  EXPECT_FALSE(Cp437FromUnicode(U'\u20AC').has_value());  // euro sign
}

TEST(TerminalRenderer, TooSmallTerminalShowsOneMessageUntilItGrows) {
  Screen screen(80, 25);
  screen.PutText(1, 1, "top line", 0x1E);
  TerminalRenderer renderer;
  std::string message = Render(renderer, screen, 79, 25);
  EXPECT_NE(message.find("Please make this window at least 80 x 25"), std::string::npos);
  EXPECT_EQ(message.find("top line"), std::string::npos);
  EXPECT_EQ(Render(renderer, screen, 79, 25), "");
  EXPECT_NE(Render(renderer, screen, 100, 24).find("at least 80 x 25"), std::string::npos);
  EXPECT_NE(Render(renderer, screen, 20, 10).find("Please make this wi"), std::string::npos);

  ModelTerminal terminal(80, 25);
  terminal.Feed(Render(renderer, screen, 80, 25));
  ExpectShows(terminal, screen);
}

// The cells a terminal larger than the screen has beyond it, all blanks in the SGR of attr.
void ExpectMargins(const ModelTerminal& terminal, int columns, int rows, uint8_t attr) {
  for (int row = 1; row <= rows; ++row)
    for (int column = row <= 25 ? 81 : 1; column <= columns; ++column) {
      ASSERT_EQ(Glyph(terminal.at(column, row).ch), " ") << column << "," << row;
      ASSERT_EQ(terminal.at(column, row).sgr, SgrForAttribute(attr)) << column << "," << row;
    }
}

TEST(TerminalRenderer, ColumnsAndRowsBeyondTheScreenTakeItsBackgroundColour) {
  // A 126-column xterm of 27 rows shows the 80x25 screen and, right of it and below it, the
  // screen's background colour, not the terminal's own.
  Screen screen(80, 25);
  screen.PutText(1, 1, "menu", 0x1E);
  screen.SetBackground(0x17);
  TerminalRenderer renderer;
  ModelTerminal terminal(126, 27);
  terminal.Feed(Render(renderer, screen, 126, 27));
  ExpectShows(terminal, screen);
  ExpectMargins(terminal, 126, 27, 0x17);
  EXPECT_EQ(Render(renderer, screen, 126, 27), "");  // nothing changed: the margins stay
  // A new background colour (kalset's colours changed) repaints the margins only.
  screen.SetBackground(0x40);
  const std::string repaint = Render(renderer, screen, 126, 27);
  EXPECT_EQ(repaint.find("menu"), std::string::npos);
  terminal.Feed(repaint);
  ExpectMargins(terminal, 126, 27, 0x40);
  // A terminal of the screen's own size has no margins to paint.
  Screen fits(80, 25);
  fits.SetBackground(0x40);
  TerminalRenderer exact;
  EXPECT_EQ(Render(exact, fits).find("\x1b[0;30;41m"), std::string::npos);
}

TEST(TerminalRenderer, ModelTerminalShowsTheScreenAfterManyChanges) {
  // A terminal larger than the screen: the extra columns and rows keep the background colour.
  Screen screen(80, 25);
  TerminalRenderer renderer;
  ModelTerminal terminal(100, 30);
  const uint32_t seed = kalmo::testing::TestSeed(437);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 200; ++round) {
    int changes = static_cast<int>(random() % 40);
    for (int i = 0; i < changes; ++i) {
      int column = 1 + static_cast<int>(random() % 80), row = 1 + static_cast<int>(random() % 25);
      int run = 1 + static_cast<int>(random() % 12);
      uint8_t attr = static_cast<uint8_t>(random() % 4 == 0 ? random() : 0x1F);
      for (int k = 0; k < run; ++k) screen.Put(column + k, row, static_cast<uint8_t>(random()), attr);
    }
    screen.SetCursor(1 + static_cast<int>(random() % 80), 1 + static_cast<int>(random() % 25));
    if (round == 100) renderer.Invalidate();
    if (round == 150) screen.SetBackground(0x1F);
    terminal.Feed(Render(renderer, screen, 100, 30));
    ExpectShows(terminal, screen);
    ASSERT_EQ(terminal.column(), screen.CursorColumn());
    ASSERT_EQ(terminal.row(), screen.CursorRow());
    ASSERT_TRUE(terminal.cursorVisible());
    ExpectMargins(terminal, 100, 30, round < 150 ? 0x07 : 0x1F);
  }
}

TEST(ScreenRows, VideoModeAgainstTerminalRows) {
  const struct {
    int mode, terminalRows, rows;
  } cases[] = {
      {1, 60, 25}, {1, 25, 25}, {1, 24, 24}, {1, 20, 24}, {2, 60, 50}, {2, 50, 50},
      {2, 49, 43}, {2, 43, 43}, {2, 42, 42}, {2, 30, 30}, {2, 24, 24}, {2, 20, 24},
      {3, 37, 37}, {3, 80, 80}, {3, 24, 24}, {3, 23, 24}, {0, 60, 25}, {7, 24, 24},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScreenRowsFor(c.mode, c.terminalRows), c.rows) << c.mode << " " << c.terminalRows;
}

}  // namespace
}  // namespace kalmo::toolkit
