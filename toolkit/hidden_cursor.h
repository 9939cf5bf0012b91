// Hides the text cursor while a window is up (a message, a list, a picker) and gives it back
// its shape afterwards; the screen underneath places it again before its next key.
#pragma once

#include "toolkit/screen.h"

namespace kalmo::toolkit {

class HiddenCursor {
 public:
  explicit HiddenCursor(Screen& screen) : screen_(screen), shape_(screen.Shape()) {
    screen_.SetCursorShape(CursorShape::Hidden);
  }
  ~HiddenCursor() { screen_.SetCursorShape(shape_); }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Screen& screen_;
  CursorShape shape_;
};

}  // namespace kalmo::toolkit
