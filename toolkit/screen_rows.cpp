// The ScreenRows rule.
#include "toolkit/screen_rows.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {
// Picks the row count for a video mode, then limits it to the terminal's height and the fixed
// minimum.
constexpr int kEgaRows = 43;
constexpr int kVgaRows = 50;
}  // namespace

int ScreenRowsFor(int videoMode, int terminalRows) noexcept {
  int rows = kStandardRows;
  if (videoMode == 2) {
    rows = terminalRows >= kVgaRows ? kVgaRows : terminalRows >= kEgaRows ? kEgaRows : terminalRows;
  } else if (videoMode == 3) {
    rows = terminalRows;
  }
  // The minimum is applied last, so it wins: 20 terminal rows in mode 1 give 20, then 24.
  return std::max(std::min(rows, terminalRows), kFewestRows);
}

}  // namespace kalmo::toolkit
