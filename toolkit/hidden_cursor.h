// Hides the text cursor while a window is up (a message, a list, a picker) and gives it back
// its place and shape afterwards.
#pragma once

#include "toolkit/screen.h"

namespace kalmo::toolkit {

class HiddenCursor {
 public:
  explicit HiddenCursor(Screen& screen)
      : screen_(screen), shape_(screen.Shape()), column_(screen.CursorColumn()), row_(screen.CursorRow()) {
    screen_.SetCursorShape(CursorShape::Hidden);
  }
  ~HiddenCursor() {
    screen_.SetCursor(column_, row_);
    screen_.SetCursorShape(shape_);
  }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Screen& screen_;
  CursorShape shape_;
  int column_;
  int row_;
};

}  // namespace kalmo::toolkit
