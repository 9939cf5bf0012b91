// The built-in keys of the editor, one small function each, found through a table.
#include "editor/editor_keys.h"

#include <algorithm>
#include <iterator>

#include "editor/editing_commands.h"
#include "filesbbs/key_edits.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

namespace {

constexpr uint16_t kLastColumn = 150;
// KeyRight sounds the blip here but still moves on, unlike at kLastColumn, where the cursor stays.
constexpr uint16_t kEdgeColumn = 61;

// Runs a text operation of key_edits.h on the current line with the editor's cursor and shows
// what it did.
template <typename Operation>
void Edit(EditorSession& session, Operation operation) {
  FilesBbsDocument& document = session.Document();
  EditorState& state = session.State();
  const int previousLine = document.CurrentLine;
  // The operation works on a copy of the cursor. Only the column is written back, and before
  // ShowEdit, so that the screen is brought up to date with the cursor's new place; a change to
  // the copy's insert mode would be lost.
  TextCursor cursor{state.CursorColumn, state.InsertMode};
  const EditResult result = operation(document, cursor);
  state.CursorColumn = cursor.CursorColumn;
  session.ShowEdit(result, previousLine);
}

// The step of PgUp and PgDn: 20 lines on a screen of 25 rows.
int PageLines(EditorSession& session) { return session.ui().ScreenRows() - 5; }

void ToEndOfLine(EditorSession& session) { session.State().CursorColumn = EndColumn(session.Document().GetCurrentText()); }

void KeyUp(EditorSession& session) { session.CursorUp(); }
void KeyDown(EditorSession& session) { session.CursorDown(); }

void KeyCtrlPgUp(EditorSession& session) {
  session.GoToLine(1, 1);
  session.State().CursorColumn = 1;
  session.view().RedrawWindow();
}

void KeyCtrlPgDn(EditorSession& session) {
  const int last = static_cast<int>(session.Document().LineCount());
  session.GoToLine(last, std::min(last, session.WindowHeight()));
  session.State().CursorColumn = 1;
  session.view().RedrawWindow();
}

// A page up keeps the cursor's row while the page above is a whole one; near the top it goes
// to line 1 as Ctrl-PgUp does.
void KeyPgUp(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  const int current = static_cast<int>(document.CurrentLine);
  if (current < 2) return;
  const int line = std::max(1, current - PageLines(session));
  if (session.State().CursorRow < line) {
    document.CurrentLine = static_cast<uint32_t>(line);
    session.view().RedrawWindow();
  } else {
    KeyCtrlPgUp(session);
  }
}

void KeyPgDn(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  const int count = static_cast<int>(document.LineCount());
  const int current = static_cast<int>(document.CurrentLine);
  if (current >= count) return;
  if (count - current >= PageLines(session)) {
    document.CurrentLine = static_cast<uint32_t>(current + PageLines(session));
  } else {
    document.CurrentLine = static_cast<uint32_t>(count);
    session.FollowCurrentLine(current);
  }
  session.view().RedrawWindow();
}

void KeyHome(EditorSession& session) { session.State().CursorColumn = 1; }
void KeyEnd(EditorSession& session) { ToEndOfLine(session); }

// From column 1 to the end of the previous line; line 1 has none.
void KeyLeft(EditorSession& session) {
  EditorState& state = session.State();
  if (state.CursorColumn > 1) {
    --state.CursorColumn;
  } else if (session.Document().CurrentLine > 1) {
    // The line has to change first, because ToEndOfLine measures whichever line is current.
    session.CursorUp();
    ToEndOfLine(session);
  }
}

void KeyRight(EditorSession& session) {
  EditorState& state = session.State();
  if (state.CursorColumn >= kLastColumn || state.CursorColumn == kEdgeColumn) EdgeBlip(session.ui());
  if (state.CursorColumn < kLastColumn) ++state.CursorColumn;
}

void KeyCtrlLeft(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  EditorState& state = session.State();
  // The cursor can stand on a line past the last one. There is no word to look for there, so it is
  // treated like column 1: up one line, then the search starts from that line's end.
  const bool beyondLastLine = document.CurrentLine > document.LineCount();
  if (state.CursorColumn == 1 || beyondLastLine) {
    if (document.CurrentLine <= 1) return;
    session.CursorUp();
    ToEndOfLine(session);
  }
  state.CursorColumn = PreviousWordStart(document.GetCurrentText(), state.CursorColumn);
}

void KeyCtrlRight(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  EditorState& state = session.State();
  if (state.CursorColumn >= EndColumn(document.GetCurrentText())) {
    session.CursorDown();
    state.CursorColumn = 1;
  }
  // The text is fetched again here because CursorDown may have changed the current line; the
  // search then starts from column 1 of that line.
  state.CursorColumn = NextWordStart(document.GetCurrentText(), state.CursorColumn);
}

void KeyIns(EditorSession& session) {
  session.State().InsertMode = !session.State().InsertMode;
  session.view().DrawInsertMark();
  // The cursor's shape shows the insert mode, so it is placed again although it has not moved.
  session.view().PlaceCursor();
}

void KeyDel(EditorSession& session) { Edit(session, DeleteAtCursor); }
void KeyBackspace(EditorSession& session) { Edit(session, BackspaceAtCursor); }
void KeyCtrlBackspace(EditorSession& session) { Edit(session, DeleteWordLeft); }
void KeyCtrlEnd(EditorSession& session) {
  Edit(session, [](FilesBbsDocument& document, TextCursor& cursor) { return DeleteToEndOfLine(document, cursor); });
}
void KeyEnter(EditorSession& session) { Edit(session, EnterAtCursor); }
void KeyTab(EditorSession& session) { ReflowCurrentLine(session); }

struct BuiltInKey {
  KeyCode key;
  void (*action)(EditorSession&);
};

// Searched from the top, and the first match wins. HandleEditorKey looks here before it types, so
// a key listed here is not typed even if it has a character.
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

bool HandleBuiltInKey(EditorSession& session, KeyCode key) {
  for (const BuiltInKey& entry : kBuiltInKeys) {
    if (entry.key == key) {
      entry.action(session);
      return true;
    }
  }
  return false;
}

void TypeKeyCharacter(EditorSession& session, uint8_t character) {
  // Checked here because typed keys and the character literal command both come through this
  // function.
  if (std::find(std::begin(kNeverTyped), std::end(kNeverTyped), character) != std::end(kNeverTyped)) {
    InvalidKeySound(session.ui());
    return;
  }
  Edit(session, [character](FilesBbsDocument& document, TextCursor& cursor) {
    return TypeCharacter(document, cursor, static_cast<char>(character));
  });
  // Comes after Edit has stored the new column, since typing can carry the cursor from column 78
  // to 79, into the other half.
  session.view().SyncHorizontalHalf();
}

}  // namespace kalmo
