// The editing commands of the editor with their screen side.
#include "editor/editing_commands.h"

#include <algorithm>

#include "editor/colour_picker.h"
#include "editor/editor_keys.h"
#include "filesbbs/line_grammar.h"
#include "filesbbs/line_operations.h"
#include "frame/key_input.h"

namespace kalmo {

namespace {

// Runs a line operation on the current line and shows what it did.
template <typename Operation>
void Apply(EditorSession& session, Operation operation) {
  // Read before the operation runs, since an operation may move CurrentLine; ShowEdit is given the
  // line the edit started on as well as its result.
  const int previousLine = session.Document().CurrentLine;
  session.ShowEdit(operation(session.Document()), previousLine);
}

// Returns a copy, so an operation can read the column and the insert mode, but nothing it does to
// the copy reaches EditorState.
TextCursor CursorOf(EditorSession& session) {
  return TextCursor{session.State().CursorColumn, session.State().InsertMode};
}

// The second press of "Copy line" or "Move line": the buffered text becomes a new line at the
// cursor. false when the document is full (the mark stays, so the text is not lost).
bool InsertBufferedLine(EditorSession& session, const std::string& text) {
  FilesBbsDocument& document = session.Document();
  // The new line has to exist before its text is set. If a failed insert were ignored,
  // SetCurrentText would overwrite the line already under the cursor.
  if (!document.InsertAtCurrent()) {
    InvalidKeySound(session.ui());
    return false;
  }
  document.SetCurrentText(text);
  session.view().RedrawWindow();
  return true;
}

}  // namespace

void TagLineCommand(EditorSession& session) { Apply(session, TagAndAdvance); }

void UntagAllCommand(EditorSession& session) { Apply(session, UntagAll); }

void MoveTaggedLinesCommand(EditorSession& session) {
  const EditResult result = MoveTaggedToCursor(session.Document());
  if (result.documentFull) InvalidKeySound(session.ui());
  EditorState& state = session.State();
  session.ForgetHighlight();
  const uint32_t line = session.Document().CurrentLine;
  if (state.CursorRow > line) state.CursorRow = static_cast<uint16_t>(std::max<uint32_t>(line, 1));
  session.view().RedrawWindow();
}

void CopyDescriptionCommand(EditorSession& session) { Apply(session, CopyDescriptionToNextLine); }

void CharacterLiteralCommand(EditorSession& session) {
  Ui& ui = session.ui();
  ClearStatusLine(ui);
  StatusText(ui, 2, "Press Control Character :");
  // Read here and not through HandleEditorKey, so a key bound to a command gives its character
  // instead of running that command. TypeKeyCharacter still turns down the characters that would
  // break the file.
  const uint8_t character = toolkit::KeyChar(ReadEvent(ui).key);
  // A key without a character (a function or cursor key, or a click) has nothing to enter.
  if (character != 0) TypeKeyCharacter(session, character);
  session.view().ShowKeyHints();
}

void DeleteLineCommand(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  if (document.DeleteLine(document.CurrentLine)) session.view().RedrawWindow();
}

void InsertLineCommand(EditorSession& session) {
  if (!session.Document().InsertAtCurrent()) {
    InvalidKeySound(session.ui());
    return;
  }
  session.view().RedrawWindow();
}

void AddDownloadCounterCommand(EditorSession& session) {
  const std::string style = session.setup().Text(Setting::DlCounterStyle);
  Apply(session, [&style](FilesBbsDocument& document) { return AddDownloadCounter(document, style); });
}

void StripDownloadCounterCommand(EditorSession& session) { Apply(session, StripDownloadCounter); }

void AddAvatarColourCommand(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  const TextCursor cursor = CursorOf(session);
  // On a file line a cursor before the description column ends the command here, before the picker
  // opens; other lines have no such limit.
  if (cursor.CursorColumn < kDescriptionColumn && IsFileLine(document.GetCurrentText())) return;
  Ui& ui = session.ui();
  StatusMessage(ui, "Add Avatar Colours - Use ArrowKeys / Enter Choose / Escape Quit");
  const uint8_t attribute = ColourPicker(ui, 0);
  Apply(session, [&](FilesBbsDocument& doc) { return InsertAvatarColour(doc, cursor, attribute); });
  session.view().ShowKeyHints();
}

void CopyLineCommand(EditorSession& session) {
  EditorState& state = session.State();
  if (!state.CopyMarkActive) {
    // Copied into a string of its own because the buffer must last over later turns, and
    // RunEditorTurn compacts the document's text between keys.
    state.CopyLineBuffer = std::string(session.Document().GetCurrentText());
    state.CopyMarkActive = true;
  } else if (InsertBufferedLine(session, state.CopyLineBuffer)) {
    state.CopyMarkActive = false;
  }
  session.view().DrawCopyMoveIndicator();
}

void MoveLineCommand(EditorSession& session) {
  EditorState& state = session.State();
  if (!state.MoveMarkActive) {
    // Taken before the delete, as the line's text is gone from the document afterwards. Copy and
    // move have separate marks and buffers, so one of each can be pending.
    state.MoveLineBuffer = std::string(session.Document().GetCurrentText());
    state.MoveMarkActive = true;
    DeleteLineCommand(session);
  } else if (InsertBufferedLine(session, state.MoveLineBuffer)) {
    state.MoveMarkActive = false;
  }
  session.view().DrawCopyMoveIndicator();
}

void ReflowCurrentLine(EditorSession& session) {
  const int column = EffectiveIndentColumn(session.setup().Number(Setting::IndentToColumn));
  Apply(session, [column](FilesBbsDocument& document) { return ReflowContinuation(document, column); });
}

}  // namespace kalmo
