// The one-row choice menu: a framed window of one inside row with its entries at given
// columns of that row ("Yes" at 3, "No" at 10). One entry is highlighted first; Left/Right
// and Up/Down move (wrapping), Enter, an entry's hot letter or a left click on it chooses,
// Esc, a right click or a click outside leaves. The help line shows the highlighted entry's
// help text, or the menu's own when the entry has none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/menu_common.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

struct RowMenuEntry {
  std::string text;
  int position = 1;     // window column where the text starts
  int hotPosition = 1;  // 1-based index into text; 0: none
  int code = 0;
  std::string help;
};

struct RowMenuLayout {
  Rect outer{1, 1, 1, 3};  // frame included; the entries stand on row outer.top + 1
  std::vector<RowMenuEntry> entries;
  int start = 0;           // index of the entry highlighted first
  FrameStyle frame = FrameStyle::Single;
  bool shadow = true;
  MenuColours colours;     // frame: the frame; normal: the entries' row
  HelpLine helpLine;
  std::string help;        // shown for entries without a help text of their own

  // The frame's top-left corner at (left, top); insideWidth 0: up to one blank after the last
  // entry's text.
  static Rect OuterAt(int left, int top, int insideWidth = 0, const std::vector<RowMenuEntry>& entries = {});
  // The inside row given, from column left to column right.
  static Rect AroundInside(int left, int right, int row);
};

struct RowMenuResult {
  bool chosen = false;  // Enter, hot letter or click on an entry
  int index = 0;        // the chosen entry, or the one highlighted when the menu was left
  int code = 0;
  InputEvent event;     // the key or click that ended the menu
};

class RowMenu {
 public:
  RowMenu(Console& console, RowMenuLayout layout);
  ~RowMenu();
  RowMenu(const RowMenu&) = delete;
  RowMenu& operator=(const RowMenu&) = delete;

  // Opens the window, runs until a choice or Esc, closes the window. The text cursor is hidden
  // meanwhile and the help row gets back what it held.
  RowMenuResult Run();

  bool Open();
  void Close();
  void Draw();
  bool HandleEvent(const InputEvent& event);  // false: not an event of the menu
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  RowMenuResult Result() const { return result_; }
  int HighlightedIndex() const { return index_; }

 private:
  void Move(int index);
  void Finish(bool chosen, const InputEvent& event);
  bool HandleClick(const InputEvent& click);

  Console& console_;
  RowMenuLayout layout_;
  std::unique_ptr<Window> window_;
  int index_ = 0;
  bool finished_ = false;
  RowMenuResult result_;
};

}  // namespace kalmo::toolkit
