// The editing commands of the editor with their screen side.
#include "editor/editing_commands.h"

#include <algorithm>

#include "editor/colour_picker.h"
#include "editor/editor_keys.h"
#include "editor/line_grammar.h"
#include "editor/line_operations.h"
#include "frame/key_input.h"

namespace kalmo {

namespace {

// Runs a line operation on the current line and shows what it did.
template <typename Operation>
void Apply(EditorView& view, Operation operation) {
  const int previousLine = view.Document().CurrentLine;
  view.ShowEdit(operation(view.Document()), previousLine);
}

TextCursor CursorOf(EditorView& view) {
  return TextCursor{view.State().CursorColumn, view.State().InsertMode};
}

// The second press of "Copy line" or "Move line": the buffered text becomes a new line at the
// cursor. false when the document is full (the mark stays, so the text is not lost).
bool InsertBufferedLine(EditorView& view, const std::string& text) {
  FilesBbsDocument& document = view.Document();
  if (!document.InsertAtCurrent()) {
    InvalidKeySound(view.App());
    return false;
  }
  document.SetCurrentText(text);
  view.RedrawWindow();
  return true;
}

}  // namespace

void TagLineCommand(EditorView& view) { Apply(view, TagAndAdvance); }

void UntagAllCommand(EditorView& view) { Apply(view, UntagAll); }

void MoveTaggedLinesCommand(EditorView& view) {
  const EditResult result = MoveTaggedToCursor(view.Document());
  if (result.documentFull) InvalidKeySound(view.App());
  EditorState& state = view.State();
  view.ForgetHighlight();
  if (state.CursorRow > view.Document().CurrentLine) state.CursorRow = std::max<uint16_t>(view.Document().CurrentLine, 1);
  view.RedrawWindow();
}

void CopyDescriptionCommand(EditorView& view) { Apply(view, CopyDescriptionToNextLine); }

void CharacterLiteralCommand(EditorView& view) {
  KalmoApp& app = view.App();
  ClearStatusLine(app);
  StatusText(app, 2, "Press Control Character :");
  const uint8_t character = toolkit::KeyChar(ReadKey(app));
  // A key without a character (a function or cursor key) has nothing to enter.
  if (character != 0) TypeKeyCharacter(view, character);
  view.ShowKeyHints();
}

void DeleteLineCommand(EditorView& view) {
  FilesBbsDocument& document = view.Document();
  if (document.DeleteLine(document.CurrentLine)) view.RedrawWindow();
}

void InsertLineCommand(EditorView& view) {
  if (!view.Document().InsertAtCurrent()) {
    InvalidKeySound(view.App());
    return;
  }
  view.RedrawWindow();
}

void AddDownloadCounterCommand(EditorView& view) {
  const std::string style = view.App().setup.Text(Setting::DlCounterStyle);
  Apply(view, [&style](FilesBbsDocument& document) { return AddDownloadCounter(document, style); });
}

void StripDownloadCounterCommand(EditorView& view) { Apply(view, StripDownloadCounter); }

void AddAvatarColourCommand(EditorView& view) {
  FilesBbsDocument& document = view.Document();
  const TextCursor cursor = CursorOf(view);
  if (cursor.CursorColumn < kDescriptionColumn && IsFileLine(document.GetCurrentText())) return;
  KalmoApp& app = view.App();
  StatusMessage(app, "Add Avatar Colours - Use ArrowKeys / Enter Choose / Escape Quit");
  const uint8_t attribute = ColourPicker(app, 0);
  Apply(view, [&](FilesBbsDocument& doc) { return InsertAvatarColour(doc, cursor, attribute); });
  view.ShowKeyHints();
}

void CopyLineCommand(EditorView& view) {
  EditorState& state = view.State();
  if (!state.CopyMarkActive) {
    state.CopyLineBuffer = view.Document().GetCurrentText();
    state.CopyMarkActive = true;
  } else if (InsertBufferedLine(view, state.CopyLineBuffer)) {
    state.CopyMarkActive = false;
  }
  view.DrawCopyMoveIndicator();
}

void MoveLineCommand(EditorView& view) {
  EditorState& state = view.State();
  if (!state.MoveMarkActive) {
    state.MoveLineBuffer = view.Document().GetCurrentText();
    state.MoveMarkActive = true;
    DeleteLineCommand(view);
  } else if (InsertBufferedLine(view, state.MoveLineBuffer)) {
    state.MoveMarkActive = false;
  }
  view.DrawCopyMoveIndicator();
}

void ReflowCurrentLine(EditorView& view) {
  SetupRecord& setup = view.App().setup;
  const int setting = setup.Number(Setting::IndentToColumn);
  const int column = EffectiveIndentColumn(setting);
  if (column != setting) setup.SetNumber(Setting::IndentToColumn, column);
  Apply(view, [column](FilesBbsDocument& document) { return ReflowContinuation(document, column); });
}

}  // namespace kalmo
