// The pick list: a framed window over `count` items laid out row-major in 1..n columns of a
// fixed item width (item i on list row i / columns, in column i % columns), scrolling by rows.
// The list owns no data: it asks its owner for the text of each visible item and tells it
// every time the highlight moves. Only the visible rows are ever drawn or asked for, so lists
// of any length scroll at once.
//
// Keys: Up/Down/Left/Right, PgUp/PgDn, Home/End (and Ctrl-PgUp/Ctrl-PgDn, Ctrl-Home/Ctrl-End)
// to the first/last item, Enter or a left click on an item chooses, Esc or a right click
// leaves, keys in exitKeys end the list with that key, and the owner's key hook sees every key
// first (to toggle flags of the highlighted item and have the rows redrawn, for example).
// When the owner gives the texts of typed jumps, characters typed (that the hook and the exit
// keys leave) move the highlight to the item they name (toolkit/typed_jump.h); a prefix that
// names none calls the owner's noMatch.
//
// Alternate colours: with switchOnChar1, character 1 inside an item text switches between the
// normal and the alternate colours; it takes no cell itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/menu_common.h"
#include "toolkit/typed_jump.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

struct PickListColours {
  uint8_t normal = 0x07;
  uint8_t highlight = 0x70;
  uint8_t altNormal = 0x0F;     // after character 1 (switchOnChar1)
  uint8_t altHighlight = 0x7F;  // the same inside the highlighted item
};

// Typed jumps in a pick list: what prefixes match, the clock of the pauses, and what a prefix
// that matches nothing does.
struct PickListJump {
  TypedJumpTexts texts;
  std::function<int64_t()> now;   // milliseconds of a monotonic clock; empty: the platform's
  std::function<void()> noMatch;  // the owner's sound for a refused key (may be empty)
};

struct PickListLayout {
  WindowLayout window;            // place, frame, frame colour, frame texts, shadow
  int count = 0;
  int columns = 1;              // 0: as many as the item width allows
  int itemWidth = 0;            // 0: the inside width divided by the columns
  PickListColours colours;      // normal also clears the inside
  bool switchOnChar1 = false;
  std::function<std::string(int index)> itemText;   // cut or padded to the item width
  std::function<void(int index)> onMove;            // the highlight moved (and when it starts)
  std::vector<KeyCode> exitKeys;                    // end the list with PickEnd::ExtraKey
  KeyHook keyHook;                                  // current = the highlighted index
  int start = 0;                                    // the item highlighted first
  PickListJump jump;                                // no texts: typed characters do nothing
};

enum class PickEnd : uint8_t { Chosen, Left, ExtraKey };

struct PickResult {
  PickEnd end = PickEnd::Left;
  int index = 0;           // the highlighted item when the list ended
  InputEvent event;        // the key or click that ended it
};

class PickList {
 public:
  PickList(Console& console, PickListLayout layout);
  ~PickList();
  PickList(const PickList&) = delete;
  PickList& operator=(const PickList&) = delete;

  // Opens the window and draws the items. A list the owner opened stays open after Run();
  // otherwise Run() opens it and closes it again. Run() on an empty list ends at once (Left).
  bool Open();
  void Close();
  bool IsOpen() const { return window_ && window_->IsOpen(); }
  void Draw();  // the visible rows

  PickResult Run();
  void Begin();  // tells the owner where the highlight starts
  bool HandleEvent(const InputEvent& event);  // false: not an event of the list
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  PickResult Result() const { return result_; }

  int Highlighted() const { return index_; }
  void SetHighlighted(int index);   // scrolls it into view; tells the owner when it moved
  void SetCount(int count);         // the highlight stays inside the new count
  // New place and layout (zooming): the window is reopened at the new rectangle.
  bool SetLayout(const Rect& outer, int columns, int itemWidth);
  int Columns() const { return columns_; }
  int ItemWidth() const { return itemWidth_; }
  int TopRow() const { return top_; }          // first visible list row
  int VisibleRows() const;
  Window* window() { return window_.get(); }

 private:
  void Relayout();
  int RowCount() const;
  void Scroll();
  void Move(int index);
  void Jump(int index, int top);
  void DrawItem(int index);
  void Finish(PickEnd end, const InputEvent& event);
  int ItemAt(int column, int row) const;  // -1: no item at that cell
  bool TypeJump(KeyCode key);              // false: not a character of a typed jump

  Console& console_;
  PickListLayout layout_;
  std::unique_ptr<Window> window_;
  int columns_ = 1;
  int itemWidth_ = 1;
  int index_ = 0;
  int top_ = 0;
  bool finished_ = false;
  PickResult result_;
  TypedJump typed_;
};

}  // namespace kalmo::toolkit
