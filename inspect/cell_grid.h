// The cell window the ANSI/AVATAR emulator draws into: columns x rows cells of {character,
// attribute}, 1-based like the screen, with the few area operations the emulator needs (fill,
// scroll up, scroll down). It knows nothing of the screen: the viewers copy it onto a window
// when the emulator is done, tests and tools read it directly.
//
// The emulator clips every position and area to the grid itself. The grid still refuses
// anything outside it and counts such requests, so that tests can prove none was made.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/screen.h"

namespace kalmo {

using toolkit::Cell;

// An area of the grid, inclusive, 1-based.
struct CellArea {
  int left = 1, top = 1, right = 1, bottom = 1;
};

class CellGrid {
 public:
  // Every cell starts as a blank in attribute 7. columns and rows are at least 1.
  CellGrid(int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // A blank in attribute 7 outside the grid.
  const Cell& At(int column, int row) const {
    static const Cell kBlank{};
    return Inside(column, row) ? cells_[Index(column, row)] : kBlank;
  }
  void Put(int column, int row, Cell cell) {
    if (Inside(column, row)) {
      cells_[Index(column, row)] = cell;
    } else {
      ++outsideRequests_;
    }
  }
  // count characters in attr from (column, row) to the right, all on that row.
  void PutRun(int column, int row, const uint8_t* chars, int count, uint8_t attr);
  // An area with left > right or top > bottom is empty and changes nothing.
  void Fill(const CellArea& area, Cell cell);
  // Moves the area's contents up (ScrollUp) or down by lines rows; the rows that come free
  // are blanks in attr. lines at or above the area's height clears it; 0 changes nothing.
  void ScrollUp(const CellArea& area, int lines, uint8_t attr);
  void ScrollDown(const CellArea& area, int lines, uint8_t attr);

  // Requests that reached outside the grid (a position or an area not wholly inside).
  long OutsideRequests() const { return outsideRequests_; }

  // Row by row, columns() cells each.
  std::span<const Cell> Cells() const { return cells_; }

 private:
  bool Inside(int column, int row) const {
    return column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
  }
  // False (and counted) for an area not wholly inside; an empty area is fine.
  bool Accepts(const CellArea& area);
  size_t Index(int column, int row) const {
    return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1);
  }
  Cell& CellAt(int column, int row) { return cells_[Index(column, row)]; }
  void CopyRow(int fromRow, int toRow, int left, int right);

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  long outsideRequests_ = 0;
};

}  // namespace kalmo
