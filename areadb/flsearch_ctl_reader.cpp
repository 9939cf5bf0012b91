// QuickBBS 2.64 area reader. Each non-blank line of flsearch.ctl is an area:
//   word 1  download path
//   word 2  access level in decimal (anything else counts as 0)
//   word 3  area name with "_" standing for blanks
// Further words are ignored; blank lines are skipped and not counted.
#include "areadb/flsearch_ctl_reader.h"

#include <climits>
#include <string>

#include "areadb/area_number.h"
#include "platform/text.h"

namespace kalmo {

namespace {

int32_t LevelOf(std::string_view word) {
  long value = 0;
  if (word.empty() || !platform::ParseInteger(word, &value)) return 0;
  if (value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

std::string_view BlankSeparatedWord(std::string_view line, int n) {
  size_t pos = 0;
  for (int word = 1;; ++word) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    if (word == n || pos >= line.size()) return line.substr(pos, end - pos);
    pos = end;
  }
}

FlsearchCtlReader::FlsearchCtlReader(std::string_view bbsPath) : AreaReader(bbsPath) {
  dataFilePath_ = bbsPath_ + "FLSEARCH.CTL";
  platform::DosError error = text_.Open(dataFilePath_);
  closeResult_ = error;
  readerStatus_ = error;
}

void FlsearchCtlReader::ReadNext() noexcept {
  readerStatus_ = text_.AtEnd() ? kReaderEndOfText : 0;
  if (readerStatus_ != 0) return;
  std::string line;
  platform::DosError error;
  do {
    error = text_.ReadLine(&line);
  } while (error == platform::kDosOk && !text_.AtEnd() && platform::Trim(line).empty());
  readerStatus_ = error;
  if (readerStatus_ != 0) return;
  if (platform::Trim(line).empty()) {
    readerStatus_ = kReaderEndOfText;
    return;
  }
  ++recordNumber_;
  std::string name(BlankSeparatedWord(line, 3));
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  SetCurName(name);
  SetCurPath(BlankSeparatedWord(line, 1));
  SetCurFilesBbs("");
  curLevel_ = LevelOf(BlankSeparatedWord(line, 2));
  curNumber_ = FormatAreaNumber(recordNumber_);
}

void FlsearchCtlReader::Done() noexcept {
  if (text_.IsOpen()) closeResult_ = text_.Close();
}

}  // namespace kalmo
