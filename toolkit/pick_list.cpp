// The pick list: layout, scrolling, drawing of the visible rows, keys and clicks.
#include "toolkit/pick_list.h"

#include <algorithm>

#include "platform/clock.h"

namespace kalmo::toolkit {

// Shows a scrolling list of items in one or more columns and lets the user pick one by key or
// click. Items are numbered row by row; index_ is the highlighted item and top_ the first visible
// row, and Scroll brings top_ back into line after either changes. Relayout derives columns_ and
// itemWidth_, both at least 1, which the divisions elsewhere rely on. Run opens the window if
// needed and feeds HandleEvent until Finish stores the result; DrawItem, Move and Jump keep the
// picture in step with the index.
PickList::PickList(Console& console, PickListLayout layout) : console_(console), layout_(std::move(layout)) {
  layout_.count = std::max(layout_.count, 0);
  layout_.window.insideAttr = layout_.colours.normal;
  Relayout();
  index_ = layout_.count == 0 ? 0 : std::clamp(layout_.start, 0, layout_.count - 1);
}

PickList::~PickList() { Close(); }

// Columns and item width from the inside width: a width of 0 shares the inside among the
// columns, a column count of 0 fits as many items as the width allows.
void PickList::Relayout() {
  int t = FrameThickness(layout_.window.frame);
  int inside = std::max(1, layout_.window.outer.Width() - 2 * t);
  // With 38 cells inside and an item width of 12, a column count of 0 gives 3 columns; 3 columns
  // with a width of 0 give 12 cells each. When both are set they are used as they are, and
  // DrawItem cuts what does not fit.
  if (layout_.itemWidth > 0 && layout_.columns <= 0) {
    itemWidth_ = std::min(layout_.itemWidth, inside);
    columns_ = std::max(1, inside / itemWidth_);
  } else {
    columns_ = std::max(1, layout_.columns);
    itemWidth_ = layout_.itemWidth > 0 ? layout_.itemWidth : std::max(1, inside / columns_);
  }
}

// Rounds up so that a partly filled last row counts: 10 items in 3 columns make 4 rows, no items
// make 0.
int PickList::RowCount() const { return (layout_.count + columns_ - 1) / columns_; }

int PickList::VisibleRows() const {
  int t = FrameThickness(layout_.window.frame);
  // An open window is asked for its own size, since a reshape can make it differ from the layout.
  const Rect& outer = IsOpen() ? window_->Outer() : layout_.window.outer;
  return std::max(1, outer.Height() - 2 * t);
}

bool PickList::Open() {
  if (IsOpen()) return true;
  window_ = OpenedWindow(console_, layout_.window);
  if (!window_) return false;
  // A window whose rows follow ScreenRows shows more or fewer rows after a change.
  window_->OnReshape([this] {
    Scroll();
    Draw();
  });
  Scroll();
  Draw();
  return true;
}

void PickList::Close() {
  if (window_) window_->Close();
  window_.reset();
}

// Keeps the highlighted row on the screen and the window full where the list allows.
void PickList::Scroll() {
  int rows = VisibleRows();
  int row = index_ / columns_;
  if (row < top_) top_ = row;
  // Scrolls just far enough: with 5 visible rows, row 7 moves top_ from 0 to 3. The clamp below
  // then avoids blank rows at the end while the list is long enough to fill the window.
  if (row >= top_ + rows) top_ = row - rows + 1;
  top_ = std::clamp(top_, 0, std::max(0, RowCount() - rows));
}

void PickList::Draw() {
  if (!IsOpen()) return;
  window_->ClearInside();
  int rows = VisibleRows();
  int first = top_ * columns_;
  int last = std::min(layout_.count, (top_ + rows) * columns_);
  for (int i = first; i < last; ++i) DrawItem(i);
}

void PickList::DrawItem(int index) {
  if (!IsOpen() || index < 0 || index >= layout_.count) return;
  int row = index / columns_ - top_;
  if (row < 0 || row >= VisibleRows()) return;
  Rect inside = window_->Inside();
  int column = inside.left + (index % columns_) * itemWidth_;
  int screenRow = inside.top + row;
  bool lit = index == index_;
  const PickListColours& c = layout_.colours;
  bool alternate = false;
  // Reads alternate at the time of the call, so a switch character changes the colours of what
  // follows, padding included. The switch character itself takes no cell.
  auto attr = [&] { return alternate ? (lit ? c.altHighlight : c.altNormal) : (lit ? c.highlight : c.normal); };
  std::string text = layout_.itemText ? layout_.itemText(index) : std::string();
  Screen& screen = console_.screen();
  int width = std::min(itemWidth_, inside.right - column + 1);
  int x = 0;
  for (char ch : text) {
    if (layout_.switchOnChar1 && ch == '\x01') {
      alternate = !alternate;
      continue;
    }
    if (x >= width) break;
    screen.Put(column + x++, screenRow, static_cast<uint8_t>(ch), attr());
  }
  for (; x < width; ++x) screen.Put(column + x, screenRow, ' ', attr());
}

void PickList::Move(int index) {
  if (layout_.count == 0) return;
  index = std::clamp(index, 0, layout_.count - 1);
  if (index == index_) return;
  int oldIndex = index_;
  int oldTop = top_;
  // Changed before any drawing, because DrawItem compares with index_ to decide which item is lit;
  // the old item would otherwise keep its highlight.
  index_ = index;
  Scroll();
  if (top_ != oldTop) {
    Draw();
  } else {
    DrawItem(oldIndex);
    DrawItem(index_);
  }
  if (layout_.onMove) layout_.onMove(index_);
}

// A move by a page: the window scrolls by the page as well, as far as the list allows.
void PickList::Jump(int index, int top) {
  int oldIndex = index_;
  // Needs at least one item, as the clamp has no valid range otherwise; HandleEvent returns early
  // on an empty list. The top passed in may lie outside the list, and Scroll corrects it.
  index_ = std::clamp(index, 0, layout_.count - 1);
  top_ = top;
  Scroll();
  Draw();
  if (index_ != oldIndex && layout_.onMove) layout_.onMove(index_);
}

void PickList::SetHighlighted(int index) { Move(index); }

void PickList::SetCount(int count) {
  layout_.count = std::max(count, 0);
  index_ = layout_.count == 0 ? 0 : std::min(index_, layout_.count - 1);
  Scroll();
  Draw();
}

bool PickList::SetLayout(const Rect& outer, int columns, int itemWidth) {
  layout_.window.outer = outer;
  layout_.columns = columns;
  layout_.itemWidth = itemWidth;
  // Done before the window is reshaped, so that drawing during or after the reshape uses the new
  // columns.
  Relayout();
  if (!IsOpen()) return true;
  bool opened = window_->Reshape(outer);
  Scroll();
  Draw();
  return opened;
}

void PickList::Begin() {
  finished_ = false;
  result_ = PickResult{};
  result_.index = index_;
  // Tells the owner about the starting item, for which no move takes place.
  if (layout_.onMove && layout_.count > 0) layout_.onMove(index_);
}

void PickList::Finish(PickEnd end, const InputEvent& event) {
  finished_ = true;
  result_.end = end;
  result_.index = index_;
  result_.event = event;
}

PickResult PickList::Run() {
  finished_ = false;
  result_ = PickResult{};
  result_.index = index_;
  // HandleEvent ignores events while the list is empty, so the loop below would not end. The
  // result is filled in beforehand because this return and a failed Open both skip Begin.
  if (layout_.count == 0) return result_;
  bool openedHere = !IsOpen();
  if (openedHere && !Open()) return result_;
  Screen& screen = console_.screen();
  CursorShape shape = screen.Shape();
  screen.SetCursorShape(CursorShape::Hidden);
  Begin();
  while (!finished_) HandleEvent(console_.ReadEvent());
  if (openedHere) Close();
  screen.SetCursorShape(shape);
  return result_;
}

int PickList::ItemAt(int screenColumn, int screenRow) const {
  if (!IsOpen()) return -1;
  Rect inside = window_->Inside();
  if (!inside.Contains(screenColumn, screenRow)) return -1;
  int column = (screenColumn - inside.left) / itemWidth_;
  // Cells left over at the right belong to no item: 3 columns of 12 in 38 cells leave two. Places
  // after the last item give -1 as well.
  if (column >= columns_) return -1;
  int index = (top_ + screenRow - inside.top) * columns_ + column;
  return index < layout_.count ? index : -1;
}

bool PickList::TypeJump(KeyCode key) {
  const PickListJump& jump = layout_.jump;
  if (!jump.texts.Enabled()) return false;
  const uint8_t ch = KeyChar(key);
  if (ch == 0xE0 && KeyScan(key) != 0) return false;  // a grey cursor key
  const int64_t now = jump.now ? jump.now() : platform::MonotonicMilliseconds();
  const JumpResult result = typed_.Type(ch, now, index_, layout_.count, jump.texts);
  // False lets HandleEvent go on to the movement keys; a typed character without a match still
  // counts as handled.
  if (result.outcome == JumpOutcome::NotTyped) return false;
  if (result.outcome == JumpOutcome::Found) {
    Move(result.index);
  } else if (jump.noMatch) {
    jump.noMatch();
  }
  return true;
}

bool PickList::HandleEvent(const InputEvent& event) {
  if (finished_ || layout_.count == 0) return false;
  if (event.IsLeftClick()) {
    int item = ItemAt(event.column, event.row);
    if (item < 0) return true;
    Move(item);
    Finish(PickEnd::Chosen, event);
    return true;
  }
  if (event.IsRightClick()) {
    Finish(PickEnd::Left, event);
    return true;
  }
  if (!event.IsKey()) return false;
  const KeyCode key = event.key;
  if (layout_.keyHook) {
    HookAnswer answer = layout_.keyHook(key, index_);
    if (answer == HookAnswer::End) {
      Finish(PickEnd::ExtraKey, event);
      return true;
    }
    if (answer == HookAnswer::Handled) {
      Draw();
      return true;
    }
  }
  if (std::find(layout_.exitKeys.begin(), layout_.exitKeys.end(), key) != layout_.exitKeys.end()) {
    Finish(PickEnd::ExtraKey, event);
    return true;
  }
  if (TypeJump(key)) return true;
  typed_.Reset();  // any other key ends the prefix
  int last = layout_.count - 1;
  int page = VisibleRows() * columns_;
  int column = index_ % columns_;
  switch (key) {
    case kKeyUp:
      if (index_ >= columns_) Move(index_ - columns_);
      return true;
    case kKeyDown:
      // Down from the row above a shorter last row lands on the last item.
      if (index_ / columns_ < RowCount() - 1) Move(std::min(index_ + columns_, last));
      return true;
    case kKeyLeft: Move(index_ - 1); return true;
    case kKeyRight: Move(index_ + 1); return true;
    case kKeyPgUp: {
      int target = index_ - page;
      // Less than a page above: go to the first row but keep the column, so index 7 in 3 columns
      // becomes 1.
      if (target < 0) target = column;
      Jump(target, top_ - VisibleRows());
      return true;
    }
    case kKeyPgDn: {
      int target = index_ + page;
      // Past the end the target is the same column of the last row, or the last item if that row
      // is shorter. With 20 items in 3 columns and 5 visible rows, index 8 aims at 23, then at 20,
      // and lands on 19.
      if (target > last) target = std::min((RowCount() - 1) * columns_ + column, last);
      Jump(target, top_ + VisibleRows());
      return true;
    }
    case kKeyHome:
    case kKeyCtrlHome:
    case kKeyCtrlPgUp: Move(0); return true;
    case kKeyEnd:
    case kKeyCtrlEnd:
    case kKeyCtrlPgDn: Move(last); return true;
    case kKeyEnter: Finish(PickEnd::Chosen, event); return true;
    case kKeyEsc: Finish(PickEnd::Left, event); return true;
    default: return false;
  }
}

}  // namespace kalmo::toolkit
