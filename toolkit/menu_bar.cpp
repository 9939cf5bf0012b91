// The pull-down menu bar: drawing, boxes, keys and clicks.
#include "toolkit/menu_bar.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {

// Runs a pull-down menu over a row of titles and the boxes below them. Events enter through
// HandleEvent, which offers keys to the owner's hook first and then passes the event to the bar,
// box or click handler. Those move the highlight, open or close boxes, or end the menu through
// Finish. The open path is shared state: title_ is the title, boxes_ the stack of open boxes, and
// the last box takes the keys. An owner that does not use Run calls Begin, then HandleEvent until
// Finished, then End.
int TextWidth(const std::vector<MenuEntry>& entries) {
  size_t width = 0;
  for (const MenuEntry& e : entries) width = std::max(width, e.text.size());
  return static_cast<int>(width);
}

// The next enabled entry from `from` in direction step (wrapping); from itself when no other.
int NextEnabled(const std::vector<MenuEntry>& entries, int from, int step) {
  int count = static_cast<int>(entries.size());
  for (int i = 1; i <= count; ++i) {
    // A C++ remainder keeps the sign, so count is added before the second one: from entry 0 of 4
    // with step -1, -1 becomes 3.
    int at = ((from + step * i) % count + count) % count;
    if (entries[static_cast<size_t>(at)].enabled) return at;
  }
  return from;
}

// Starts from the last entry, so that the first step wraps to entry 0. With no entry enabled the
// last index comes back; an empty list gives 0, which must not be used as an index.
int FirstEnabled(const std::vector<MenuEntry>& entries) {
  return entries.empty() ? 0 : NextEnabled(entries, -1 + static_cast<int>(entries.size()), 1);
}

int LastEnabled(const std::vector<MenuEntry>& entries) {
  return entries.empty() ? 0 : NextEnabled(entries, 0, -1);
}

// Searches titles and entries for a code; the path is the title index and the entry indices.
bool FindPath(const std::vector<MenuEntry>& entries, int code, std::vector<int>& path) {
  for (size_t i = 0; i < entries.size(); ++i) {
    path.push_back(static_cast<int>(i));
    if (entries[i].code == code && entries[i].submenu.empty()) return true;
    if (FindPath(entries[i].submenu, code, path)) return true;
    // Undoes the push of a branch without a match, so after a failed search path is as the caller
    // gave it.
    path.pop_back();
  }
  return false;
}

// A box of entries at its wished place, moved left or up so that it stays on the screen.
Rect PlaceBox(int left, int top, int insideWidth, int count, const Screen& screen) {
  int width = insideWidth + 2;
  int height = count + 2;
  // The lower bound 1 is applied last, so a box larger than the screen keeps its top-left corner
  // in view. On 80 columns an inside width of 12 makes a box of 14; a wished left of 70 becomes 67
  // and the right edge is 80.
  left = std::max(1, std::min(left, screen.Columns() - width + 1));
  top = std::max(1, std::min(top, screen.Rows() - height + 1));
  return Rect{left, top, left + width - 1, top + height - 1};
}

}  // namespace

MenuEntry MenuItem(int code, std::string text, int hotPosition, std::string help) {
  MenuEntry entry;
  entry.text = std::move(text);
  entry.hotPosition = hotPosition;
  entry.code = code;
  entry.help = std::move(help);
  return entry;
}

MenuBar::MenuBar(Console& console, MenuBarLayout layout) : console_(console), layout_(std::move(layout)) {}

MenuBar::~MenuBar() {
  CloseBoxes();
  if (painter_ != 0) console_.RemovePainter(painter_);
}

void MenuBar::Draw() {
  Screen& screen = console_.screen();
  // The row is saved only while the bar is not shown: a second save would keep the bar's own
  // cells, and Erase would put those back.
  if (!shown_) {
    underBar_ = screen.Save(Rect{1, layout_.row, screen.Columns(), layout_.row});
    shown_ = true;
    if (painter_ == 0) painter_ = console_.AddPainter([this] { DrawBar(); });
  }
  DrawBar();
}

void MenuBar::Erase() {
  if (!shown_) return;
  Screen& screen = console_.screen();
  screen.Restore(Rect{1, layout_.row, screen.Columns(), layout_.row}, underBar_);
  shown_ = false;
  if (painter_ != 0) console_.RemovePainter(painter_);
  painter_ = 0;
}

void MenuBar::DrawBar() {
  Screen& screen = console_.screen();
  const MenuColours& c = layout_.colours;
  screen.Fill(Rect{1, layout_.row, screen.Columns(), layout_.row}, ' ', c.normal);
  for (size_t i = 0; i < layout_.titles.size(); ++i) {
    const MenuTitle& t = layout_.titles[i];
    bool lit = active_ && static_cast<int>(i) == title_;
    uint8_t attr = lit ? c.highlight : c.normal;
    int width = static_cast<int>(t.text.size()) + 2;
    // Starts one column left of the title because DrawMenuItem writes a blank first. A four-letter
    // title at column 3 covers columns 2 to 7, the same span that HandleClick accepts.
    DrawMenuItem(screen, t.column - 1, layout_.row, width, t.text, t.hotPosition, attr,
                 lit ? c.highlight : c.hot);
  }
}

void MenuBar::DrawBox(const Box& box) {
  Window& w = *box.window;
  Rect inside = w.Inside();
  const MenuColours& c = layout_.colours;
  Screen& screen = console_.screen();
  for (size_t i = 0; i < box.entries->size(); ++i) {
    const MenuEntry& e = (*box.entries)[i];
    bool lit = static_cast<int>(i) == box.index;
    // Disabled wins over lit: in a box without an enabled entry the index rests on a disabled one,
    // and no highlight shows.
    uint8_t attr = !e.enabled ? c.frame : lit ? c.highlight : c.normal;
    uint8_t hotAttr = !e.enabled || lit ? attr : c.hot;
    DrawMenuItem(screen, inside.left, inside.top + static_cast<int>(i), inside.Width(), e.text,
                 e.hotPosition, attr, hotAttr);
  }
}

void MenuBar::ShowHelp() {
  if (boxes_.empty()) {
    ShowHelpLine(console_.screen(), layout_.help, Title().help);
  } else {
    const Box& top = boxes_.back();
    ShowHelpLine(console_.screen(), layout_.help, (*top.entries)[static_cast<size_t>(top.index)].help);
  }
}

bool MenuBar::OpenPulldown() {
  const MenuTitle& t = Title();
  if (t.entries.empty()) return false;
  int left = t.boxLeft > 0 ? t.boxLeft : t.column - 1;
  int top = t.boxTop > 0 ? t.boxTop : layout_.row + 1;
  return OpenBox(t.entries, left, top);
}

bool MenuBar::OpenSubmenu() {
  if (boxes_.empty()) return false;
  const Box& parent = boxes_.back();
  const MenuEntry& e = (*parent.entries)[static_cast<size_t>(parent.index)];
  if (e.submenu.empty()) return false;
  const Rect& po = parent.window->Outer();
  int left = e.subLeft > 0 ? e.subLeft : po.right + 1;
  // The new box's frame takes the row above its first entry. With the parent's frame on row 2 and
  // index 3, the parent entry is on row 6, so the box starts on row 5.
  int top = e.subTop > 0 ? e.subTop : po.top + parent.index;
  return OpenBox(e.submenu, left, top);
}

// Opens a box of entries with its frame's top-left corner at (left, top), kept on the screen.
bool MenuBar::OpenBox(const std::vector<MenuEntry>& entries, int left, int top) {
  Box box;
  // A pointer is kept, not a copy, so the list has to outlive the box; both callers pass lists
  // that live in layout_.
  box.entries = &entries;
  box.index = FirstEnabled(entries);
  WindowLayout ws;
  ws.outer = PlaceBox(left, top, TextWidth(entries) + 2, static_cast<int>(entries.size()),
                      console_.screen());
  ws.Colours(layout_.colours.normal, layout_.colours.frame).WithShadow(layout_.shadows);
  box.window = OpenedWindow(console_, ws);
  if (!box.window) return false;
  boxes_.push_back(std::move(box));
  DrawBox(boxes_.back());
  return true;
}

void MenuBar::CloseTopBox() {
  if (boxes_.empty()) return;
  boxes_.back().window->Close();
  boxes_.pop_back();
}

void MenuBar::CloseBoxes() {
  while (!boxes_.empty()) CloseTopBox();
}

void MenuBar::SelectTitle(int index) {
  CloseBoxes();
  title_ = index;
  DrawBar();
}

// Enter (or a hot letter or click) on what is highlighted: a box opens, or the menu ends.
void MenuBar::ChooseHighlighted() {
  if (boxes_.empty()) {
    if (!OpenPulldown()) {
      // Set before Finish, which fills in the code itself only for the other endings.
      result_.code = Title().code;
      Finish(MenuEnd::Chosen);
    }
    return;
  }
  if (OpenSubmenu()) return;
  const Box& top = boxes_.back();
  result_.code = (*top.entries)[static_cast<size_t>(top.index)].code;
  Finish(MenuEnd::Chosen);
}

void MenuBar::Finish(MenuEnd end) {
  if (end != MenuEnd::Chosen) result_.code = HighlightedCode();
  result_.end = end;
  finished_ = true;
  if (end == MenuEnd::Chosen) {
    // The path is read from the open boxes, so Finish has to run before End closes them. Title 2
    // with entry 0 and then entry 3 highlighted gives {2, 0, 3}; a leaf title gives {2}.
    remembered_.assign(1, title_);
    for (const Box& box : boxes_) remembered_.push_back(box.index);
  }
}

int MenuBar::HighlightedCode() const {
  if (layout_.titles.empty()) return 0;
  if (boxes_.empty()) return Title().code;
  const Box& top = boxes_.back();
  return (*top.entries)[static_cast<size_t>(top.index)].code;
}

int MenuBar::RememberedCode() const {
  if (remembered_.empty() || layout_.titles.empty()) return 0;
  const MenuTitle& t = layout_.titles[static_cast<size_t>(remembered_[0])];
  if (remembered_.size() == 1) return t.code;
  const std::vector<MenuEntry>* entries = &t.entries;
  const MenuEntry* e = nullptr;
  for (size_t i = 1; i < remembered_.size(); ++i) {
    e = &(*entries)[static_cast<size_t>(remembered_[i])];
    entries = &e->submenu;
  }
  return e->code;
}

// Searches the entries under all titles before the titles' own codes, so an entry wins over a
// title with the same code. On failure the old path stays.
bool MenuBar::Remember(int code) {
  for (size_t t = 0; t < layout_.titles.size(); ++t) {
    std::vector<int> path{static_cast<int>(t)};
    if (FindPath(layout_.titles[t].entries, code, path)) {
      remembered_ = path;
      return true;
    }
  }
  for (size_t t = 0; t < layout_.titles.size(); ++t) {
    if (layout_.titles[t].code == code) {
      remembered_.assign(1, static_cast<int>(t));
      return true;
    }
  }
  return false;
}

void MenuBar::Begin() {
  finished_ = layout_.titles.empty();
  result_ = MenuResult{};
  if (finished_) return;
  active_ = true;
  CloseBoxes();
  title_ = remembered_.empty() ? 0 : remembered_[0];
  Draw();
  for (size_t level = 1; level < remembered_.size(); ++level) {
    bool opened = level == 1 ? OpenPulldown() : OpenSubmenu();
    if (!opened) break;
    Box& box = boxes_.back();
    // Replaces the first enabled entry that OpenBox lit. It has to be set before the next round,
    // because OpenSubmenu opens the box of the parent's current index: {1, 2, 0} opens title 1,
    // lights entry 2, opens its box and lights entry 0.
    box.index = remembered_[level];
    DrawBox(box);
  }
  ShowHelp();
}

void MenuBar::End() {
  CloseBoxes();
  active_ = false;
  if (shown_) DrawBar();
}

MenuResult MenuBar::Run(const InputEvent* opening) {
  if (layout_.titles.empty()) return MenuResult{};
  // Made before Begin, since the help row has to be saved before ShowHelp writes on it. It goes on
  // return, after End has closed the boxes.
  MenuRunGuard guard(console_.screen(), layout_.help);
  Begin();
  if (opening != nullptr) HandleEvent(*opening);
  while (!finished_) HandleEvent(console_.ReadEvent());
  End();
  return result_;
}

int MenuBar::TitleWithHotKey(KeyCode key, bool altOnly) const {
  uint8_t alt = CharacterOfAltKey(key);
  for (size_t i = 0; i < layout_.titles.size(); ++i) {
    const MenuTitle& t = layout_.titles[i];
    uint8_t hot = HotLetterOf(t.text, t.hotPosition);
    if (hot == 0) continue;
    // Alt with the letter matches in both modes. A plain letter counts only on the bar, because in
    // a box it belongs to the entries. The first matching title wins.
    if ((alt != 0 && alt == hot) || (!altOnly && IsHotKey(key, hot))) return static_cast<int>(i);
  }
  return -1;
}

bool MenuBar::HandleEvent(const InputEvent& event) {
  if (finished_ || layout_.titles.empty()) return false;
  // Stored before anything is handled, so the result holds the ending event whichever branch calls
  // Finish.
  result_.event = event;
  const KeyCode key = event.key;
  if (event.IsKey() && layout_.keyHook) {
    HookAnswer answer = layout_.keyHook(key, HighlightedCode());
    if (answer == HookAnswer::End) {
      Finish(MenuEnd::ExtraKey);
      return true;
    }
    if (answer == HookAnswer::Handled) {
      DrawBar();
      // Drawn from the pulldown outwards, so that where boxes overlap the newest one ends on top.
      for (const Box& box : boxes_) DrawBox(box);
      ShowHelp();
      return true;
    }
  }
  bool handled = false;
  if (event.IsLeftClick()) {
    handled = HandleClick(event);
  } else if (event.IsKey() || event.IsRightClick()) {
    KeyCode action = event.IsRightClick() ? kKeyEsc : key;
    // HandleBoxKey takes the last box without checking, so it may be called only while one is
    // open.
    handled = boxes_.empty() ? HandleBarKey(action) : HandleBoxKey(action);
  }
  if (!finished_) ShowHelp();
  return handled;
}

bool MenuBar::HandleBarKey(KeyCode key) {
  int count = static_cast<int>(layout_.titles.size());
  switch (key) {
    case kKeyLeft: SelectTitle((title_ + count - 1) % count); return true;
    case kKeyRight: SelectTitle((title_ + 1) % count); return true;
    case kKeyHome: SelectTitle(0); return true;
    case kKeyEnd: SelectTitle(count - 1); return true;
    case kKeyEnter: ChooseHighlighted(); return true;
    // On a leaf title nothing opens and the menu goes on; unlike Enter, Down does not choose it.
    case kKeyDown: OpenPulldown(); return true;
    case kKeyEsc: Finish(MenuEnd::Left); return true;
    default: break;
  }
  int hot = TitleWithHotKey(key, false);
  if (hot < 0) return false;
  SelectTitle(hot);
  ChooseHighlighted();
  return true;
}

bool MenuBar::HandleBoxKey(KeyCode key) {
  // Opening or closing boxes can invalidate this reference, so the branches that do so return
  // without touching it again.
  Box& top = boxes_.back();
  const std::vector<MenuEntry>& entries = *top.entries;
  int count = static_cast<int>(layout_.titles.size());
  switch (key) {
    case kKeyUp: top.index = NextEnabled(entries, top.index, -1); DrawBox(top); return true;
    case kKeyDown: top.index = NextEnabled(entries, top.index, 1); DrawBox(top); return true;
    case kKeyHome: top.index = FirstEnabled(entries); DrawBox(top); return true;
    case kKeyEnd: top.index = LastEnabled(entries); DrawBox(top); return true;
    case kKeyEnter: ChooseHighlighted(); return true;
    case kKeyEsc: CloseTopBox(); return true;
    // From the pulldown itself Left goes to the previous title. If that is a leaf no box opens,
    // and the next key goes to HandleBarKey.
    case kKeyLeft:
      if (boxes_.size() > 1) {
        CloseTopBox();
      } else {
        SelectTitle((title_ + count - 1) % count);
        OpenPulldown();
      }
      return true;
    case kKeyRight:
      if (!OpenSubmenu()) {
        SelectTitle((title_ + 1) % count);
        OpenPulldown();
      }
      return true;
    default: break;
  }
  int hotTitle = TitleWithHotKey(key, true);
  if (hotTitle >= 0) {
    SelectTitle(hotTitle);
    ChooseHighlighted();
    return true;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].enabled || !IsHotKey(key, HotLetterOf(entries[i].text, entries[i].hotPosition)))
      continue;
    top.index = static_cast<int>(i);
    DrawBox(top);
    ChooseHighlighted();
    return true;
  }
  return false;
}

bool MenuBar::HandleClick(const InputEvent& click) {
  // Newest box first, since boxes can overlap and the click belongs to the upper one. Boxes are
  // tried before the bar because PlaceBox may have moved one up over the bar's row.
  for (size_t level = boxes_.size(); level-- > 0;) {
    Box& box = boxes_[level];
    if (!box.window->Outer().Contains(click.column, click.row)) continue;
    Rect inside = box.window->Inside();
    if (!inside.Contains(click.column, click.row)) return true;  // on the frame
    int index = click.row - inside.top;
    if (!(*box.entries)[static_cast<size_t>(index)].enabled) return true;
    while (boxes_.size() > level + 1) CloseTopBox();
    // The clicked box is now the last one, as ChooseHighlighted needs. Removing later elements
    // leaves the reference to it valid.
    box.index = index;
    DrawBox(box);
    ChooseHighlighted();
    return true;
  }
  if (click.row == layout_.row) {
    for (size_t i = 0; i < layout_.titles.size(); ++i) {
      const MenuTitle& t = layout_.titles[i];
      int last = t.column + static_cast<int>(t.text.size());
      if (click.column < t.column - 1 || click.column > last) continue;
      SelectTitle(static_cast<int>(i));
      ChooseHighlighted();
      return true;
    }
    return true;  // the bar between titles
  }
  if (layout_.outsideClickClosesBoxes && !boxes_.empty()) {
    CloseBoxes();
    return true;
  }
  Finish(MenuEnd::Left);
  return true;
}

}  // namespace kalmo::toolkit
