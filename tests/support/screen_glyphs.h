// Which cells of a screen show in the display code page. On a screen whose files, names and
// settings hold only ASCII, every character above 127 is the screen's own drawing (a frame, a
// rule, a scroll mark, a sign) and must be marked so: drawn as text it would turn into a
// letter under code pages such as 850 or 866. Header-only: a test that uses it links
// kalmo_screenglyphs.
#pragma once

#include <string>

#include "toolkit/screen.h"

namespace kalmo::testing {

// The cells above 127 drawn as text, "column,row=HH" each, for failure messages; empty when
// there are none.
inline std::string TextCellsAbove127(const toolkit::Screen& screen) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string found;
  for (int row = 1; row <= screen.Rows(); ++row)
    for (int column = 1; column <= screen.Columns(); ++column) {
      const toolkit::Cell& cell = screen.at(column, row);
      if (cell.ch < 0x80 || cell.glyphs != toolkit::GlyphSet::Text) continue;
      found += (found.empty() ? "" : " ") + std::to_string(column) + "," + std::to_string(row) + "=" +
               kHex[cell.ch >> 4] + kHex[cell.ch & 15];
    }
  return found;
}

}  // namespace kalmo::testing
