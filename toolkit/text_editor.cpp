// The plain text editor: editing operations on the lines, the byte limit, scrolling and zoom.
#include "toolkit/text_editor.h"

#include <algorithm>

#include "platform/text.h"

namespace kalmo::toolkit {

namespace {

// Turns keys into edits on lines_, strings without their line ends, at a 0-based cursor of line_
// and column_. HandleKey offers a key to the owner's hook, then changes text or cursor and redraws
// through Draw, which first scrolls top_ and left_ to the cursor. bytes_ is adjusted by each edit
// instead of being recounted, so a new edit must keep it in step: additions ask Grow, which can
// refuse, and deletions subtract directly. lines_ always holds at least one line, which
// CurrentLine and LineLength rely on.
constexpr KeyCode kKeyAltZ = 0x2C00;
constexpr KeyCode kKeyCtrlY = 0x1519;
constexpr size_t kLineBreakBytes = 2;  // CR LF
constexpr int kTabStop = 8;
constexpr Tone kLimitTone{440, 60};

bool IsTypedCharacter(KeyCode key) {
  const uint8_t ch = KeyChar(key);
  // 0xE0 together with a scan code counts as a special key; with scan code 0 it is an ordinary
  // character.
  return ch >= 32 && ch != 127 && !(ch == 0xE0 && KeyScan(key) != 0);
}

bool IsBlank(char ch) { return ch == ' '; }

}  // namespace

TextEditor::TextEditor(Console& console, TextEditorLayout layout)
    : console_(console), layout_(std::move(layout)) {}

TextEditor::~TextEditor() { Close(); }

void TextEditor::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  if (lines_.empty()) lines_.emplace_back();
  // The last line has no line end: three lines of 10 bytes make 2 * 2 + 30 = 34.
  bytes_ = kLineBreakBytes * (lines_.size() - 1);
  for (const std::string& line : lines_) bytes_ += line.size();
  line_ = column_ = wantedColumn_ = top_ = left_ = 0;
  modified_ = false;
  if (IsOpen()) Draw();
}

bool TextEditor::Open() {
  if (IsOpen()) return true;
  window_ = OpenedWindow(console_, layout_.window);
  if (!window_) return false;
  normalOuter_ = layout_.window.outer;
  zoomed_ = false;
  Draw();
  return true;
}

void TextEditor::Close() {
  if (window_) window_->Close();
  window_.reset();
}

void TextEditor::KeepCursorInView() {
  const int height = window_->Height();
  const int width = window_->Width();
  if (line_ < top_) top_ = line_;
  if (line_ >= top_ + height) top_ = line_ - height + 1;
  if (column_ < left_) left_ = column_;
  if (column_ >= left_ + width) left_ = column_ - width + 1;
}

void TextEditor::PlaceCursor() {
  Screen& screen = console_.screen();
  window_->PlaceCursor(column_ - left_ + 1, line_ - top_ + 1);
  screen.SetCursorShape(insert_ ? CursorShape::Underline : CursorShape::Block);
}

void TextEditor::Draw() {
  if (!IsOpen()) return;
  KeepCursorInView();
  const int height = window_->Height();
  const size_t width = static_cast<size_t>(window_->Width());
  for (int row = 0; row < height; ++row) {
    const size_t index = static_cast<size_t>(top_ + row);
    // Stays empty for rows below the text and for lines that end left of the view; substr would
    // throw for a start past the line's end.
    std::string text;
    if (index < lines_.size() && static_cast<size_t>(left_) < lines_[index].size())
      text = lines_[index].substr(static_cast<size_t>(left_), width);
    window_->WriteAt(1, row + 1, platform::Fit(text, width));
  }
  PlaceCursor();
}

bool TextEditor::Grow(size_t bytes) {
  // Reaching maxBytes exactly is allowed. Callers ask before they touch the text, so a refused
  // change leaves it whole.
  if (bytes_ + bytes > layout_.maxBytes) {
    console_.Play({kLimitTone});
    return false;
  }
  bytes_ += bytes;
  modified_ = true;
  return true;
}

void TextEditor::InsertText(const std::string& text) {
  std::string& line = CurrentLine();
  const size_t at = static_cast<size_t>(column_);
  if (insert_ || at >= line.size()) {
    if (!Grow(text.size())) return;
    line.insert(at, text);
  } else {
    // Overwriting: only the characters that reach past the line's end add bytes.
    const size_t over = std::min(text.size(), line.size() - at);
    // A Tab at column 8 of a 10-character line writes 8 blanks over 2 characters and so adds 6
    // bytes.
    if (!Grow(text.size() - over)) return;
    line.replace(at, over, text);
  }
  column_ += static_cast<int>(text.size());
}

void TextEditor::SplitLine() {
  if (!Grow(kLineBreakBytes)) return;
  // The tail is copied before the erase that removes it from the current line.
  std::string rest = CurrentLine().substr(static_cast<size_t>(column_));
  CurrentLine().erase(static_cast<size_t>(column_));
  lines_.insert(lines_.begin() + line_ + 1, std::move(rest));
  ++line_;
  column_ = 0;
}

void TextEditor::DeleteLeft() {
  if (column_ > 0) {
    CurrentLine().erase(static_cast<size_t>(--column_), 1);
    --bytes_;
    modified_ = true;
  } else if (line_ > 0) {
    // Backspace at a line's start is Del at the end of the line above; DeleteRight joins them and
    // updates bytes_ and modified_.
    --line_;
    column_ = LineLength();
    DeleteRight();
  }
}

void TextEditor::DeleteRight() {
  if (column_ < LineLength()) {
    CurrentLine().erase(static_cast<size_t>(column_), 1);
    --bytes_;
  } else if (static_cast<size_t>(line_) + 1 < lines_.size()) {
    CurrentLine() += lines_[static_cast<size_t>(line_) + 1];
    lines_.erase(lines_.begin() + line_ + 1);
    // Only the line break goes; the joined line's own bytes are still in the text.
    bytes_ -= kLineBreakBytes;
  } else {
    return;
  }
  modified_ = true;
}

void TextEditor::DeleteLine() {
  if (lines_.size() == 1) {
    bytes_ -= lines_[0].size();
    lines_[0].clear();
  } else {
    // Counted before the erase, while CurrentLine is still the line being removed.
    bytes_ -= CurrentLine().size() + kLineBreakBytes;
    lines_.erase(lines_.begin() + line_);
    // After the last line is deleted the cursor moves to the new last line.
    line_ = std::min(line_, static_cast<int>(lines_.size()) - 1);
  }
  column_ = 0;
  modified_ = true;
}

void TextEditor::WordLeft() {
  if (column_ == 0 && line_ > 0) {
    --line_;
    column_ = LineLength();
  }
  // Bound only after line_ may have changed. Blanks are skipped first, then the word: in "one two"
  // column 7 goes to 4, then to 0.
  const std::string& line = CurrentLine();
  while (column_ > 0 && IsBlank(line[static_cast<size_t>(column_ - 1)])) --column_;
  while (column_ > 0 && !IsBlank(line[static_cast<size_t>(column_ - 1)])) --column_;
}

void TextEditor::WordRight() {
  if (column_ >= LineLength() && static_cast<size_t>(line_) + 1 < lines_.size()) {
    ++line_;
    column_ = 0;
  }
  // The rest of the word is skipped, then the blanks after it: in "one two" column 0 goes to 4,
  // then to the line's end at 7.
  const std::string& line = CurrentLine();
  const int length = LineLength();
  while (column_ < length && !IsBlank(line[static_cast<size_t>(column_)])) ++column_;
  while (column_ < length && IsBlank(line[static_cast<size_t>(column_)])) ++column_;
}

bool TextEditor::ToggleZoom() {
  if (!IsOpen()) return false;
  ToggleZoomed(console_, *window_, normalOuter_, zoomed_);
  Draw();
  return true;
}

TextEditorEnd TextEditor::Run() {
  Screen& screen = console_.screen();
  // PlaceCursor sets the shape for insert or overwrite, so the caller's shape is kept here and put
  // back at the end.
  const CursorShape shape = screen.Shape();
  finished_ = false;
  if (!Open()) return TextEditorEnd::Quit;
  // Open returns without drawing when the window was already open.
  Draw();
  // Clicks have no meaning in the editor.
  while (!finished_) {
    const InputEvent event = console_.ReadEvent();
    if (event.IsKey()) HandleKey(event.key);
  }
  screen.SetCursorShape(shape);
  return end_;
}

bool TextEditor::HandleKey(KeyCode key) {
  if (finished_) return false;
  if (layout_.keyHook) {
    switch (layout_.keyHook(key, line_)) {
      case HookAnswer::NotMine: break;
      case HookAnswer::Handled: Draw(); return true;
      case HookAnswer::End:
        finished_ = true;
        // An end asked for by the hook is reported as Quit, never as Save.
        end_ = TextEditorEnd::Quit;
        return true;
    }
  }
  const int lastLine = static_cast<int>(lines_.size()) - 1;
  // Keys also work without a window; a page is then one line.
  const int height = window_ ? window_->Height() : 1;
  bool vertical = false;  // Up/Down-like moves keep the wanted column
  switch (key) {
    case kKeyF2: finished_ = true; end_ = TextEditorEnd::Save; return true;
    case kKeyF3: finished_ = true; end_ = TextEditorEnd::Quit; return true;
    case kKeyAltZ: ToggleZoom(); return true;
    case kKeyEnter: SplitLine(); break;
    case kKeyBackspace: DeleteLeft(); break;
    case kKeyDel: DeleteRight(); break;
    case kKeyCtrlY: DeleteLine(); break;
    case kKeyIns: insert_ = !insert_; break;
    // Column 10 gets 6 blanks and column 16 gets 8, so the cursor lands on a multiple of 8.
    case kKeyTab: InsertText(std::string(static_cast<size_t>(kTabStop - column_ % kTabStop), ' ')); break;
    case kKeyLeft:
      if (column_ > 0) {
        --column_;
      } else if (line_ > 0) {
        --line_;
        column_ = LineLength();
      }
      break;
    case kKeyRight:
      if (column_ < LineLength()) {
        ++column_;
      } else if (line_ < lastLine) {
        ++line_;
        column_ = 0;
      }
      break;
    case kKeyHome: column_ = 0; break;
    case kKeyEnd: column_ = LineLength(); break;
    case kKeyCtrlLeft: WordLeft(); break;
    case kKeyCtrlRight: WordRight(); break;
    case kKeyUp: line_ = std::max(0, line_ - 1); vertical = true; break;
    case kKeyDown: line_ = std::min(lastLine, line_ + 1); vertical = true; break;
    case kKeyPgUp:
      line_ = std::max(0, line_ - height);
      // The view moves along with the cursor, which so keeps its row in the window where the text
      // allows it.
      top_ = std::max(0, top_ - height);
      vertical = true;
      break;
    case kKeyPgDn:
      line_ = std::min(lastLine, line_ + height);
      // Stops with the last line at the bottom: 50 lines in 20 rows give a top_ of at most 30.
      top_ = std::min(std::max(0, lastLine - height + 1), top_ + height);
      vertical = true;
      break;
    case kKeyCtrlHome:
    case kKeyCtrlPgUp: line_ = 0; column_ = 0; break;
    case kKeyCtrlEnd:
    case kKeyCtrlPgDn: line_ = lastLine; column_ = LineLength(); break;
    default:
      if (!IsTypedCharacter(key)) return false;
      InsertText(std::string(1, static_cast<char>(KeyChar(key))));
      break;
  }
  // From column 30 through a 10-character line the cursor shows at 10, and returns to 30 on the
  // next long line. Other moves and edits set a new wanted column.
  if (vertical)
    column_ = std::min(wantedColumn_, LineLength());
  else
    wantedColumn_ = column_;
  Draw();
  return true;
}

}  // namespace kalmo::toolkit
