// The framed one-row yes/no question.
#include "toolkit/row_question.h"

#include "toolkit/window.h"

namespace kalmo::toolkit {

// Shows one line of text in a framed window and blocks on console events until a key settles the
// answer. The cursor shape is saved before it is hidden and put back before the window closes.
bool AskRowQuestion(Console& console, const RowQuestionLayout& layout) {
  Window window(console, WindowLayout::Inside(layout.left, layout.row, layout.right, layout.row)
                             .Colours(layout.insideAttr, layout.frameAttr)
                             .WithShadow());
  if (!window.Open()) return false;
  window.WriteAt(1, 1, layout.text);
  Screen& screen = console.screen();
  const CursorShape shape = screen.Shape();
  screen.SetCursorShape(CursorShape::Hidden);
  bool yes = false;
  for (;;) {
    const KeyCode key = console.ReadEvent().key;  // a click is no answer
    const uint8_t ch = KeyChar(key);
    if (ch == 'y' || ch == 'Y') {
      yes = true;
      break;
    }
    // Leaves yes at false. Esc is not tested, so it keeps the question open.
    if (ch == 'n' || ch == 'N' || key == kKeyEnter) break;
  }
  screen.SetCursorShape(shape);
  window.Close();
  return yes;
}

}  // namespace kalmo::toolkit
