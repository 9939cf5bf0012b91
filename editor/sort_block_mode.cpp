// The block sort mode.
#include "editor/sort_block_mode.h"

#include <algorithm>

#include "editor/editor_keys.h"
#include "editor/line_operations.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

namespace {

constexpr int kPageUpLines = 20;

void SetTags(FilesBbsDocument& document, int from, int to, bool tagged) {
  for (int line = from; line <= to; ++line) document.SetTagged(static_cast<uint16_t>(line), tagged);
}

// The mode's view of the cursor: the bar, the thumb and "[col:line]" in the bottom frame.
void ShowBlockCursor(EditorView& view) {
  view.PlaceCursor();
  view.PaintCurrentLineBar();
  view.UpdateScrollThumb();
  view.DrawPositionField('[', ']');
}

}  // namespace

void SortBlockCommand(EditorView& view) {
  KalmoApp& app = view.App();
  FilesBbsDocument& document = view.Document();
  StatusMessageAt(app, 9, "Cursor Keys - Blockmark,  Enter - Sort Block,  Escape - Quit Sort");
  const int start = document.CurrentLine;
  document.SetTagged(static_cast<uint16_t>(start), true);
  bool sort = false;
  for (bool done = false; !done;) {
    ShowBlockCursor(view);
    KeyCode key = ReadKey(app);
    if (key == kKeyClickLeft) key = kKeyEnter;
    if (key == kKeyClickRight) key = kKeyEsc;
    const int line = document.CurrentLine;
    switch (key) {
      case kKeyDown:
        if (line < document.LineCount()) {
          view.CursorDown();
          document.SetTagged(document.CurrentLine, true);
        }
        break;
      case kKeyUp:
        if (line > start) {
          document.SetTagged(static_cast<uint16_t>(line), false);
          view.CursorUp();
        }
        break;
      case kKeyPgDn:
        if (line >= 1 && line <= document.LineCount()) {
          HandleBuiltInKey(view, kKeyPgDn);
          if (document.CurrentLine > document.LineCount()) view.GoToLine(document.LineCount(), view.State().CursorRow);
          SetTags(document, line, document.CurrentLine, true);
          document.SetTagged(static_cast<uint16_t>(start), true);
          view.RedrawWindow();
        }
        break;
      case kKeyPgUp:
        if (line > start) {
          const int target = std::max(start, line - kPageUpLines);
          SetTags(document, target + 1, line, false);
          document.SetTagged(static_cast<uint16_t>(start), true);
          document.CurrentLine = static_cast<uint16_t>(target);
          view.FollowCurrentLine(line);
          view.RedrawWindow();
        }
        break;
      case kKeyEnter:
        sort = true;
        done = true;
        break;
      case kKeyEsc: done = true; break;
      default: break;
    }
  }
  if (sort) SortBlock(document, static_cast<uint16_t>(start), document.CurrentLine);
  UntagAll(document);
  view.RedrawWindow();
  view.ShowKeyHints();
}

}  // namespace kalmo
