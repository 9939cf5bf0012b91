// Message windows sized to their text, and the message of an unreachable drive.
#include "frame/problem_dialogs.h"

#include <algorithm>

#include "areadb/area_number.h"
#include "areadb/area_problems.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/text.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

constexpr int kScreenColumns = 80;
constexpr int kMinimumInside = 36;
constexpr int kStatusRows = 1;  // the bottom row keeps "Press any key to continue."

}  // namespace

// Wraps all paragraphs first, since both the width and the height of the window follow from the
// finished lines. It returns only after a key or click, and the window closes as the function
// ends.
void ShowMessageLines(Ui& ui, std::string_view title, const std::vector<std::string>& paragraphs) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs)
    for (std::string& line : platform::WrapLines(paragraph, kMessageTextWidth)) lines.push_back(std::move(line));
  int widest = kMinimumInside;
  // The 2 extra columns are the blanks beside the text, so the minimum of 36 holds for lines of up
  // to 34 characters.
  for (const std::string& line : lines) widest = std::max(widest, static_cast<int>(line.size()) + 2);
  // Inside: a blank column on each side of the text and a blank row above and below it.
  const int insideRows = std::min(static_cast<int>(lines.size()) + 2, ui.ScreenRows() - kStatusRows - 2);
  // The frame takes 2 more columns. With 36 inside, left is (80 - 36 - 2) / 2 + 1 = 22 and the
  // right edge 59, which leaves 21 columns free on either side.
  const int left = (kScreenColumns - widest - 2) / 2 + 1;
  // On 25 rows, three lines give 5 inside rows, top 9 and bottom 15. At the limit of 22 inside
  // rows the frame spans rows 1 to 24 and row 25 stays free for the key prompt.
  const int top = std::max(1, (ui.ScreenRows() - kStatusRows - insideRows - 2) / 2 + 1);
  // Declared before the window, so it is destroyed after it: the window is closed before this
  // guard ends.
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, left, top, left + widest + 1, top + insideRows + 1,
                                  title.empty() ? std::string() : "\xB4 " + std::string(title) + " \xC3");
  // Text starts at inside row 2, below the blank row. The first bound keeps the bottom row blank
  // too, so a 25-row screen shows at most 20 lines.
  for (int row = 0; row < insideRows - 2 && row < static_cast<int>(lines.size()); ++row)
    window->WriteAt(2, row + 2, lines[static_cast<size_t>(row)]);
  ErrorSound(ui);
  WaitForKeyMessage(ui);
}

void DriveProblemDialog(Ui& ui, std::string_view areaTitle, const std::string& path,
                        const platform::DriveCheck& check) {
  std::vector<std::string> paragraphs;
  if (!areaTitle.empty()) paragraphs.emplace_back(areaTitle);
  paragraphs.push_back(path);
  paragraphs.push_back("");
  paragraphs.push_back(platform::DriveProblemText(check));
  ShowMessageLines(ui, "ERROR", paragraphs);
}

bool ShowAreaDriveProblem(Ui& ui, const AreaList& areas, int area) {
  std::string path;
  const platform::DriveCheck check = CheckAreaDrive(areas, area, &path);
  // A usable drive ends here with nothing drawn, so the caller can simply go on when the answer is
  // false.
  if (!platform::IsDriveProblem(check)) return false;
  const bool fullMaximus = ui.setup.Flag(Setting::FullMaximusAreaNumbers);
  // Trim takes the blanks off around the number, so that 3 and Utilities read "Area 3 :
  // Utilities".
  const std::string title = "Area " + platform::Trim(AreaNumberDisplay(areas, area, ui.Kind(), fullMaximus)) +
                            " : " + areas.AreaName(area);
  DriveProblemDialog(ui, title, path, check);
  return true;
}

}  // namespace kalmo
