// The framed one-row yes/no question.
#include "toolkit/row_question.h"

#include "toolkit/window.h"

namespace kalmo::toolkit {

bool AskRowQuestion(Console& console, const RowQuestionSpec& spec) {
  Window window(console, WindowSpec::Inside(spec.left, spec.row, spec.right, spec.row)
                             .Colours(spec.insideAttr, spec.frameAttr)
                             .WithShadow());
  if (!window.Open()) return false;
  window.WriteAt(1, 1, spec.text);
  Screen& screen = console.screen();
  const CursorShape shape = screen.Shape();
  screen.SetCursorShape(CursorShape::Hidden);
  bool yes = false;
  for (;;) {
    const KeyCode key = console.ReadKey();
    const uint8_t ch = KeyChar(key);
    if (ch == 'y' || ch == 'Y') {
      yes = true;
      break;
    }
    if (ch == 'n' || ch == 'N' || key == kKeyEnter) break;
  }
  screen.SetCursorShape(shape);
  window.Close();
  return yes;
}

}  // namespace kalmo::toolkit
