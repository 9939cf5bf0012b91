// The one-row choice menu.
#include "toolkit/row_menu.h"

#include <algorithm>

namespace kalmo::toolkit {

// Offers a choice among entries standing side by side on one row of a framed window. Run() opens
// the window, passes console events to HandleEvent() until Finish() has stored the outcome in
// result_, and closes it. Keys and clicks both change the highlight through Move(), which repaints
// the whole row and the help line from index_. The static helpers only compute the frame rectangle
// that the caller puts into the layout.
Rect RowMenuLayout::OuterAt(int left, int top, int insideWidth, const std::vector<RowMenuEntry>& entries) {
  if (insideWidth <= 0) {
    for (const RowMenuEntry& e : entries)
      insideWidth = std::max(insideWidth, e.position + static_cast<int>(e.text.size()));
    insideWidth = std::max(insideWidth, 1);
  }
  return Rect{left, top, left + insideWidth + 1, top + 2};
}

Rect RowMenuLayout::AroundInside(int left, int right, int row) {
  return Rect{left - 1, row - 1, right + 1, row + 1};
}

RowMenu::RowMenu(Console& console, RowMenuLayout layout) : console_(console), layout_(std::move(layout)) {
  int count = static_cast<int>(layout_.entries.size());
  // The empty case is split off because std::clamp needs its lower bound not to exceed the upper
  // one, and count - 1 would be -1.
  index_ = count == 0 ? 0 : std::clamp(layout_.start, 0, count - 1);
}

RowMenu::~RowMenu() { Close(); }

bool RowMenu::Open() {
  if (window_ && window_->IsOpen()) return true;
  WindowLayout ws;
  ws.outer = layout_.outer;
  ws.frame = layout_.frame;
  ws.Colours(layout_.colours.normal, layout_.colours.frame).WithShadow(layout_.shadow);
  window_ = OpenedWindow(console_, ws);
  if (!window_) return false;
  Draw();
  return true;
}

void RowMenu::Close() {
  if (window_) window_->Close();
  window_.reset();
}

// Each entry is drawn as " text " so that the highlight bar reaches one cell either side.
void RowMenu::Draw() {
  if (!window_) return;
  Screen& screen = console_.screen();
  const MenuColours& c = layout_.colours;
  window_->ClearInside();
  Rect inside = window_->Inside();
  for (size_t i = 0; i < layout_.entries.size(); ++i) {
    const RowMenuEntry& e = layout_.entries[i];
    bool lit = static_cast<int>(i) == index_;
    uint8_t attr = lit ? c.highlight : c.normal;
    // This is the column of the leading blank, one before the text. With inside.left 10, "Yes" at
    // position 3 gets its blank at 11, its text at 12..14 and its closing blank at 15.
    int column = inside.left + e.position - 2;
    int width = static_cast<int>(e.text.size()) + 2;
    // Clip the padding blanks to the inside.
    int first = std::max(column, inside.left);
    int last = std::min(column + width - 1, inside.right);
    for (int x = first; x <= last; ++x) {
      // Offset into the text: -1 on the leading blank and the text's size on the closing one,
      // which is why both ends are checked before indexing.
      int at = x - column - 1;
      bool inText = at >= 0 && at < static_cast<int>(e.text.size());
      uint8_t ch = inText ? static_cast<uint8_t>(e.text[static_cast<size_t>(at)]) : ' ';
      // A hotPosition of 0 would need offset -1, which is never in the text, so no letter is
      // marked.
      bool hot = inText && at == e.hotPosition - 1;
      screen.Put(x, inside.top, ch, hot && !lit ? c.hot : attr);
    }
  }
  if (!layout_.entries.empty()) {
    const RowMenuEntry& e = layout_.entries[static_cast<size_t>(index_)];
    ShowHelpLine(screen, layout_.helpLine, e.help.empty() ? layout_.help : e.help);
  }
}

void RowMenu::Move(int index) {
  index_ = index;
  Draw();
}

void RowMenu::Finish(bool chosen, const InputEvent& event) {
  finished_ = true;
  result_.chosen = chosen;
  result_.index = index_;
  result_.code = layout_.entries.empty() ? 0 : layout_.entries[static_cast<size_t>(index_)].code;
  result_.event = event;
}

RowMenuResult RowMenu::Run() {
  finished_ = false;
  result_ = RowMenuResult{};
  if (layout_.entries.empty()) return result_;
  // Made before Open(), because opening already draws and so writes the help line.
  MenuRunGuard guard(console_.screen(), layout_.helpLine);
  if (!Open()) return result_;
  while (!finished_) HandleEvent(console_.ReadEvent());
  // Unlike the pop-up menu, this closes the window even when the caller had opened it before
  // Run().
  Close();
  return result_;
}

// A left click on an entry chooses it; outside the menu it leaves the menu.
bool RowMenu::HandleClick(const InputEvent& click) {
  if (!window_) return false;
  Rect inside = window_->Inside();
  if (click.row == inside.top) {
    for (size_t i = 0; i < layout_.entries.size(); ++i) {
      const RowMenuEntry& e = layout_.entries[i];
      // The same span that Draw() paints, so the blanks beside a text count as part of its entry.
      int first = inside.left + e.position - 2;
      int last = first + static_cast<int>(e.text.size()) + 1;
      if (click.column < first || click.column > last) continue;
      Move(static_cast<int>(i));
      Finish(true, click);
      return true;
    }
  }
  // Clicks elsewhere in the window are swallowed without effect.
  if (!window_->Outer().Contains(click.column, click.row)) Finish(false, click);
  return true;
}

bool RowMenu::HandleEvent(const InputEvent& event) {
  if (finished_ || layout_.entries.empty()) return false;
  if (event.IsLeftClick()) return HandleClick(event);
  if (event.IsRightClick()) {
    Finish(false, event);
    return true;
  }
  if (!event.IsKey()) return false;
  const KeyCode key = event.key;
  int count = static_cast<int>(layout_.entries.size());
  switch (key) {
    case kKeyLeft:
    // Adding count before the modulo keeps the left operand from going negative: with 3 entries,
    // moving back from 0 gives 2 % 3 = 2.
    case kKeyUp: Move((index_ + count - 1) % count); return true;
    case kKeyRight:
    case kKeyDown: Move((index_ + 1) % count); return true;
    case kKeyHome: Move(0); return true;
    case kKeyEnd: Move(count - 1); return true;
    case kKeyEnter: Finish(true, event); return true;
    case kKeyEsc: Finish(false, event); return true;
    default: break;
  }
  // When entries share a hot letter, the first one in the list is chosen.
  for (int i = 0; i < count; ++i) {
    const RowMenuEntry& e = layout_.entries[static_cast<size_t>(i)];
    if (!IsHotKey(key, HotLetterOf(e.text, e.hotPosition))) continue;
    Move(i);
    Finish(true, event);
    return true;
  }
  return false;
}

}  // namespace kalmo::toolkit
