// Typing and the line-editing keys on the document's current line.
#include "filesbbs/key_edits.h"

#include <algorithm>
#include <string>

#include "filesbbs/line_grammar.h"
#include "filesbbs/line_operations.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// Cursor columns are 1-based and run from 1 to this value. TypeCharacter refuses a key at the last
// column, so a typed character lands at column 149 at most.
constexpr uint16_t kLastColumn = 150;
constexpr uint16_t kEdgeColumn = 61;

// Column 0 becomes 1 and 200 becomes 150, so the callers can subtract 1 for a string index without
// wrapping below zero.
uint16_t ClampedColumn(uint16_t column) { return std::clamp<uint16_t>(column, 1, kLastColumn); }

// CurrentLine may stand one past LineCount(), where MoveDown can leave it, so the deleting
// functions test this before they touch a line.
bool IsDocumentLine(const FilesBbsDocument& document, uint32_t line) {
  return line >= 1 && line <= document.LineCount();
}

// Makes the current line part of the document when the cursor stands on the empty line after
// the last one (typing there adds it). false when the line cannot be written.
bool TakeInCurrentLine(FilesBbsDocument& document) {
  return document.CurrentLine >= 1 && document.ExtendTo(document.CurrentLine);
}

EditResult Changed(FilesBbsDocument& document, Redraw redraw) {
  document.Modified = true;
  return EditResult{.changed = true, .redraw = redraw};
}

// Removes the line's trailing blanks (not a change worth a save) and returns the text.
std::string TrimCurrentLine(FilesBbsDocument& document) {
  std::string_view text = document.GetCurrentText();
  std::string trimmed = platform::TrimTrailingSpaces(text);
  // Trimming only takes from the end, so equal sizes mean equal texts. Modified stays as it was,
  // even if the caller then changes nothing else.
  if (trimmed.size() != text.size()) document.SetCurrentText(trimmed);
  return trimmed;
}

}  // namespace

uint16_t EndColumn(std::string_view text) {
  size_t length = platform::TrimTrailingSpaces(text).size();
  // A full line of 150 characters gives 150, not 151, so there the cursor stands on the last
  // character instead of after it. BackspaceAtCursor has to allow for that.
  return static_cast<uint16_t>(std::min<size_t>(length + 1, kLastColumn));
}

uint16_t PreviousWordStart(std::string_view text, uint16_t column) {
  size_t end = platform::TrimTrailingSpaces(text).size() + 1;
  // Starting no further right than just past the trimmed text keeps both lookups in the loop
  // inside the string. In "one two", column 20 is taken as 8 and the result is 5; from 5 it is 1.
  size_t position = std::min<size_t>(std::max<uint16_t>(column, 1), end);
  if (position > 1) --position;
  while (position > 1 && !(text[position - 1] != ' ' && text[position - 2] == ' ')) --position;
  return static_cast<uint16_t>(position);
}

uint16_t NextWordStart(std::string_view text, uint16_t column) {
  size_t end = platform::TrimTrailingSpaces(text).size() + 1;
  size_t position = std::max<uint16_t>(column, 1);
  // From beyond the text the cursor comes back left to its end: column 20 in "one two" gives 8.
  if (position >= end) return static_cast<uint16_t>(std::min<size_t>(end, kLastColumn));
  ++position;
  while (position < end && !(text[position - 1] != ' ' && text[position - 2] == ' ')) ++position;
  return static_cast<uint16_t>(std::min<size_t>(position, kLastColumn));
}

EditResult TypeCharacter(FilesBbsDocument& document, TextCursor& cursor, char character) {
  const uint16_t column = ClampedColumn(cursor.CursorColumn);
  // Tested before the line is taken in, so a refused key adds no empty line to the document.
  if (column == kLastColumn) return EditResult{.edgeBlip = true};
  if (!TakeInCurrentLine(document)) return EditResult{.documentFull = true};
  std::string text(document.GetCurrentText());
  const size_t at = column - 1;
  // With "AB" and the cursor at column 5 the text is padded to four characters. The new one is
  // then appended even in overwrite mode, as there is nothing under the cursor to replace.
  if (text.size() < at) text.resize(at, ' ');
  if (cursor.InsertMode || at == text.size()) {
    text.insert(at, 1, character);
  } else {
    text[at] = character;
  }
  document.SetCurrentText(text);
  cursor.CursorColumn = column + 1;
  EditResult result = Changed(document, Redraw::Row);
  result.edgeBlip = column == kEdgeColumn;
  return result;
}

EditResult DeleteAtCursor(FilesBbsDocument& document, TextCursor& cursor) {
  const uint32_t line = document.CurrentLine;
  if (!IsDocumentLine(document, line)) return {};
  std::string text = TrimCurrentLine(document);
  if (text.empty()) {
    document.DeleteLine(line);
    return Changed(document, Redraw::Window);
  }
  const size_t column = ClampedColumn(cursor.CursorColumn);
  if (column <= text.size()) {
    text.erase(column - 1, 1);
    document.SetCurrentText(text);
    return Changed(document, Redraw::Row);
  }
  // Beyond the end of the text: the next line joins this one, unless it is a file entry.
  const uint32_t next = line + 1;
  if (!IsDocumentLine(document, next)) return {};
  const std::string_view nextText = document.GetText(next);
  if (IsFileLine(nextText)) return {};
  // The join goes right after the trimmed text, however far beyond it the cursor stands. It is
  // built as a string of its own before either line is rewritten, because nextText is a view.
  // Lines of 100 and 80 characters become 150 and 30.
  std::string joined = text + platform::TrimTrailingSpaces(nextText);
  if (joined.size() > kMaxLineLength) {
    document.SetText(line, std::string_view(joined).substr(0, kMaxLineLength));
    document.SetText(next, std::string_view(joined).substr(kMaxLineLength));
  } else {
    document.SetText(line, joined);
    document.DeleteLine(next);
  }
  return Changed(document, Redraw::Window);
}

EditResult BackspaceAtCursor(FilesBbsDocument& document, TextCursor& cursor) {
  EditResult result;
  cursor.CursorColumn = ClampedColumn(cursor.CursorColumn);
  if (cursor.CursorColumn > 1) {
    const size_t after = platform::TrimTrailingSpaces(document.GetCurrentText()).size() + 1;
    if (cursor.CursorColumn > after) {
      // Nothing is deleted by this jump. On an empty line it lands on column 1, so the same key
      // press goes on to the join below.
      cursor.CursorColumn = static_cast<uint16_t>(after);
    } else {
      --cursor.CursorColumn;
      result = DeleteAtCursor(document, cursor);
    }
  }
  // The text is read again here because a deletion from column 2 has just brought the cursor to
  // column 1 and may have changed whether this is a file line.
  if (cursor.CursorColumn != 1 || IsFileLine(document.GetCurrentText()) || document.CurrentLine <= 1) {
    return result;
  }
  // Join this line to the end of the one above (Up, End, Del). A full line above has no room:
  // Del at its last column would delete its last character instead.
  --document.CurrentLine;
  const std::string_view above = document.GetCurrentText();
  cursor.CursorColumn = EndColumn(above);
  if (platform::TrimTrailingSpaces(above).size() >= kMaxLineLength) {
    return EditResult{.changed = result.changed, .redraw = Redraw::Window};
  }
  // The cursor is now just past the text above, so Del appends the lower line. When the line above
  // is empty, Del removes it instead and the lower line moves up, with the same outcome.
  EditResult joined = DeleteAtCursor(document, cursor);
  joined.changed = joined.changed || result.changed;
  // The cursor has changed lines, so the window is redrawn even when Del had nothing to join.
  joined.redraw = Redraw::Window;
  return joined;
}

EditResult DeleteWordLeft(FilesBbsDocument& document, TextCursor& cursor) {
  const uint16_t column = ClampedColumn(cursor.CursorColumn);
  if (column > 1) {
    std::string text(document.GetCurrentText());
    const uint16_t start = PreviousWordStart(text, column);
    cursor.CursorColumn = start;
    const size_t from = start - 1;
    // The cursor may stand beyond the text, so the end is capped at its size. In "one two", column
    // 7 removes "tw" and column 20 removes "two".
    const size_t to = std::min<size_t>(column - 1, text.size());
    if (from >= to || !IsDocumentLine(document, document.CurrentLine)) return {};
    text.erase(from, to - from);
    document.SetCurrentText(text);
    return Changed(document, Redraw::Row);
  }
  EditResult result;
  if (IsDocumentLine(document, document.CurrentLine) &&
      platform::TrimTrailingSpaces(document.GetCurrentText()).empty()) {
    document.DeleteLine(document.CurrentLine);
    result = Changed(document, Redraw::Window);
  }
  if (document.CurrentLine > 1) --document.CurrentLine;
  cursor.CursorColumn = EndColumn(document.GetCurrentText());
  return result;
}

EditResult DeleteToEndOfLine(FilesBbsDocument& document, const TextCursor& cursor) {
  std::string text(document.GetCurrentText());
  const size_t keep = ClampedColumn(cursor.CursorColumn) - 1;
  if (!IsDocumentLine(document, document.CurrentLine) || keep >= text.size()) return {};
  text.resize(keep);
  document.SetCurrentText(text);
  return Changed(document, Redraw::Row);
}

EditResult EnterAtCursor(FilesBbsDocument& document, TextCursor& cursor) {
  if (!cursor.InsertMode) {
    MoveDown(document);
    cursor.CursorColumn = 1;
    return {};
  }
  const uint32_t line = document.CurrentLine;
  // The new line below, and the current one when it is the empty line after the last.
  const uint32_t needed = 1 + (line > document.LineCount() ? line - document.LineCount() : 0);
  if (line < 1 || !document.HasRoomFor(needed)) return EditResult{.documentFull = true};
  document.ExtendTo(line);
  const std::string text(document.GetCurrentText());
  const size_t nameLength = LineFileName(text).size();
  size_t split = ClampedColumn(cursor.CursorColumn);
  // For "README.TXT text" a split at column 5 moves to 11, so the whole name stays above. Column 1
  // is exempt: there the whole text moves down and an empty line stays.
  if (split > 1 && split <= nameLength) split = nameLength + 1;  // never inside a file name
  const size_t cut = std::min(split - 1, text.size());
  std::string rest(WithoutLeadingBlanks(std::string_view(text).substr(cut)));
  // The blank in front keeps IsFileLine from taking the moved text for a file entry.
  if (split > 1) rest.insert(0, 1, ' ');
  document.InsertLine(line + 1);
  document.SetText(line, std::string_view(text).substr(0, cut));
  document.SetText(line + 1, rest);
  document.CurrentLine = line + 1;
  cursor.CursorColumn = split > 1 ? 2 : 1;
  return Changed(document, Redraw::Window);
}

}  // namespace kalmo
