// Line-changing editor commands: tags, gathering tagged lines, descriptions, macros, colour
// codes, download counters, continuation reflow and the block sort.
#include "filesbbs/line_operations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "filesbbs/download_counter.h"
#include "filesbbs/line_grammar.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr char kAvatarColour = 22;  // Ctrl-V
constexpr char kAvatarColourSet = 1;  // Ctrl-A: the next byte is the attribute
constexpr int kDefaultIndentColumn = 32;
constexpr int kWindowWidth = 78;

bool IsDocumentLine(const FilesBbsDocument& document, uint32_t line) {
  return line >= 1 && line <= document.LineCount();
}

EditResult Changed(FilesBbsDocument& document, Redraw redraw) {
  document.Modified = true;
  return EditResult{.changed = true, .redraw = redraw};
}

// A file line in the layout the counter rules expect (name padded to 13, description from
// column 14), with the name as written. Lines typed in the editor are not normalised yet.
std::string CounterLayout(std::string_view line) {
  std::string result = platform::PadRight(LineFileName(line), kFileNameFieldWidth);
  return result + TextAfterFileName(line);
}

// Inserts text at the cursor column of the current line, padding the line up to the cursor;
// typing on the empty line after the last one makes it part of the document.
EditResult InsertAtColumn(FilesBbsDocument& document, uint16_t column, std::string_view inserted) {
  const uint32_t line = document.CurrentLine;
  if (line < 1 || !document.ExtendTo(line)) return EditResult{.documentFull = true};
  std::string text(document.GetCurrentText());
  const size_t at = std::max<uint16_t>(column, 1) - 1;
  if (text.size() < at) text.resize(at, ' ');
  text.insert(at, inserted);
  document.SetCurrentText(text);
  return Changed(document, Redraw::Row);
}

// Moves the cursor down when the current line is before the last one.
void AdvanceWithinDocument(FilesBbsDocument& document) {
  if (document.CurrentLine < document.LineCount()) ++document.CurrentLine;
}

}  // namespace

bool MoveDown(FilesBbsDocument& document) {
  if (document.CurrentLine > document.LineCount()) return false;
  ++document.CurrentLine;
  return true;
}

EditResult TagAndAdvance(FilesBbsDocument& document) {
  const uint32_t line = document.CurrentLine;
  document.SetTagged(line, !document.IsTagged(line));
  AdvanceWithinDocument(document);
  return EditResult{.redraw = Redraw::Row};
}

EditResult UntagAll(FilesBbsDocument& document) {
  for (uint32_t line = 1; document.TaggedCount() > 0 && line <= document.LineCount(); ++line)
    document.SetTagged(line, false);
  return EditResult{.redraw = Redraw::Window};
}

EditResult MoveTaggedToCursor(FilesBbsDocument& document) {
  const uint32_t first = document.GatherTaggedAt(document.CurrentLine);
  if (first == 0) return {};
  document.CurrentLine = first;
  return Changed(document, Redraw::Window);
}

EditResult CopyDescriptionToNextLine(FilesBbsDocument& document) {
  const uint32_t line = document.CurrentLine;
  if (!IsDocumentLine(document, line) || !IsDocumentLine(document, line + 1)) return {};
  const std::string current(document.GetText(line));
  const std::string next(document.GetText(line + 1));
  if (!IsFileLine(current) || !IsFileLine(next)) return {};
  std::string description = DescriptionWithoutCounter(CounterLayout(current));
  document.CurrentLine = line + 1;
  std::string target = platform::TrimTrailingSpaces(next);
  if (target.size() < kFileNameFieldWidth) target.resize(kFileNameFieldWidth - 1, ' ');
  document.SetCurrentText(target + " " + description);
  return Changed(document, Redraw::Row);
}

EditResult InsertTextMacro(FilesBbsDocument& document, const TextCursor& cursor,
                           std::string_view macro) {
  if (macro.empty()) return {};
  return InsertAtColumn(document, cursor.CursorColumn, macro);
}

EditResult InsertAvatarColour(FilesBbsDocument& document, const TextCursor& cursor,
                              uint8_t attribute) {
  if (attribute == 0) return {};
  if (cursor.CursorColumn < kDescriptionColumn && IsFileLine(document.GetCurrentText())) return {};
  const char code[] = {kAvatarColour, kAvatarColourSet, static_cast<char>(attribute)};
  return InsertAtColumn(document, cursor.CursorColumn, std::string_view(code, sizeof code));
}

EditResult AddDownloadCounter(FilesBbsDocument& document, std::string_view counterStyle) {
  EditResult result;
  const std::string text(document.GetCurrentText());
  const bool hasStyle = !counterStyle.empty() && text.find(counterStyle) != std::string::npos;
  if (IsDocumentLine(document, document.CurrentLine) && IsFileLine(text) &&
      DownloadCount(text) == -1 && !hasStyle) {
    const size_t width = counterStyle.empty() ? kFileNameFieldWidth - 1 : kFileNameFieldWidth;
    std::string line = platform::PadRight(LineFileName(text), width);
    line += counterStyle;
    line += ' ';
    line += TextAfterFileName(text);
    if (line != text) {
      document.SetCurrentText(line);
      result = Changed(document, Redraw::Row);
    }
  }
  AdvanceWithinDocument(document);
  return result;
}

EditResult StripDownloadCounter(FilesBbsDocument& document) {
  EditResult result;
  const std::string text(document.GetCurrentText());
  if (IsDocumentLine(document, document.CurrentLine) && IsFileLine(text)) {
    std::string stripped = platform::PadRight(LineFileName(text), kFileNameFieldWidth) +
                           DescriptionWithoutCounter(CounterLayout(text));
    if (stripped != text) {
      document.SetCurrentText(stripped);
      result = Changed(document, Redraw::Row);
    }
  }
  MoveDown(document);
  return result;
}

int EffectiveIndentColumn(int setting) {
  return setting < 2 || setting > 77 ? kDefaultIndentColumn : setting;
}

EditResult ReflowContinuation(FilesBbsDocument& document, int indentSetting) {
  const uint32_t line = document.CurrentLine;
  const std::string text(document.GetCurrentText());
  if (!IsDocumentLine(document, line) || IsFileLine(text)) return {};
  const int column = EffectiveIndentColumn(indentSetting);
  const size_t width = static_cast<size_t>(kWindowWidth - column);
  const std::string_view words = WithoutLeadingBlanks(text);
  std::string first(words);
  std::string_view rest;
  if (words.size() > width) {
    size_t blank = words.rfind(' ', width);  // the last blank at or before column width + 1
    if (blank == std::string_view::npos) {
      first = words.substr(0, width);  // a word longer than the width is cut
      rest = words.substr(width);
    } else {
      first = platform::TrimTrailingSpaces(words.substr(0, blank));
      rest = words.substr(blank);
    }
    rest = WithoutLeadingBlanks(rest);
  }
  const std::string indent(static_cast<size_t>(column - 1), ' ');
  if (!rest.empty()) {
    // The rest is not wrapped again; when it cannot stand at the indent in one line the reflow
    // would cut it, so the line stays as it is.
    if (indent.size() + rest.size() > kMaxLineLength) return {};
    if (!document.InsertLine(line + 1)) return EditResult{.documentFull = true};
    document.SetText(line + 1, indent + std::string(rest));
  }
  document.SetText(line, indent + first);
  return Changed(document, Redraw::Window);
}

EditResult SortBlock(FilesBbsDocument& document, uint32_t first, uint32_t last) {
  first = std::max<uint32_t>(first, 1);
  last = std::min(last, document.LineCount());
  if (first >= last) return {};
  // Byte order, case matters and a prefix sorts first. Only the texts move and equal texts
  // cannot be told apart, so this gives exactly the order of the exchange sort the command
  // always used, in n log n.
  if (!document.SortTexts(first, last)) return EditResult{.redraw = Redraw::Window};
  return Changed(document, Redraw::Window);
}

}  // namespace kalmo
