// The screen is data: an array of cells {character byte, attribute byte}, 80 columns by
// ScreenRows rows, the attribute being the PC one (foreground low nibble, background bits 4-6,
// blink bit 7). Coordinates are 1-based (column 1..80, row 1..rows) as everywhere in the
// programs; writes outside the screen are clipped, reads outside give a blank cell.
// Characters are bytes as the files hold them. Each cell also says which glyphs draw its
// byte: the display code page for text (files.bbs lines, names, viewers, help), or the PC's
// own code page 437 for what the screens draw themselves (frames, boxes, rules, shadows,
// scroll marks, background patterns and signs), so that a frame stays a frame in a code page
// that has letters where code page 437 has box pieces. The screen knows nothing about
// terminals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalmo::toolkit {

// Text: the byte shows as the display code page has it. Drawing: as code page 437 draws it.
enum class GlyphSet : uint8_t { Text, Drawing };

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  GlyphSet glyphs = GlyphSet::Text;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape : uint8_t { Hidden, Underline, HalfBlock, Block };

struct Rect {
  int left = 1, top = 1, right = 80, bottom = 25;  // inclusive
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Contains(int column, int row) const {
    return column >= left && column <= right && row >= top && row <= bottom;
  }
};

class Screen {
 public:
  explicit Screen(int columns = 80, int rows = 25);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  void Resize(int columns, int rows);  // keeps what fits

  const Cell& at(int column, int row) const;
  // A write is text unless glyphs says it is the screen's own drawing.
  void Put(int column, int row, uint8_t ch, uint8_t attr, GlyphSet glyphs = GlyphSet::Text);
  void PutCell(int column, int row, const Cell& cell);
  void PutChar(int column, int row, uint8_t ch, GlyphSet glyphs = GlyphSet::Text);  // keeps the attribute
  void SetAttr(int column, int row, uint8_t attr);
  // Writes text from (column, row) to the right, clipped at the screen's edge (no wrap).
  void PutText(int column, int row, std::string_view text, uint8_t attr, GlyphSet glyphs = GlyphSet::Text);
  void PutTextKeepAttr(int column, int row, std::string_view text, GlyphSet glyphs = GlyphSet::Text);
  void FillAttr(int column, int row, int length, uint8_t attr);
  void Fill(const Rect& rect, uint8_t ch, uint8_t attr, GlyphSet glyphs = GlyphSet::Text);
  void Clear(uint8_t attr = 0x07) { Fill(Rect{1, 1, columns_, rows_}, ' ', attr); }

  // Saves and restores a rectangle (windows keep the cells below them).
  std::vector<Cell> Save(const Rect& rect) const;
  void Restore(const Rect& rect, const std::vector<Cell>& cells);

  // The screen's background colour: what the terminal shows in the columns and rows the screen
  // does not cover (right of column 80, below the last row), blanks in this attribute.
  void SetBackground(uint8_t attr) {
    if (attr != background_) ++generation_;
    background_ = attr;
  }
  uint8_t Background() const { return background_; }

  void SetCursor(int column, int row) { cursorColumn_ = column; cursorRow_ = row; }
  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }
  CursorShape Shape() const { return cursorShape_; }

  // Test and debugging helpers.
  std::string RowText(int row) const;                 // the row's characters, all columns
  std::string Text(int column, int row, int length) const;
  uint8_t AttrAt(int column, int row) const { return at(column, row).attr; }

  // Incremented on every change; backends use it to skip work when nothing changed.
  uint64_t Generation() const { return generation_; }

 private:
  bool Inside(int column, int row) const {
    return column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
  }
  Cell& cell(int column, int row) {
    return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
  }

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  CursorShape cursorShape_ = CursorShape::Underline;
  uint8_t background_ = 0x07;
  uint64_t generation_ = 0;
};

}  // namespace kalmo::toolkit
