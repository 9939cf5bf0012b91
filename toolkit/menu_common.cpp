// Help line, hot letters and item drawing shared by the menus.
#include "toolkit/menu_common.h"

#include <algorithm>

#include "platform/text.h"

namespace kalmo::toolkit {

// Draws menu items and the help line, and matches typed keys with hot letters. HelpRow turns a
// help line into a screen row, and a result below 1 makes ShowHelpLine and MenuRunGuard leave the
// screen's rows alone. The guard has to be made before the first help text is shown, or it would
// save that text instead of what the row held.
int HelpRow(const Screen& screen, const HelpLine& line) {
  return line.row == kStatusRow ? screen.Rows() : std::max(line.row, 0);
}

void ShowHelpLine(Screen& screen, const HelpLine& line, std::string_view text) {
  const int row = HelpRow(screen, line);
  if (row < 1) return;
  screen.Fill(Rect{1, row, screen.Columns(), row}, ' ', line.attr);
  int column = line.column;
  // On 80 columns a text of 20 starts at column 31; one wider than the screen starts at column 1.
  if (column < 1) column = 1 + std::max(0, (screen.Columns() - static_cast<int>(text.size())) / 2);
  screen.PutText(column, row, text, line.attr);
}

MenuRunGuard::MenuRunGuard(Screen& screen, const HelpLine& line)
    : screen_(screen), line_(line), shape_(screen.Shape()) {
  const int row = HelpRow(screen, line);
  // Without a help line cells_ stays empty, which tells the destructor that there is no row to
  // restore.
  if (row >= 1) cells_ = screen.Save(Rect{1, row, screen.Columns(), row});
  screen.SetCursorShape(CursorShape::Hidden);
}

MenuRunGuard::~MenuRunGuard() {
  const int row = HelpRow(screen_, line_);
  if (!cells_.empty()) screen_.Restore(Rect{1, row, screen_.Columns(), row}, cells_);
  screen_.SetCursorShape(shape_);
}

uint8_t HotLetterOf(std::string_view text, int hotPosition) {
  if (hotPosition < 1 || hotPosition > static_cast<int>(text.size())) return 0;
  return static_cast<uint8_t>(platform::UpperDos(text[static_cast<size_t>(hotPosition - 1)]));
}

bool IsHotKey(KeyCode key, uint8_t hotLetter) {
  uint8_t ch = KeyChar(key);
  // A hot letter of 0 means none, and control codes such as Enter or Esc cannot match.
  if (hotLetter == 0 || ch < 32) return false;
  if (ch == 0xE0 && KeyScan(key) != 0) return false;  // grey cursor keys of enhanced keyboards
  return static_cast<uint8_t>(platform::UpperDos(static_cast<char>(ch))) == hotLetter;
}

void DrawMenuItem(Screen& screen, int column, int row, int width, std::string_view text,
                  int hotPosition, uint8_t attr, uint8_t hotAttr) {
  for (int i = 0; i < width; ++i) {
    int at = i - 1;  // the leading blank
    uint8_t ch = at >= 0 && at < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[at]) : ' ';
    bool hot = at >= 0 && at == hotPosition - 1 && at < static_cast<int>(text.size());
    screen.Put(column + i, row, ch, hot ? hotAttr : attr);
  }
}

}  // namespace kalmo::toolkit
