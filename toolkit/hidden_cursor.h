// Hides the text cursor while a window of the editor is up (a message, a list, a picker) and
// gives it back its shape afterwards; the editor's main loop places it again before the next
// key.
#pragma once

#include "toolkit/screen.h"

namespace kalmo {

class HiddenCursor {
 public:
  explicit HiddenCursor(toolkit::Screen& screen) : screen_(screen), shape_(screen.Shape()) {
    screen_.SetCursorShape(toolkit::CursorShape::Hidden);
  }
  ~HiddenCursor() { screen_.SetCursorShape(shape_); }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  toolkit::Screen& screen_;
  toolkit::CursorShape shape_;
};

}  // namespace kalmo
