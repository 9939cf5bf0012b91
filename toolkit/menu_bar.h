// The pull-down menu bar: titles on one screen row, each either a leaf (an entry code of its
// own) or the title of a pulldown box of entries; entries may open further boxes. The bar
// takes only its row; it stays painted while the program does other things (Draw, Erase) and
// is interactive only inside Run(). It remembers the entry chosen last and opens on it again.
//
// Keys on the bar: Left/Right move between titles (wrapping), Home/End, Enter or Down open the
// pulldown (Enter chooses a leaf), a title's hot letter or Alt+letter selects it and opens its
// pulldown or chooses the leaf, Esc leaves the menu. In a box: Up/Down (wrapping), Home/End,
// Enter chooses (or opens the entry's box), an entry's hot letter chooses it, Left/Right go to
// the neighbouring title and open its pulldown (Right opens an entry's own box, Left closes a
// further box), Alt+letter works as on the bar, Esc closes the box. Mouse: a left click on a
// title selects and opens it, on an entry chooses it, outside the menu leaves (or, for a bar
// that is always there, closes the boxes that are open); a right click is Esc. The help text
// of the highlighted title or entry stands on the help line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/menu_common.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

struct MenuEntry {
  std::string text;
  int hotPosition = 1;  // 1-based index into text; 0: no hot letter
  int code = 0;
  std::string help;
  bool enabled = true;  // disabled entries are drawn in the frame colour and skipped
  std::vector<MenuEntry> submenu;  // not empty: the entry opens a further box
  int subLeft = 0;      // that box's left frame column and top frame row;
  int subTop = 0;       // 0: right beside this box, its first entry on this entry's row
};

// An entry that chooses code, its hot letter at hotPosition (1-based; 0: none).
MenuEntry MenuItem(int code, std::string text, int hotPosition, std::string help);

struct MenuTitle {
  std::string text;
  int column = 1;       // screen column where the title text starts on the bar
  int hotPosition = 1;
  int code = 0;         // the code a leaf title chooses (and the highlighted code on the bar)
  std::string help;
  std::vector<MenuEntry> entries;  // empty: a leaf
  int boxLeft = 0;      // the pulldown's left frame column; 0: one left of the title
  int boxTop = 0;       // its top frame row; 0: the row below the bar
};

struct MenuBarLayout {
  int row = 1;
  std::vector<MenuTitle> titles;
  MenuColours colours;
  HelpLine help;
  bool shadows = true;  // pulldown boxes cast a shadow
  // A left click outside the bar and its boxes closes the boxes that are open and the menu
  // goes on (a main menu, which the bar is); without a box open it leaves the menu as always.
  bool outsideClickClosesBoxes = false;
  KeyHook keyHook;      // offered every key first, with the highlighted code
};

// How a menu ended: an entry chosen (Enter, hot letter, click), the menu left (Esc, right
// click, click outside), or a key the owner's hook ended it with.
enum class MenuEnd : uint8_t { Chosen, Left, ExtraKey };

struct MenuResult {
  MenuEnd end = MenuEnd::Left;
  int code = 0;       // the chosen code; when left, the code highlighted at the end
  InputEvent event;   // the key or click that ended the menu
};

class MenuBar {
 public:
  MenuBar(Console& console, MenuBarLayout layout);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Paints the bar on its row (the first time it also keeps what the row held). From then on
  // until Erase (or the end of the bar) it is painted again when the screen changes its rows.
  void Draw();
  // Puts back what the bar covered.
  void Erase();

  // The modal loop: Begin, events through HandleEvent until the menu ends, End. The text cursor
  // is hidden meanwhile; the help row gets back what it held. An opening event (the click on
  // the bar that opened the menu, say) is handled first.
  MenuResult Run(const InputEvent* opening = nullptr);

  // The parts of Run for owners that drive the menu themselves.
  void Begin();  // highlights the remembered entry, opening the boxes on the way to it
  bool HandleEvent(const InputEvent& event);  // false: not an event of the menu
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  MenuResult Result() const { return result_; }
  void End();    // closes the boxes and paints the plain bar

  // The entry chosen last (0 before any choice); Remember() makes the menu open on the entry
  // (or title) with this code next time; false when no entry has it.
  int RememberedCode() const;
  bool Remember(int code);

  int HighlightedCode() const;
  const MenuBarLayout& Layout() const { return layout_; }

 private:
  struct Box {
    const std::vector<MenuEntry>* entries = nullptr;
    int index = 0;
    std::unique_ptr<Window> window;
  };

  void DrawBar();
  void DrawBox(const Box& box);
  void ShowHelp();
  bool OpenPulldown();
  bool OpenSubmenu();
  bool OpenBox(const std::vector<MenuEntry>& entries, int left, int top);
  void CloseTopBox();
  void CloseBoxes();
  void SelectTitle(int index);
  void ChooseHighlighted();
  void Finish(MenuEnd end);
  bool HandleClick(const InputEvent& click);
  bool HandleBoxKey(KeyCode key);
  bool HandleBarKey(KeyCode key);
  int TitleWithHotKey(KeyCode key, bool altOnly) const;
  const MenuTitle& Title() const { return layout_.titles[static_cast<size_t>(title_)]; }

  Console& console_;
  MenuBarLayout layout_;
  bool shown_ = false;
  int painter_ = 0;  // the console painter that keeps the bar on its row; 0: none
  std::vector<Cell> underBar_;
  bool active_ = false;
  int title_ = 0;
  std::vector<Box> boxes_;
  std::vector<int> remembered_;  // title index, then the entry index in each box
  bool finished_ = false;
  MenuResult result_;
};

}  // namespace kalmo::toolkit
