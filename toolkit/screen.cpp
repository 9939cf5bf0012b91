// Cell buffer of the screen.
#include "toolkit/screen.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {
const Cell kBlankCell{};
}

Screen::Screen(int columns, int rows)
    : columns_(std::max(columns, 1)), rows_(std::max(rows, 1)),
      cells_(static_cast<size_t>(columns_) * rows_) {}

void Screen::Resize(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  std::vector<Cell> cells(static_cast<size_t>(columns) * rows);
  for (int r = 1; r <= std::min(rows, rows_); ++r)
    for (int c = 1; c <= std::min(columns, columns_); ++c)
      cells[static_cast<size_t>(r - 1) * columns + (c - 1)] = at(c, r);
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
  for (size_t i = 0; i < text.size(); ++i)
    Put(column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]), attr, glyphs);
}

void Screen::PutTextKeepAttr(int column, int row, std::string_view text, GlyphSet glyphs) {
  for (size_t i = 0; i < text.size(); ++i)
    PutChar(column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]), glyphs);
}

void Screen::FillAttr(int column, int row, int length, uint8_t attr) {
  for (int i = 0; i < length; ++i) SetAttr(column + i, row, attr);
}

void Screen::Fill(const Rect& rect, uint8_t ch, uint8_t attr, GlyphSet glyphs) {
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c) Put(c, r, ch, attr, glyphs);
}

std::vector<Cell> Screen::Save(const Rect& rect) const {
  std::vector<Cell> cells;
  if (rect.Width() <= 0 || rect.Height() <= 0) return cells;
  cells.reserve(static_cast<size_t>(rect.Width()) * rect.Height());
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c) cells.push_back(at(c, r));
  return cells;
}

void Screen::Restore(const Rect& rect, const std::vector<Cell>& cells) {
  size_t i = 0;
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c) {
      if (i >= cells.size()) return;
      PutCell(c, r, cells[i++]);
    }
}

std::string Screen::RowText(int row) const { return Text(1, row, columns_); }

std::string Screen::Text(int column, int row, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(at(column + i, row).ch));
  return text;
}

}  // namespace kalmo::toolkit
