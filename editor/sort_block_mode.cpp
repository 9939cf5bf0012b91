// The block sort mode.
#include "editor/sort_block_mode.h"

#include <algorithm>

#include "editor/editor_keys.h"
#include "filesbbs/line_operations.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

namespace {

constexpr int kPageUpLines = 20;

void SetTags(FilesBbsDocument& document, int from, int to, bool tagged) {
  for (int line = from; line <= to; ++line) document.SetTagged(static_cast<uint16_t>(line), tagged);
}

}  // namespace

void SortBlockCommand(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  StatusMessageAt(ui, 9, "Cursor Keys - Blockmark,  Enter - Sort Block,  Escape - Quit Sort");
  const int start = document.CurrentLine;
  document.SetTagged(static_cast<uint16_t>(start), true);
  bool sort = false;
  for (bool done = false; !done;) {
    session.view().ShowCursorPosition(/*blockMarking=*/true);
    const KeyCode key = toolkit::ChoiceKeyOf(ReadEvent(ui));
    const int line = document.CurrentLine;
    switch (key) {
      case kKeyDown:
        if (line < document.LineCount()) {
          session.CursorDown();
          document.SetTagged(document.CurrentLine, true);
        }
        break;
      case kKeyUp:
        if (line > start) {
          document.SetTagged(static_cast<uint16_t>(line), false);
          session.CursorUp();
        }
        break;
      case kKeyPgDn:
        if (line >= 1 && line <= document.LineCount()) {
          HandleBuiltInKey(session, kKeyPgDn);
          if (document.CurrentLine > document.LineCount()) session.GoToLine(document.LineCount(), session.State().CursorRow);
          SetTags(document, line, document.CurrentLine, true);
          document.SetTagged(static_cast<uint16_t>(start), true);
          session.view().RedrawWindow();
        }
        break;
      case kKeyPgUp:
        if (line > start) {
          const int target = std::max(start, line - kPageUpLines);
          SetTags(document, target + 1, line, false);
          document.SetTagged(static_cast<uint16_t>(start), true);
          document.CurrentLine = static_cast<uint16_t>(target);
          session.FollowCurrentLine(line);
          session.view().RedrawWindow();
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
  session.view().RedrawWindow();
  session.view().ShowKeyHints();
}

}  // namespace kalmo
