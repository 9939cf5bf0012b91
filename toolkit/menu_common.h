// Pieces shared by the menus and lists: their colours, the help line on the status row, hot
// letters, and the key hook through which an owner handles keys of its own inside a widget.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace kalmo::toolkit {

struct MenuColours {
  uint8_t normal = 0x07;     // entries, the bar
  uint8_t frame = 0x07;      // frames, frame texts and disabled entries
  uint8_t highlight = 0x70;  // the highlight bar
  uint8_t hot = 0x0F;        // hot letters (inside the highlight bar they take its colour)
};

// The help row that is always the screen's last row (the status line), whatever ScreenRows
// is at the moment.
inline constexpr int kStatusRow = -1;

// The help text of the highlighted entry, on one screen row: the row is blanked in attr, then
// the text is written at column, or centred in the screen width when column is 0.
struct HelpLine {
  int row = 0;     // 0: no help line; kStatusRow: the last row
  int column = 0;  // 0: centred
  uint8_t attr = 0x07;
};
void ShowHelpLine(Screen& screen, const HelpLine& line, std::string_view text);
// The screen row of a help line (0 for none).
int HelpRow(const Screen& screen, const HelpLine& line);

// While a menu runs: the text cursor is hidden and the help row is kept; both come back when
// the guard goes (the status row to the last row, should the screen's rows change meanwhile).
class MenuRunGuard {
 public:
  MenuRunGuard(Screen& screen, const HelpLine& line);
  ~MenuRunGuard();
  MenuRunGuard(const MenuRunGuard&) = delete;
  MenuRunGuard& operator=(const MenuRunGuard&) = delete;

 private:
  Screen& screen_;
  HelpLine line_;
  std::vector<Cell> cells_;
  CursorShape shape_;
};

// What an owner's key hook did with a key:
//   NotMine   the widget handles the key itself
//   Handled   the owner did something; the widget redraws its rows and goes on
//   End       the widget ends with this key (result "extra key")
enum class HookAnswer : uint8_t { NotMine, Handled, End };
// Called with the key and the highlighted entry (its code in menus, its index in lists).
using KeyHook = std::function<HookAnswer(KeyCode key, int current)>;

// The upper-case hot letter of an entry text: the character at the 1-based position, 0 when
// the position lies outside the text.
uint8_t HotLetterOf(std::string_view text, int hotPosition);
// True when a typed key is that hot letter (case-blind, code page 437).
bool IsHotKey(KeyCode key, uint8_t hotLetter);

// Writes " " + text padded to width (cut when longer) with the hot letter in hotAttr (or all
// in attr when hotAttr equals attr), starting at column on row.
void DrawMenuItem(Screen& screen, int column, int row, int width, std::string_view text,
                  int hotPosition, uint8_t attr, uint8_t hotAttr);

}  // namespace kalmo::toolkit
