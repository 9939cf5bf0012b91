// Laying the screen out again for a new number of rows, whatever is open on it. In one pass:
//
//   1. the status row (the last row) and the cursor are noted, and every open window is lifted
//      from the top down (its cells as they show are kept, then it closes, so the screen below
//      comes back);
//   2. the screen takes its new rows;
//   3. the windows are put back from the bottom up, each at its place for the new rows
//      (Window: fixed rows stay, moving up when they would reach the status row; rows that
//      follow ScreenRows stretch), a window of unchanged size with its own cells, a resized one
//      redrawn by its owner; between them the painters (what was drawn straight on the screen,
//      ScreenPainter) paint again at their depth;
//   4. the status row goes to the new last row, the cursor follows its window.
//
// So every dialog, menu, pick list and editor window comes back without its owner's help,
// and only windows whose size depends on ScreenRows need a repaint of their own.
#pragma once

#include <span>

#include "toolkit/console.h"

namespace kalmo::toolkit {

void LayOutAgain(Console& console, int rows, std::span<const ScreenPainter> painters);

}  // namespace kalmo::toolkit
