// The built-in keys of the editor, one small function each, found through a table.
#include "editor/editor_keys.h"

#include <algorithm>
#include <iterator>

#include "editor/editing_commands.h"
#include "editor/key_edits.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

namespace {

constexpr uint16_t kLastColumn = 150;
constexpr uint16_t kEdgeColumn = 61;

// Runs a text operation of key_edits.h on the current line with the editor's cursor and shows
// what it did.
template <typename Operation>
void Edit(EditorView& view, Operation operation) {
  FilesBbsDocument& document = view.Document();
  EditorState& state = view.State();
  const int previousLine = document.CurrentLine;
  TextCursor cursor{state.CursorColumn, state.InsertMode};
  const EditResult result = operation(document, cursor);
  state.CursorColumn = cursor.CursorColumn;
  view.ShowEdit(result, previousLine);
}

int PageLines(EditorView& view) { return view.App().ScreenRows() - 5; }

void ToEndOfLine(EditorView& view) { view.State().CursorColumn = EndColumn(view.Document().GetCurrentText()); }

void KeyUp(EditorView& view) { view.CursorUp(); }
void KeyDown(EditorView& view) { view.CursorDown(); }

void KeyCtrlPgUp(EditorView& view) {
  view.GoToLine(1, 1);
  view.State().CursorColumn = 1;
  view.RedrawWindow();
}

void KeyCtrlPgDn(EditorView& view) {
  const int last = view.Document().LineCount();
  view.GoToLine(last, std::min(last, view.WindowHeight()));
  view.State().CursorColumn = 1;
  view.RedrawWindow();
}

// A page up keeps the cursor's row while the page above is a whole one; near the top it goes
// to line 1 as Ctrl-PgUp does.
void KeyPgUp(EditorView& view) {
  FilesBbsDocument& document = view.Document();
  if (document.CurrentLine < 2) return;
  const int line = std::max(1, document.CurrentLine - PageLines(view));
  if (view.State().CursorRow < line) {
    document.CurrentLine = static_cast<uint16_t>(line);
    view.RedrawWindow();
  } else {
    KeyCtrlPgUp(view);
  }
}

void KeyPgDn(EditorView& view) {
  FilesBbsDocument& document = view.Document();
  const int count = document.LineCount();
  if (document.CurrentLine >= count) return;
  if (count - document.CurrentLine >= PageLines(view)) {
    document.CurrentLine = static_cast<uint16_t>(document.CurrentLine + PageLines(view));
  } else {
    const int previous = document.CurrentLine;
    document.CurrentLine = static_cast<uint16_t>(count);
    view.FollowCurrentLine(previous);
  }
  view.RedrawWindow();
}

void KeyHome(EditorView& view) { view.State().CursorColumn = 1; }
void KeyEnd(EditorView& view) { ToEndOfLine(view); }

// From column 1 to the end of the previous line; line 1 has none.
void KeyLeft(EditorView& view) {
  EditorState& state = view.State();
  if (state.CursorColumn > 1) {
    --state.CursorColumn;
  } else if (view.Document().CurrentLine > 1) {
    view.CursorUp();
    ToEndOfLine(view);
  }
}

void KeyRight(EditorView& view) {
  EditorState& state = view.State();
  if (state.CursorColumn >= kLastColumn || state.CursorColumn == kEdgeColumn) EdgeBlip(view.App());
  if (state.CursorColumn < kLastColumn) ++state.CursorColumn;
}

void KeyCtrlLeft(EditorView& view) {
  FilesBbsDocument& document = view.Document();
  EditorState& state = view.State();
  const bool beyondLastLine = document.CurrentLine > document.LineCount();
  if (state.CursorColumn == 1 || beyondLastLine) {
    if (document.CurrentLine <= 1) return;
    view.CursorUp();
    ToEndOfLine(view);
  }
  state.CursorColumn = PreviousWordStart(document.GetCurrentText(), state.CursorColumn);
}

void KeyCtrlRight(EditorView& view) {
  FilesBbsDocument& document = view.Document();
  EditorState& state = view.State();
  if (state.CursorColumn >= EndColumn(document.GetCurrentText())) {
    view.CursorDown();
    state.CursorColumn = 1;
  }
  state.CursorColumn = NextWordStart(document.GetCurrentText(), state.CursorColumn);
}

void KeyIns(EditorView& view) {
  view.State().InsertMode = !view.State().InsertMode;
  view.DrawInsertMark();
  view.PlaceCursor();
}

void KeyDel(EditorView& view) { Edit(view, DeleteAtCursor); }
void KeyBackspace(EditorView& view) { Edit(view, BackspaceAtCursor); }
void KeyCtrlBackspace(EditorView& view) { Edit(view, DeleteWordLeft); }
void KeyCtrlEnd(EditorView& view) {
  Edit(view, [](FilesBbsDocument& document, TextCursor& cursor) { return DeleteToEndOfLine(document, cursor); });
}
void KeyEnter(EditorView& view) { Edit(view, EnterAtCursor); }
void KeyTab(EditorView& view) { ReflowCurrentLine(view); }

struct BuiltInKey {
  KeyCode key;
  void (*action)(EditorView&);
};

constexpr BuiltInKey kBuiltInKeys[] = {
    {kKeyUp, KeyUp},
    {kKeyDown, KeyDown},
    {kKeyPgUp, KeyPgUp},
    {kKeyPgDn, KeyPgDn},
    {kKeyCtrlPgUp, KeyCtrlPgUp},
    {kKeyCtrlPgDn, KeyCtrlPgDn},
    {kKeyHome, KeyHome},
    {kKeyEnd, KeyEnd},
    {kKeyLeft, KeyLeft},
    {kKeyRight, KeyRight},
    {kKeyCtrlLeft, KeyCtrlLeft},
    {kKeyCtrlRight, KeyCtrlRight},
    {kKeyIns, KeyIns},
    {kKeyDel, KeyDel},
    {kKeyBackspace, KeyBackspace},
    {kKeyCtrlBackspace, KeyCtrlBackspace},
    {kKeyCtrlEnd, KeyCtrlEnd},
    {kKeyEnter, KeyEnter},
    {kKeyTab, KeyTab},
};

// Characters that would break the file they were typed into: LF and CR split the line when it
// is loaded again, Ctrl-Z ends the file for every DOS-style reader, NUL ends strings.
constexpr uint8_t kNeverTyped[] = {0x00, 0x0A, 0x0D, 0x1A};

}  // namespace

bool HandleBuiltInKey(EditorView& view, KeyCode key) {
  for (const BuiltInKey& entry : kBuiltInKeys) {
    if (entry.key == key) {
      entry.action(view);
      return true;
    }
  }
  return false;
}

void TypeKeyCharacter(EditorView& view, uint8_t character) {
  if (std::find(std::begin(kNeverTyped), std::end(kNeverTyped), character) != std::end(kNeverTyped)) {
    InvalidKeySound(view.App());
    return;
  }
  Edit(view, [character](FilesBbsDocument& document, TextCursor& cursor) {
    return TypeCharacter(document, cursor, static_cast<char>(character));
  });
  view.SyncHorizontalHalf();
}

}  // namespace kalmo
