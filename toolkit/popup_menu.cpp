// The vertical pop-up menu and its toggle form.
#include "toolkit/popup_menu.h"

#include <algorithm>

namespace kalmo::toolkit {

// Runs a vertical menu in a framed window, one entry per row, and turns console events into moves
// of index_ or the end of the menu. Run() opens the window if needed, lets Begin() clear the last
// result, then feeds events to HandleEvent() until Finish() sets finished_. Choose() either
// finishes or, in a toggle menu, calls the owner back and carries on. An owner that drives
// HandleEvent() itself must call Begin() before another round, because a finished menu refuses
// events. The first highlight is the first enabled entry, or entry 0 when none is enabled.
PopupMenu::PopupMenu(Console& console, PopupMenuLayout layout) : console_(console), layout_(std::move(layout)) {
  for (size_t i = 0; i < layout_.entries.size(); ++i)
    if (layout_.entries[i].enabled) {
      index_ = static_cast<int>(i);
      break;
    }
}

PopupMenu::~PopupMenu() { Close(); }

int PopupMenu::InsideWidth() const {
  if (layout_.width > 0) return layout_.width;
  size_t text = 0, value = 0;
  for (const MenuEntry& e : layout_.entries) {
    // The two maxima are taken separately, so the widest text and widest value may come from
    // different entries: texts of 10 and 6 with values of 1 and 3 give 10 + 3 + 2 = 15 columns.
    text = std::max(text, e.text.size());
    if (layout_.valueText) value = std::max(value, layout_.valueText(e.code).size());
  }
  return static_cast<int>(text + value) + 2;
}

bool PopupMenu::Open() {
  if (IsOpen()) return true;
  if (layout_.entries.empty()) return false;
  int height = static_cast<int>(layout_.entries.size());
  // Both corners are inclusive, hence the - 1: left 5 with 15 inside columns ends at column 19.
  WindowLayout ws = WindowLayout::Inside(layout_.left, layout_.top, layout_.left + InsideWidth() - 1,
                                     layout_.top + height - 1, layout_.frame);
  ws.Colours(layout_.colours.normal, layout_.colours.frame).WithShadow(layout_.shadow);
  ws.texts = layout_.frameTexts;
  window_ = OpenedWindow(console_, ws);
  if (!window_) return false;
  Draw();
  return true;
}

void PopupMenu::Close() {
  if (window_) window_->Close();
  window_.reset();
}

void PopupMenu::Draw() {
  for (size_t i = 0; i < layout_.entries.size(); ++i) DrawEntry(static_cast<int>(i));
}

void PopupMenu::DrawEntry(int index) {
  // Being a no-op while closed lets SetHighlighted() move index_ before the window is opened.
  if (!IsOpen() || index < 0 || index >= static_cast<int>(layout_.entries.size())) return;
  const MenuEntry& e = layout_.entries[static_cast<size_t>(index)];
  const MenuColours& c = layout_.colours;
  bool lit = index == index_;
  // The disabled test comes first, so a disabled entry keeps the frame colour even when it is
  // highlighted.
  uint8_t attr = !e.enabled ? c.frame : lit ? c.highlight : c.normal;
  uint8_t hotAttr = !e.enabled || lit ? attr : c.hot;
  Rect inside = window_->Inside();
  int row = inside.top + index;
  Screen& screen = console_.screen();
  DrawMenuItem(screen, inside.left, row, inside.Width(), e.text, e.hotPosition, attr, hotAttr);
  if (layout_.valueText) {
    std::string value = layout_.valueText(e.code);
    int column = inside.right - static_cast<int>(value.size()) + 1;
    // A value wider than the row loses its leading characters, not its end. With inside columns
    // 5..19 an 18-character value gets column 2, so it is put at 5 with its first 3 characters
    // cut.
    screen.PutText(std::max(column, inside.left), row,
                   std::string_view(value).substr(static_cast<size_t>(std::max(0, inside.left - column))),
                   attr);
  }
}

int PopupMenu::HighlightedCode() const {
  if (layout_.entries.empty()) return 0;
  return layout_.entries[static_cast<size_t>(index_)].code;
}

bool PopupMenu::SetHighlighted(int code) {
  for (size_t i = 0; i < layout_.entries.size(); ++i) {
    if (layout_.entries[i].code != code) continue;
    Move(static_cast<int>(i));
    return true;
  }
  return false;
}

void PopupMenu::Move(int index) {
  int old = index_;
  // index_ must change before the two draws, since DrawEntry() picks the colours by comparing with
  // it. Calling this with the current index is useful too: it shows the help line again.
  index_ = index;
  DrawEntry(old);
  DrawEntry(index_);
  if (IsOpen()) ShowHelpLine(console_.screen(), layout_.help, layout_.entries[static_cast<size_t>(index_)].help);
}

void PopupMenu::Choose() {
  if (!layout_.stayOpenOnChoice) {
    Finish(MenuEnd::Chosen);
    return;
  }
  if (layout_.onChoice) layout_.onChoice(HighlightedCode());
  // Redrawn after the callback so that the row shows the value as onChoice left it.
  DrawEntry(index_);
}

void PopupMenu::Finish(MenuEnd end) {
  finished_ = true;
  result_.end = end;
  result_.code = HighlightedCode();
}

void PopupMenu::Begin() {
  finished_ = false;
  result_ = MenuResult{};
  if (!IsOpen()) Open();
  Move(index_);
}

MenuResult PopupMenu::Run() {
  if (layout_.entries.empty()) return MenuResult{};
  MenuRunGuard guard(console_.screen(), layout_.help);
  bool openedHere = !IsOpen();
  if (openedHere && !Open()) return MenuResult{};
  Begin();
  while (!finished_) HandleEvent(console_.ReadEvent());
  if (openedHere) Close();
  return result_;
}

// A left click on an entry chooses it, on the frame does nothing, outside leaves the menu.
bool PopupMenu::HandleClick(const InputEvent& click) {
  if (!IsOpen()) return false;
  Rect inside = window_->Inside();
  if (!inside.Contains(click.column, click.row)) {
    if (window_->Outer().Contains(click.column, click.row)) return true;
    Finish(MenuEnd::Left);
    return true;
  }
  // The window has one inside row per entry, so a click inside it gives a valid index.
  int index = click.row - inside.top;
  if (!layout_.entries[static_cast<size_t>(index)].enabled) return true;
  Move(index);
  Choose();
  return true;
}

bool PopupMenu::HandleEvent(const InputEvent& event) {
  if (finished_ || layout_.entries.empty()) return false;
  // Stored before any handling because Finish() fills in only the end and the code.
  result_.event = event;
  if (event.IsLeftClick()) return HandleClick(event);
  if (event.IsRightClick()) {
    Finish(MenuEnd::Left);
    return true;
  }
  if (!event.IsKey()) return false;
  const KeyCode key = event.key;
  if (layout_.keyHook) {
    HookAnswer answer = layout_.keyHook(key, HighlightedCode());
    if (answer == HookAnswer::End) {
      Finish(MenuEnd::ExtraKey);
      return true;
    }
    if (answer == HookAnswer::Handled) {
      // The hook may have changed what valueText returns for several entries, so all rows are
      // redrawn.
      Draw();
      Move(index_);
      return true;
    }
  }
  if (std::find(layout_.exitKeys.begin(), layout_.exitKeys.end(), key) != layout_.exitKeys.end()) {
    Finish(MenuEnd::ExtraKey);
    return true;
  }
  int count = static_cast<int>(layout_.entries.size());
  auto step = [&](int from, int direction) {
    for (int i = 1; i <= count; ++i) {
      // The second modulo keeps the index from going negative: with 4 entries, one step up from 0
      // gives -1, then 3. After count steps the search is back at its start.
      int at = ((from + direction * i) % count + count) % count;
      if (layout_.entries[static_cast<size_t>(at)].enabled) return at;
    }
    return from;
  };
  switch (key) {
    case kKeyUp: Move(step(index_, -1)); return true;
    case kKeyDown: Move(step(index_, 1)); return true;
    // Starting from the last entry and stepping forward makes entry 0 the first candidate; End
    // mirrors this.
    case kKeyHome: Move(step(count - 1, 1)); return true;
    case kKeyEnd: Move(step(0, -1)); return true;
    case kKeyEnter: Choose(); return true;
    case kKeyEsc: Finish(MenuEnd::Left); return true;
    default: break;
  }
  // Hot letters come last, so the hook, the exit keys and the movement keys take precedence over
  // them.
  for (size_t i = 0; i < layout_.entries.size(); ++i) {
    const MenuEntry& e = layout_.entries[i];
    if (!e.enabled || !IsHotKey(key, HotLetterOf(e.text, e.hotPosition))) continue;
    Move(static_cast<int>(i));
    Choose();
    return true;
  }
  return false;
}

}  // namespace kalmo::toolkit
