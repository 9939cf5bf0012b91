// The emulator's cell window.
#include "inspect/cell_grid.h"

#include <algorithm>
#include <cstring>

namespace kalmo {

// Keeps character cells in one vector, row after row, and changes them by runs, rectangles and row
// moves. PutRun, Fill and the scrolls check the whole request first, so one that reaches outside
// is counted and changes nothing. The scrolls move row slices through CopyRow, which relies on
// that check and makes none itself, and then blank the freed rows through Fill.
CellGrid::CellGrid(int columns, int rows)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_)) {}

bool CellGrid::Accepts(const CellArea& area) {
  if (area.left > area.right || area.top > area.bottom) return false;
  if (!Inside(area.left, area.top) || !Inside(area.right, area.bottom)) {
    ++outsideRequests_;
    return false;
  }
  return true;
}

void CellGrid::PutRun(int column, int row, const uint8_t* chars, int count, uint8_t attr) {
  if (count <= 0) return;
  // The last column used is column + count - 1: of 80 columns, 3 characters fit from 78 but not
  // from 79. Without the check the loop would run on into the next row's cells.
  if (!Inside(column, row) || column + count - 1 > columns_) {
    ++outsideRequests_;
    return;
  }
  Cell* cell = &CellAt(column, row);
  for (int i = 0; i < count; ++i) cell[i] = Cell{chars[i], attr};
}

void CellGrid::Fill(const CellArea& area, Cell cell) {
  if (!Accepts(area)) return;
  for (int row = area.top; row <= area.bottom; ++row) {
    std::fill_n(&CellAt(area.left, row), area.right - area.left + 1, cell);
  }
}

void CellGrid::CopyRow(int fromRow, int toRow, int left, int right) {
  std::memmove(&CellAt(left, toRow), &CellAt(left, fromRow),
               static_cast<size_t>(right - left + 1) * sizeof(Cell));
}

void CellGrid::ScrollUp(const CellArea& area, int lines, uint8_t attr) {
  if (lines <= 0 || !Accepts(area)) return;
  const int height = area.bottom - area.top + 1;
  const int moved = std::max(height - lines, 0);
  for (int i = 0; i < moved; ++i) CopyRow(area.top + lines + i, area.top + i, area.left, area.right);
  Fill(CellArea{area.left, area.top + moved, area.right, area.bottom}, Cell{' ', attr});
}

void CellGrid::ScrollDown(const CellArea& area, int lines, uint8_t attr) {
  if (lines <= 0 || !Accepts(area)) return;
  const int height = area.bottom - area.top + 1;
  const int moved = std::max(height - lines, 0);
  // Goes from the bottom up so that a row is copied before it is overwritten. For rows 5 to 10 and
  // 2 lines, moved is 4: 8 goes to 10, 7 to 9, 6 to 8, 5 to 7, and Fill blanks 5 and 6.
  for (int i = moved - 1; i >= 0; --i) {
    CopyRow(area.top + i, area.bottom - (moved - 1 - i), area.left, area.right);
  }
  Fill(CellArea{area.left, area.top, area.right, area.bottom - moved}, Cell{' ', attr});
}

}  // namespace kalmo
