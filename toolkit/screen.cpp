// Cell buffer of the screen.
#include "toolkit/screen.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {
// Keeps the screen as a row-major array of cells addressed by 1-based column and row. Writes are
// clipped to the screen and reads outside it give this blank cell, so callers may pass positions
// and rectangles that hang over an edge. Save() and Restore() form a pair that copies a rectangle
// out and back in the same cell order. Changes to the buffer raise generation_, even when the new
// cells equal the old ones.
const Cell kBlankCell{};
}

// The array size uses the clamped members, so columns_ and rows_ must be declared before cells_ in
// the class.
Screen::Screen(int columns, int rows)
    : columns_(std::max(columns, 1)), rows_(std::max(rows, 1)),
      cells_(static_cast<size_t>(columns_) * rows_) {}

// Keeps the top-left part common to both sizes; cells gained are default ones. Going from 80 to
// 132 columns moves the first cell of row 2 from index 80 to 132, so a plain vector resize would
// not do.
void Screen::Resize(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  std::vector<Cell> cells(static_cast<size_t>(columns) * rows);
  for (int r = 1; r <= std::min(rows, rows_); ++r)
    for (int c = 1; c <= std::min(columns, columns_); ++c)
      cells[static_cast<size_t>(r - 1) * columns + (c - 1)] = at(c, r);
  // Changed only after the copy, because at() still finds the old cells through the old width.
  columns_ = columns;
  rows_ = rows;
  cells_ = std::move(cells);
  ++generation_;
}

const Cell& Screen::at(int column, int row) const {
  if (!Inside(column, row)) return kBlankCell;
  return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
}

void Screen::Put(int column, int row, uint8_t ch, uint8_t attr, GlyphSet glyphs) {
  PutCell(column, row, Cell{ch, attr, glyphs});
}

void Screen::PutCell(int column, int row, const Cell& value) {
  if (!Inside(column, row)) return;
  cell(column, row) = value;
  ++generation_;
}

void Screen::PutChar(int column, int row, uint8_t ch, GlyphSet glyphs) {
  if (!Inside(column, row)) return;
  cell(column, row).ch = ch;
  cell(column, row).glyphs = glyphs;
  ++generation_;
}

void Screen::SetAttr(int column, int row, uint8_t attr) {
  if (!Inside(column, row)) return;
  cell(column, row).attr = attr;
  ++generation_;
}

void Screen::PutText(int column, int row, std::string_view text, uint8_t attr, GlyphSet glyphs) {
  if (row < 1 || row > rows_ || text.empty()) return;
  // The part of the text that lands on the row.
  const int64_t first = std::max<int64_t>(column, 1);
  // Worked out in 64 bits so that a far column plus a long text cannot overflow. "HELLO" at column
  // -2 gives first 1 and last 2, and the loop puts characters 3 and 4, "LO", there.
  const int64_t last = std::min<int64_t>(int64_t{column} + static_cast<int64_t>(text.size()) - 1, columns_);
  if (first > last) return;
  Cell* out = &cell(static_cast<int>(first), row);
  for (int64_t c = first; c <= last; ++c)
    *out++ = Cell{static_cast<uint8_t>(text[static_cast<size_t>(c - column)]), attr, glyphs};
  ++generation_;
}

// Goes through PutChar() for each character, so generation_ rises once per visible cell, not once
// per call as in PutText().
void Screen::PutTextKeepAttr(int column, int row, std::string_view text, GlyphSet glyphs) {
  for (size_t i = 0; i < text.size(); ++i)
    PutChar(column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]), glyphs);
}

void Screen::FillAttr(int column, int row, int length, uint8_t attr) {
  for (int i = 0; i < length; ++i) SetAttr(column + i, row, attr);
}

// Rectangles are handled a row at a time: the part of each row on the screen is one run of
// cells (windows open and close by the thousand in a hurl).
void Screen::Fill(const Rect& rect, uint8_t ch, uint8_t attr, GlyphSet glyphs) {
  const int left = std::max(rect.left, 1);
  const int right = std::min(rect.right, columns_);
  if (left > right) return;
  const int top = std::max(rect.top, 1);
  const int bottom = std::min(rect.bottom, rows_);
  if (top > bottom) return;
  // The first row cell by cell, the others copied from it in one block each.
  const int width = right - left + 1;
  const Cell* first = &cell(left, top);
  std::fill_n(&cell(left, top), width, Cell{ch, attr, glyphs});
  for (int r = top + 1; r <= bottom; ++r) std::copy_n(first, width, &cell(left, r));
  ++generation_;
}

// Returns Width() * Height() cells even where the rectangle leaves the screen, which lets
// Restore() find each row by its width alone.
std::vector<Cell> Screen::Save(const Rect& rect) const {
  std::vector<Cell> cells;
  if (rect.Width() <= 0 || rect.Height() <= 0) return cells;
  cells.reserve(static_cast<size_t>(rect.Width()) * rect.Height());
  const int left = std::max(rect.left, 1);
  const int right = std::min(rect.right, columns_);
  for (int r = rect.top; r <= rect.bottom; ++r) {
    // With no visible columns the counts below would turn negative and become huge as size_t, so
    // such rows are filled whole.
    if (r < 1 || r > rows_ || left > right) {
      cells.insert(cells.end(), static_cast<size_t>(rect.Width()), kBlankCell);
      continue;
    }
    // A rectangle starting at column -1 gets 2 blanks here, for columns -1 and 0, before the cells
    // from column 1.
    cells.insert(cells.end(), static_cast<size_t>(left - rect.left), kBlankCell);
    const Cell* row = &cells_[static_cast<size_t>(r - 1) * columns_];
    cells.insert(cells.end(), row + (left - 1), row + right);
    cells.insert(cells.end(), static_cast<size_t>(rect.right - right), kBlankCell);
  }
  return cells;
}

// Needs the rectangle given to Save(). Only its on-screen part is written back, clipped to the
// present screen size, and a vector that is too short just ends the copy early.
void Screen::Restore(const Rect& rect, const std::vector<Cell>& cells) {
  if (rect.Width() <= 0) return;
  const size_t width = static_cast<size_t>(rect.Width());
  const int left = std::max(rect.left, 1);
  const int right = std::min(rect.right, columns_);
  bool changed = false;
  size_t start = 0;  // the row's first cell in cells
  // start advances for skipped rows as well, so rows above the screen still use up their saved
  // cells.
  for (int r = rect.top; r <= rect.bottom && start < cells.size(); ++r, start += width) {
    if (r < 1 || r > rows_ || left > right) continue;
    const size_t from = start + static_cast<size_t>(left - rect.left);
    if (from >= cells.size()) break;
    const size_t count = std::min(static_cast<size_t>(right - left + 1), cells.size() - from);
    std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(from), count, &cell(left, r));
    changed = true;
  }
  if (changed) ++generation_;
}

std::string Screen::RowText(int row) const { return Text(1, row, columns_); }

// Returns exactly length characters, with the blank cell's character for positions off the screen;
// trailing blanks are not trimmed.
std::string Screen::Text(int column, int row, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(at(column + i, row).ch));
  return text;
}

}  // namespace kalmo::toolkit
