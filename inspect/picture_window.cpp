// The picture information window.
#include "inspect/picture_window.h"

#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "pictures/picture_info.h"
#include "platform/clock.h"
#include "settings/date_format.h"
#include "toolkit/window.h"

namespace kalmo {

namespace {

constexpr uint8_t kLabelColour = 0x1F;  // labels, rules and the frame
constexpr uint8_t kValueColour = 0x1E;  // what was read from the disk

// The box-drawing characters of the table's rules and columns.
bool IsRuleCharacter(char c) {
  switch (static_cast<uint8_t>(c)) {
    case 0xB3: case 0xC1: case 0xC4: case 0xC5: return true;
    default: return false;
  }
}

// The lines that carry values: the name/date/size row and the resolution of a file that
// exists, the path of one that does not.
bool IsValueLine(size_t index, size_t lineCount) {
  constexpr size_t kMissingLines = 4;
  if (lineCount == kMissingLines) return index == 1;
  return index == 2 || index == lineCount - 1;
}

// A value line: the values in the value colour and the display code page, the column rules in
// the label colour, drawn as the frame is.
void WriteValueLine(toolkit::Window& window, int row, const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const bool rule = IsRuleCharacter(line[i]);
    window.WriteAt(static_cast<int>(i) + 1, row, std::string_view(&line[i], 1), rule ? kLabelColour : kValueColour,
                   rule ? toolkit::GlyphSet::Drawing : toolkit::GlyphSet::Text);
  }
}

}  // namespace

void ShowPictureWindow(Ui& ui, std::string_view directory, std::string_view name) {
  toolkit::Window window(ui.console,
                         toolkit::WindowLayout::Outer(8, 6, 52, 14).Colours(kLabelColour, kLabelColour));
  if (!window.Open()) OutOfMemoryStop(ui);
  const int dateStyle = ui.setup.Number(Setting::DateStyle);
  std::vector<std::string> lines =
      PictureWindowLines(directory, name, [dateStyle, &ui](platform::DosStamp stamp) {
        platform::DateTime date = platform::FromDosStamp(stamp);
        return DateText(date.year, date.month, date.day, dateStyle, ui.settings.dateFormat);
      });
  for (size_t i = 0; i < lines.size(); ++i) {
    int row = static_cast<int>(i) + 1;
    if (IsValueLine(i, lines.size())) {
      WriteValueLine(window, row, lines[i]);
    } else {
      window.WriteAt(1, row, lines[i], kLabelColour, toolkit::GlyphSet::Drawing);  // labels and rules
    }
  }
  WaitForKeyMessage(ui);
  window.Close();
}

}  // namespace kalmo
