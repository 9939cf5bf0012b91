// The vertical pop-up menu: a framed box of entries, one row each, placed by its INSIDE
// top-left cell (the frame goes around it). Hot letters, a help line for the highlighted
// entry, entry codes; it starts on the highlighted entry, which stays where the last run left
// it. Keys: Up/Down (wrapping), Home/End, Enter or an entry's hot letter or a left click on it
// chooses, Esc or a right click leaves, keys in exitKeys end the menu with that key, and the
// owner's key hook sees every key first (F1 help, for example).
//
// Toggle menus: with valueText each entry shows a value in its last columns; with
// stayOpenOnChoice a choice calls onChoice(code) and redraws the entry instead of ending the
// menu, so only Esc, an exit key or the hook end it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/menu_bar.h"
#include "toolkit/menu_common.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

struct PopupMenuLayout {
  int left = 1;   // screen column and row of the first inside cell
  int top = 1;
  int width = 0;  // inside columns; 0: a blank, the widest entry (and value), a blank
  std::vector<MenuEntry> entries;  // submenus of entries are not used here
  FrameStyle frame = FrameStyle::Single;
  bool shadow = true;
  std::vector<FrameText> frameTexts;
  MenuColours colours;
  HelpLine help;
  std::function<std::string(int code)> valueText;  // right-aligned at the end of each row
  bool stayOpenOnChoice = false;
  std::function<void(int code)> onChoice;          // stayOpenOnChoice: the entry was chosen
  std::vector<KeyCode> exitKeys;                   // end the menu with MenuEnd::ExtraKey
  KeyHook keyHook;                                 // current = the highlighted code
};

class PopupMenu {
 public:
  PopupMenu(Console& console, PopupMenuLayout layout);
  ~PopupMenu();
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  // Opens the box and draws it; false when it does not fit its frame. A menu that the owner
  // opened stays open after Run(); otherwise Run() opens it and closes it again.
  bool Open();
  void Close();
  bool IsOpen() const { return window_ && window_->IsOpen(); }
  void Draw();         // all entries
  void DrawEntry(int index);

  // The modal loop; the text cursor is hidden meanwhile and the help row gets back what it held.
  MenuResult Run();
  void Begin();
  bool HandleEvent(const InputEvent& event);  // false: not an event of the menu
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  MenuResult Result() const { return result_; }

  int HighlightedCode() const;
  int HighlightedIndex() const { return index_; }
  bool SetHighlighted(int code);  // false when no entry has the code
  Window* window() { return window_.get(); }
  const PopupMenuLayout& Layout() const { return layout_; }

 private:
  int InsideWidth() const;
  void Move(int index);
  void Choose();
  void Finish(MenuEnd end);
  bool HandleClick(const InputEvent& click);

  Console& console_;
  PopupMenuLayout layout_;
  std::unique_ptr<Window> window_;
  int index_ = 0;
  bool finished_ = false;
  MenuResult result_;
};

}  // namespace kalmo::toolkit
