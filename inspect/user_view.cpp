// The caller's view of the files.bbs.
//
// A file line is written as
//   Ctrl-V Ctrl-A 14, name padded to 13, " ",
//   Ctrl-V Ctrl-A 13, size right-aligned in 7, " ", Ctrl-V Ctrl-A 10, date, " "   (file present)
//   Ctrl-V Ctrl-A 12, " (── missing ──) "                                         (file missing)
//   Ctrl-V Ctrl-A 3, the description's first chunk, CR LF
// where a description longer than 48 characters is wrapped at 47 columns and every further
// chunk goes on a line of its own after 31 blanks. Any other line is Ctrl-V Ctrl-A 15, its
// text, CR LF.
#include "inspect/user_view.h"

#include <algorithm>
#include <optional>
#include <string>

#include "inspect/emulator_window.h"
#include "listformat/description_wrap.h"
#include "platform/clock.h"
#include "platform/dir_search.h"
#include "platform/text.h"
#include "settings/date_format.h"

namespace kalmo {

namespace {

constexpr size_t kNameField = 13;
constexpr size_t kWholeDescription = 48;
constexpr size_t kWrapMargin = 47;
constexpr size_t kContinuationIndent = 31;

std::string Colour(uint8_t attr) { return std::string("\x16\x01", 2) + static_cast<char>(attr); }

struct FileFacts {
  uint32_t size = 0;
  std::string date;
};

std::optional<FileFacts> LookUp(Ui& ui, std::string_view areaPath, const std::string& name) {
  platform::DirSearch search;
  platform::DirEntry entry;
  if (search.FindFirst(std::string(areaPath) + name, platform::kAttrAny, &entry) != platform::kDosOk) {
    return std::nullopt;
  }
  const platform::DateTime stamp = platform::FromDosStamp(entry.stamp);
  const int dateStyle = ui.setup.Number(Setting::DateStyle);
  return FileFacts{entry.size, DateText(stamp.year, stamp.month, stamp.day, dateStyle, ui.settings.dateFormat)};
}

class UserView {
 public:
  UserView(Ui& ui, EmulatorWindow& window) : ui_(ui), emulator_(window.Emulator()) {}

  bool RowsLeft() const { return emulator_.State().row < ui_.ScreenRows(); }

  void FileLine(std::string_view areaPath, std::string_view text, const std::string& name) {
    std::string line = Colour(14) + platform::PadRight(name, kNameField) + " ";
    if (std::optional<FileFacts> facts = LookUp(ui_, areaPath, name)) {
      line += Colour(13) + platform::PadLeft(std::to_string(facts->size), 7) + " " + Colour(10) +
              facts->date + " ";
    } else {
      line += Colour(12) + " (\xC4\xC4 missing \xC4\xC4) ";
    }
    std::string_view rest = text.substr(std::min(name.size(), text.size()));
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::string description = platform::TrimTrailingSpaces(rest);
    if (description.size() <= kWholeDescription) {
      Emit(line + Colour(3) + description);
      return;
    }
    WrapPoint part = WrapWord(description, kWrapMargin);
    Emit(line + Colour(3) + std::string(part.chunk));
    while (!part.rest.empty() && RowsLeft()) {
      part = WrapWord(part.rest, kWrapMargin);
      Emit(std::string(kContinuationIndent, ' ') + std::string(part.chunk));
    }
  }

  void OtherLine(std::string_view text) { Emit(Colour(15) + std::string(text)); }

 private:
  void Emit(const std::string& line) {
    emulator_.EmulateText(line);
    emulator_.EmulateText("\r\n");
  }

  Ui& ui_;
  TerminalEmulator& emulator_;
};

}  // namespace

void ViewFilesBbsAsUser(Ui& ui, const FilesBbsDocument& document, std::string_view areaPath, int topLine) {
  EmulatorWindow window(ui, 0x00);
  if (!window.Open()) return;
  // A fresh terminal: what an earlier screen file left open must not swallow these lines.
  window.Emulator().ResetTerminal();
  UserView view(ui, window);
  for (uint32_t line = static_cast<uint32_t>(std::max(topLine, 1)); line <= document.LineCount() && view.RowsLeft(); ++line) {
    const std::string_view text = document.GetText(line);
    const std::string name = document.LineFileName(line);
    if (name.empty()) {
      view.OtherLine(text);
    } else {
      view.FileLine(areaPath, text, name);
    }
  }
  window.WaitAndClose();
}

}  // namespace kalmo
