// The block sort mode.
#include "editor/sort_block_mode.h"

#include <algorithm>

#include "editor/editor_keys.h"
#include "filesbbs/line_operations.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

namespace {

// Runs a key loop that grows and shrinks a tagged block downward from the line the cursor starts
// on, then sorts it or leaves it as it was. The current line is the block's moving end, so each
// movement branch changes cursor and tags together. Both ways out of the loop end in the same
// clearing of tags and redrawing.
constexpr uint32_t kPageUpLines = 20;

void SetTags(FilesBbsDocument& document, uint32_t from, uint32_t to, bool tagged) {
  // Both ends are included; nothing happens when from is greater than to.
  for (uint32_t line = from; line <= to; ++line) document.SetTagged(line, tagged);
}

}  // namespace

void SortBlockCommand(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  StatusMessageAt(ui, 9, "Cursor Keys - Blockmark,  Enter - Sort Block,  Escape - Quit Sort");
  const uint32_t start = document.CurrentLine;
  document.SetTagged(start, true);
  bool sort = false;
  for (bool done = false; !done;) {
    session.view().ShowCursorPosition(/*blockMarking=*/true);
    const KeyCode key = toolkit::ChoiceKeyOf(ReadEvent(ui));
    const uint32_t line = document.CurrentLine;
    switch (key) {
      case kKeyDown:
        if (line < document.LineCount()) {
          session.CursorDown();
          document.SetTagged(document.CurrentLine, true);
        }
        break;
      case kKeyUp:
        // The start line is the floor. The tag comes off the line being left, so it must go before
        // the cursor moves.
        if (line > start) {
          document.SetTagged(line, false);
          session.CursorUp();
        }
        break;
      case kKeyPgDn:
        if (line >= 1 && line <= document.LineCount()) {
          HandleBuiltInKey(session, kKeyPgDn);
          // Paging may put the cursor past the last line; it is pulled back first, so that the
          // tagging below stays within the document.
          if (document.CurrentLine > document.LineCount())
            session.GoToLine(static_cast<int>(document.LineCount()), session.State().CursorRow);
          SetTags(document, line, document.CurrentLine, true);
          document.SetTagged(start, true);
          session.view().RedrawWindow();
        }
        break;
      case kKeyPgUp:
        if (line > start) {
          const uint32_t target = line - std::min(line - start, kPageUpLines);
          SetTags(document, target + 1, line, false);
          document.SetTagged(start, true);
          document.CurrentLine = target;
          session.FollowCurrentLine(static_cast<int>(line));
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
  // Up and PgUp stop at start, so the range is in order; Enter pressed at once passes a single
  // line.
  if (sort) SortBlock(document, start, document.CurrentLine);
  UntagAll(document);
  session.view().RedrawWindow();
  session.view().ShowKeyHints();
}

}  // namespace kalmo
