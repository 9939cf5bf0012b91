// The compiler's console text kept as lines.
#include "helpfile/compiler_console.h"

namespace kalmo {

// Replays console output into stored lines: the cursor column outlives each call, so a later Write
// can overwrite a progress number in place, while Lines() trims only copies.
void CompilerTranscript::Write(std::string_view text) {
  for (char c : text) {
    std::string& line = lines_.back();
    if (c == '\r') {
      column_ = 0;
    } else if (c == '\n') {
      // The column stays; only the '\r' of "\r\n" sets it to 0.
      lines_.emplace_back();
    } else if (c == '\b') {
      if (column_ > 0) --column_;
    } else {
      if (line.size() <= column_) line.resize(column_ + 1, ' ');
      line[column_++] = c;
    }
  }
}

std::vector<std::string> CompilerTranscript::Lines() const {
  std::vector<std::string> lines;
  for (const std::string& line : lines_) {
    const size_t end = line.find_last_not_of(' ');
    lines.push_back(end == std::string::npos ? std::string() : line.substr(0, end + 1));
  }
  // A final line end leaves an empty last element; "a\r\n" gives one line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string CompilerTranscript::Text() const {
  std::string text;
  for (const std::string& line : Lines()) text += line + "\n";
  return text;
}

}  // namespace kalmo
