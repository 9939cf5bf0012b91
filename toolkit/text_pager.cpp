// The text pager: lines, the view, the status line and the search.
#include "toolkit/text_pager.h"

#include <algorithm>

#include "platform/text.h"

namespace kalmo::toolkit {

namespace {

// Shows a read-only text in a window with a status row at the bottom, and searches in it. The text
// stays one string, and SplitLines records each line as a start and length in it. Search positions
// are byte offsets in a line, while left_ and widest_ count shown columns with tabs expanded;
// ShownColumn turns the first into the second. HandleEvent passes events to the search prompt
// while it is open, otherwise it scrolls or searches and then redraws. hit_ and searchText_ belong
// together: Draw colours the hit by the length of that text.
constexpr int kTabWidth = 8;
constexpr int kSideStep = 8;
constexpr char kCtrlZ = 0x1A;
constexpr std::string_view kPrompt = "Search for: ";
constexpr int kSearchLength = 60;
constexpr std::string_view kKeys = "   / or F7 Search   Esc Back ";

constexpr KeyCode kKeyF7 = 0x4100;

// Always past column: 0 and 7 give 8, and 8 gives 16.
int NextTabStop(int column) { return (column / kTabWidth + 1) * kTabWidth; }

}  // namespace

TextPager::TextPager(Console& console, TextPagerLayout layout, std::string text)
    : console_(console), layout_(std::move(layout)), text_(std::move(text)) {
  // Done once, so text_ must not change afterwards: lines_ and widest_ describe it as it is now.
  SplitLines();
}

TextPager::~TextPager() { Close(); }

// Lines end at CR LF, a lone CR or a lone LF; a line end at the very end makes no empty line.
void TextPager::SplitLines() {
  size_t size = text_.size();
  // One Ctrl-Z as the last byte is the DOS end-of-file mark and is not shown; elsewhere it stays
  // in the text.
  if (size > 0 && text_[size - 1] == kCtrlZ) --size;
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    const char ch = text_[i];
    if (ch != '\r' && ch != '\n') continue;
    // "a", CR LF, "b", LF gives the lines {0, 1} and {3, 1}. Two line ends in a row give an empty
    // line between them.
    lines_.push_back(Line{start, i - start});
    if (ch == '\r' && i + 1 < size && text_[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < size) lines_.push_back(Line{start, size - start});
  for (const Line& line : lines_) {
    int column = 0;
    for (size_t i = 0; i < line.length; ++i) column = text_[line.start + i] == '\t' ? NextTabStop(column) : column + 1;
    widest_ = std::max(widest_, column);
  }
}

// Every byte takes one column, so the length built so far is also the column from which a tab is
// measured. A line number out of range gives an empty string.
std::string TextPager::LineShown(int line) const {
  std::string shown;
  if (line < 0 || line >= LineCount()) return shown;
  const Line& l = lines_[static_cast<size_t>(line)];
  for (size_t i = 0; i < l.length; ++i) {
    const char ch = text_[l.start + i];
    if (ch == '\t') {
      shown.append(static_cast<size_t>(NextTabStop(static_cast<int>(shown.size())) - static_cast<int>(shown.size())), ' ');
    } else {
      shown += ch;
    }
  }
  return shown;
}

namespace {

// The columns left .. left + width - 1 of a line as drawn (tabs expanded), padded with blanks;
// the line is only read as far as the view reaches.
std::string ShownPart(std::string_view bytes, int left, int width) {
  std::string part;
  int column = 0;
  for (size_t i = 0; i < bytes.size() && column < left + width; ++i) {
    const int next = bytes[i] == '\t' ? NextTabStop(column) : column + 1;
    for (int c = column; c < next; ++c) {
      // A tab can be cut by the view's left edge. For "a", tab, "b" with left 4 and width 8, the
      // tab fills columns 1 to 7 and gives 4 blanks, then comes "b".
      if (c >= left && c < left + width) part += bytes[i] == '\t' ? ' ' : bytes[i];
    }
    column = next;
  }
  part.resize(static_cast<size_t>(width), ' ');
  return part;
}

// The column (0-based, tabs expanded) where byte offset of the line starts.
int ShownColumn(std::string_view bytes, size_t offset) {
  int column = 0;
  for (size_t i = 0; i < offset && i < bytes.size(); ++i) column = bytes[i] == '\t' ? NextTabStop(column) : column + 1;
  return column;
}

}  // namespace

bool TextPager::Open() {
  if (window_ && window_->IsOpen()) return true;
  WindowLayout layout = WindowLayout::Outer(1, 1, console_.screen().Columns(), console_.Rows(), FrameStyle::None)
                          .Colours(layout_.text, layout_.text)
                          .BottomFromEnd(0);
  layout.mayExplode = false;
  window_ = OpenedWindow(console_, std::move(layout));
  if (!window_) return false;
  // The prompt was placed by screen coordinates, so it cannot stay after a reshape. top_ is
  // clamped again because a taller window lowers LastTop: 100 lines allow 76 with 24 rows, but 51
  // with 49.
  window_->OnReshape([this] {
    EndPrompt();
    ScrollTo(top_);
    Draw();
  });
  Draw();
  return true;
}

void TextPager::Close() {
  prompt_.reset();
  if (window_) window_->Close();
  window_.reset();
}

// The bottom row is the status line. At least 1, so that paging still moves in a very low window.
int TextPager::TextRows() const { return window_ ? std::max(1, window_->Height() - 1) : 1; }

int TextPager::LastTop() const { return std::max(0, LineCount() - TextRows()); }

void TextPager::ScrollTo(int top) { top_ = std::clamp(top, 0, LastTop()); }

void TextPager::Draw() {
  if (!window_ || !window_->IsOpen()) return;
  const int width = window_->Width();
  const size_t searchLength = searchText_.size();
  for (int row = 0; row < TextRows(); ++row) {
    const int line = top_ + row;
    std::string_view bytes;
    if (line < LineCount()) bytes = std::string_view(text_).substr(lines_[static_cast<size_t>(line)].start,
                                                                   lines_[static_cast<size_t>(line)].length);
    window_->WriteAt(1, row + 1, ShownPart(bytes, left_, width), layout_.text);
    if (line == hit_.line && searchLength > 0) {
      // Negative when the hit starts left of the view: column 5 with left_ 8 gives -3, and a
      // 6-character hit then colours only the first 3 columns.
      const int from = ShownColumn(bytes, hit_.offset) - left_;
      for (int c = std::max(0, from); c < from + static_cast<int>(searchLength) && c < width; ++c)
        console_.screen().SetAttr(window_->ScreenColumn(c + 1), window_->ScreenRow(row + 1), layout_.match);
    }
  }
  DrawStatus();
}

void TextPager::DrawStatus() {
  // An open prompt owns the bottom row, so the status must not be written over it.
  if (prompt_) {
    prompt_->Draw();
    return;
  }
  const int width = window_->Width();
  std::string right;
  if (LineCount() == 0) {
    right = "No lines";
  } else {
    right = "Lines " + std::to_string(top_ + 1) + "-" + std::to_string(std::min(top_ + TextRows(), LineCount())) +
            " of " + std::to_string(LineCount());
  }
  right += kKeys;
  std::string left = " " + (message_.empty() ? layout_.title : message_);
  // The right part keeps its full length and the title or message gets what is left, down to
  // nothing.
  const int room = std::max(0, width - static_cast<int>(right.size()));
  left = platform::Fit(left, static_cast<size_t>(room));
  window_->WriteAt(1, window_->Height(), left + right, layout_.status);
}

void TextPager::OpenPrompt() {
  InputFieldLayout field;
  field.column = window_->ScreenColumn(1);
  field.row = window_->ScreenRow(window_->Height());
  field.prompt = std::string(kPrompt);
  field.promptAttr = layout_.status;
  field.fieldAttr = layout_.match;
  field.width = kSearchLength;
  field.maxLength = kSearchLength;
  // Offers the last search as it was typed; searchText_ holds the same text in upper case for
  // comparing.
  field.text = typed_;
  field.replaceOnFirstKey = true;
  // Prompt and field take 12 + 60 columns, so on a wider window the old status would remain beside
  // them.
  window_->WriteAt(1, window_->Height(), std::string(static_cast<size_t>(window_->Width()), ' '), layout_.status);
  prompt_ = std::make_unique<InputField>(console_, std::move(field));
  prompt_->Draw();
}

void TextPager::EndPrompt() {
  if (!prompt_) return;
  prompt_.reset();
  console_.screen().SetCursorShape(CursorShape::Hidden);
}

// Looks for searchText_ from (line, offset) to the end of lastLine. True with *hit when found.
bool TextPager::FindFrom(int line, size_t offset, int lastLine, Hit* hit) const {
  const size_t length = searchText_.size();
  // The offset counts for the first line only; later lines are searched from their start.
  for (; line <= lastLine; ++line, offset = 0) {
    const Line& l = lines_[static_cast<size_t>(line)];
    // A match lies within one line. An offset past the last possible place just moves on to the
    // next line.
    for (size_t at = offset; at + length <= l.length; ++at) {
      size_t i = 0;
      while (i < length && platform::UpperDos(text_[l.start + at + i]) == searchText_[i]) ++i;
      if (i == length) {
        *hit = Hit{line, at};
        return true;
      }
    }
  }
  return false;
}

// The next place after the one found last while it is in view, else from the top line shown;
// past the end the search goes on from the start.
void TextPager::Search() {
  if (searchText_.empty() || LineCount() == 0) return;
  int line = top_;
  size_t offset = 0;
  if (hit_.line >= top_ && hit_.line < top_ + TextRows()) {
    line = hit_.line;
    // One byte on, not past the whole hit, so overlapping places count: "aa" in "aaa" is found at
    // 0, then at 1.
    offset = hit_.offset + 1;
  }
  Hit found;
  // The second pass includes the starting line again, for places before offset there. A text that
  // occurs once is therefore found again at the same place.
  if (FindFrom(line, offset, LineCount() - 1, &found) || FindFrom(0, 0, line, &found)) {
    hit_ = found;
    ShowHit();
    return;
  }
  hit_ = Hit{};
  // Takes the title's place in the status line until the next key.
  message_ = "Not found: " + typed_;
  if (layout_.notFound) layout_.notFound();
}

// The line of the hit at the top (as far as the text allows), the hit within the width.
void TextPager::ShowHit() {
  ScrollTo(hit_.line);
  const Line& l = lines_[static_cast<size_t>(hit_.line)];
  const int column = ShownColumn(std::string_view(text_).substr(l.start, l.length), hit_.offset);
  const int end = column + static_cast<int>(searchText_.size());
  const int width = window_->Width();
  // Rounded up to whole side steps: a hit ending at column 100 in width 80 gives (20 + 7) / 8 * 8
  // = 24, so columns 24 to 103 show.
  left_ = end <= width ? 0 : (end - width + kSideStep - 1) / kSideStep * kSideStep;
}

bool TextPager::HandleEvent(const InputEvent& event) {
  if (finished_ || !window_) return false;
  if (prompt_) {
    prompt_->HandleEvent(event);
    if (prompt_->Finished()) {
      // Copied before EndPrompt destroys the field it comes from.
      const InputResult result = prompt_->Result();
      EndPrompt();
      if (result.accepted() && !result.text.empty()) {
        // Another text is searched from the top line shown, the same one from after its last hit.
        // Compared before searchText_ is replaced.
        if (platform::UpperCase(result.text) != searchText_) hit_ = Hit{};
        typed_ = result.text;
        searchText_ = platform::UpperCase(result.text);
        Search();
      }
      Draw();
    }
    return true;
  }
  if (event.IsRightClick()) {
    finished_ = true;
    return true;
  }
  if (!event.IsKey()) return false;
  const KeyCode key = event.key;
  message_.clear();
  if (layout_.keyHook) {
    switch (layout_.keyHook(key, top_)) {
      case HookAnswer::NotMine: break;
      case HookAnswer::Handled: Draw(); return true;
      case HookAnswer::End: finished_ = true; return true;
    }
  }
  const int rows = TextRows();
  switch (key) {
    case kKeyUp: ScrollTo(top_ - 1); break;
    case kKeyDown: ScrollTo(top_ + 1); break;
    case kKeyPgUp: ScrollTo(top_ - rows); break;
    case kKeyPgDn: ScrollTo(top_ + rows); break;
    case kKeyHome:
    case kKeyCtrlHome:
      top_ = left_ = 0;
      break;
    case kKeyEnd:
    case kKeyCtrlEnd: ScrollTo(LastTop()); break;
    case kKeyLeft: left_ = std::max(0, left_ - kSideStep); break;
    case kKeyRight:
      // Stops once the longest line's end is in view: 100 columns in width 80 allow steps to 8, 16
      // and 24.
      if (left_ + window_->Width() < widest_) left_ += kSideStep;
      break;
    // Returns without Draw, as OpenPrompt has already drawn the prompt.
    case kKeyF7: OpenPrompt(); return true;
    case kKeyEsc: finished_ = true; return true;
    default:
      if (KeyChar(key) == '/') {
        OpenPrompt();
        return true;
      }
      if (KeyChar(key) == 'n' || KeyChar(key) == 'N') {
        Search();
        break;
      }
      return false;
  }
  Draw();
  return true;
}

void TextPager::Run() {
  Screen& screen = console_.screen();
  const CursorShape shape = screen.Shape();
  // A window that was open before the call stays open after it.
  const bool openedHere = !(window_ && window_->IsOpen());
  if (openedHere && !Open()) return;
  screen.SetCursorShape(CursorShape::Hidden);
  finished_ = false;
  while (!finished_) HandleEvent(console_.ReadEvent());
  if (openedHere) Close();
  screen.SetCursorShape(shape);
}

}  // namespace kalmo::toolkit
