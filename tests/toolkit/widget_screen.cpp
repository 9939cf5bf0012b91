// Screen helpers for the widget tests.
#include "tests/toolkit/widget_screen.h"

#include <cstdio>

#include "toolkit/cp437_glyphs.h"

namespace kalmo::toolkit::testing {

// Turns screen cells into UTF-8 text that tests can compare and print, and fills the screen with a
// test pattern. Positions count from 1, and lengths are in cells, not bytes, since one glyph may
// take several bytes.
std::string Glyphs(const Screen& screen, int column, int row, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) AppendGlyphUtf8(screen.at(column + i, row).ch, &out);
  return out;
}

std::string GlyphRow(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  size_t end = text.find_last_not_of(' ');
  // Blanks are trimmed before conversion, while an offset still equals a cell; a blank row gives
  // length 0.
  int length = end == std::string::npos ? 0 : static_cast<int>(end) + 1;
  return Glyphs(screen, 1, row, length);
}

std::string ScreenRows(const Screen& screen, int first, int last) {
  std::string out = "\n";
  for (int row = first; row <= last; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%3d ", row);
    out += number;
    out += "|" + Glyphs(screen, 1, row, screen.Columns()) + "|\n";
  }
  return out;
}

// Cell (1, 1) gets 'c', attribute 0x18 and the Drawing set; attributes stay within 0x10 to 0x6F.
void FillPattern(Screen& screen) {
  for (int row = 1; row <= screen.Rows(); ++row)
    for (int column = 1; column <= screen.Columns(); ++column)
      screen.Put(column, row, static_cast<uint8_t>('a' + (column + row) % 26),
                 static_cast<uint8_t>(0x10 + (column * 7 + row) % 0x60),
                 (column + 2 * row) % 3 == 0 ? GlyphSet::Drawing : GlyphSet::Text);
}

}  // namespace kalmo::toolkit::testing
