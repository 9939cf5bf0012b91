// The layout pass for a new number of rows.
#include "toolkit/screen_layout.h"

#include <algorithm>
#include <vector>

#include "toolkit/window.h"

namespace kalmo::toolkit {

namespace {

// Where the cursor goes: along with the status row, or with the topmost window that held it
// (clamped into it when that window changed size).
void FollowCursor(Screen& screen, int oldRows, int column, int row, const Window* holder,
                  const Rect& heldIn) {
  if (row == oldRows) {
    row = screen.Rows();
  } else if (holder != nullptr) {
    const Rect& now = holder->Outer();
    row = std::clamp(row + now.top - heldIn.top, now.top, now.bottom);
    column = std::clamp(column + now.left - heldIn.left, now.left, now.right);
  }
  screen.SetCursor(column, std::min(row, screen.Rows()));
}

}  // namespace

void LayOutAgain(Console& console, int rows, std::span<const ScreenPainter> painters) {
  Screen& screen = console.screen();
  const int oldRows = screen.Rows();
  const int columns = screen.Columns();
  if (rows < 1 || rows == oldRows) return;
  const std::vector<Cell> statusRow = screen.Save(Rect{1, oldRows, columns, oldRows});
  const int cursorColumn = screen.CursorColumn();
  const int cursorRow = screen.CursorRow();
  const CursorShape shape = screen.Shape();

  const std::vector<Window*> stack = console.OpenWindows();  // a copy: Lift and Land change it
  std::vector<Window::Lifted> lifted(stack.size());
  for (size_t i = stack.size(); i-- > 0;) lifted[i] = stack[i]->Lift();
  int holder = -1;
  for (size_t i = stack.size(); i-- > 0 && holder < 0;)
    if (lifted[i].outer.Contains(cursorColumn, cursorRow)) holder = static_cast<int>(i);

  screen.Resize(columns, rows);
  // The old status row is an ordinary row now (the painters and windows fill it again).
  if (rows > oldRows) screen.Fill(Rect{1, oldRows, columns, rows}, ' ', 0x07);

  std::vector<bool> painted(painters.size(), false);
  auto paintUpTo = [&](size_t depth) {
    for (size_t p = 0; p < painters.size(); ++p) {
      if (painted[p] || static_cast<size_t>(painters[p].depth) > depth) continue;
      painted[p] = true;
      if (painters[p].paint) painters[p].paint();
    }
  };
  bool holderRepainted = false;
  int repaintedColumn = 0, repaintedRow = 0;
  for (size_t i = 0; i <= stack.size(); ++i) {
    paintUpTo(i);
    if (i == stack.size()) break;
    const bool resized = stack[i]->Land(lifted[i]);
    if (static_cast<int>(i) == holder && resized && stack[i]->HasRepaint()) {
      // The owner of the window with the cursor placed it while it redrew.
      holderRepainted = true;
      repaintedColumn = screen.CursorColumn();
      repaintedRow = screen.CursorRow();
    }
  }
  screen.Restore(Rect{1, rows, columns, rows}, statusRow);

  if (holderRepainted) {
    screen.SetCursor(repaintedColumn, repaintedRow);
  } else {
    FollowCursor(screen, oldRows, cursorColumn, cursorRow, holder >= 0 ? stack[holder] : nullptr,
                 holder >= 0 ? lifted[holder].outer : Rect{});
    screen.SetCursorShape(shape);
  }
}

}  // namespace kalmo::toolkit
