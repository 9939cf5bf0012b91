// Cleaning and framing of list text, and header files copied into a list.
#include "listformat/list_text.h"

#include <algorithm>

#include "listformat/box_chars.h"
#include "platform/line_reader.h"
#include "platform/text.h"
#include "settings/date_format.h"

namespace kalmo {

namespace {

// Prepares the text that goes into the file lists and finishes the files themselves. CleanListLine
// runs one files.bbs line through the helpers below, each working on the result of the one before,
// so their order matters. The framing functions build fixed-width lines, and CopyHeaderFile and
// WriteCreditBox put whole blocks into a list that is already open. CloseListFile closes a file
// and leaves the verdict to ListFileInPlace, which also serves files closed elsewhere.
constexpr char kCtrlA = 1;
constexpr char kCtrlV = 22;
constexpr char kCtrlY = 25;
constexpr size_t kFlagColumn = 13;  // column 14, counted from 0
constexpr size_t kCreditWidth = 75;
constexpr std::string_view kCreditText = "This list created by Kalmo 1.96";

bool IsFlagLetter(char c) { return c == 'T' || c == 't' || c == 'B' || c == 'b'; }

// Removes every Ctrl-V Ctrl-A attribute triple; a removal that brings a Ctrl-V next to a
// Ctrl-A makes a new triple, which goes too.
void RemoveAvatarColours(std::string& line) {
  size_t from = 0;
  for (;;) {
    size_t at = line.find(std::string_view("\x16\x01", 2), from);
    if (at == std::string::npos) return;
    line.erase(at, 3);
    // One step back catches a triple formed by the removal. In Ctrl-V, Ctrl-V Ctrl-A x, Ctrl-A y
    // the first match is at 1; once it is erased, the new triple starts at 0.
    from = at > 0 ? at - 1 : 0;
  }
}

// Expands every Ctrl-Y character count triple; the copies are not looked at again. A Ctrl-Y
// without two characters after it ends the line.
std::string ExpandAvatarRepeats(std::string_view line) {
  std::string out;
  // The limit also ends the copying of plain characters, so the rest of an overlong line is
  // dropped.
  for (size_t i = 0; i < line.size() && out.size() < platform::kMaxTextLine;) {
    if (line[i] != kCtrlY) {
      out += line[i++];
      continue;
    }
    if (line.size() - i < 3) break;
    // Read as unsigned, since a count byte above 127 could turn negative as a char and become a
    // huge size_t. A count of 0 drops the triple without output.
    size_t count = static_cast<uint8_t>(line[i + 2]);
    out.append(std::min(count, platform::kMaxTextLine - out.size()), line[i + 1]);
    i += 3;
  }
  return out;
}

void RemoveControlCharacters(std::string& line) {
  // The cast keeps bytes from 128 up, such as line-drawing characters, which would be below 32
  // where char is signed.
  std::erase_if(line, [](char c) { return static_cast<uint8_t>(c) < 32; });
}

void RemoveListFlags(std::string& line) {
  // The size test comes first so that both the slash and the letter after it can be read: the line
  // needs at least 15 characters.
  if (line.size() <= kFlagColumn + 1 || line[kFlagColumn] != '/' ||
      !IsFlagLetter(line[kFlagColumn + 1]))
    return;
  bool triple = line.size() > kFlagColumn + 2 && IsFlagLetter(line[kFlagColumn + 2]);
  line.erase(kFlagColumn, triple ? 3 : 2);
}

}  // namespace

int ListIndentColumn(int stored) {
  return (stored < 2 || stored > 77) ? kDefaultIndentColumn : stored;
}

std::string CleanListLine(std::string_view raw, int indentColumn) {
  std::string line(raw);
  RemoveAvatarColours(line);
  line = ExpandAvatarRepeats(line);
  // Has to follow the two AVATAR steps, because it removes the Ctrl codes they look for and would
  // leave their arguments behind as text. It also shifts the columns, so the flags are looked for
  // afterwards.
  RemoveControlCharacters(line);
  RemoveListFlags(line);
  if (line.starts_with(" >")) {
    // A negative column counts as 0; cast to size_t it would ask for an enormous string. With
    // column 32, " >abc" becomes 32 blanks and "abc".
    line.replace(0, 2, static_cast<size_t>(std::max(indentColumn, 0)), ' ');
    if (line.size() > platform::kMaxTextLine) line.resize(platform::kMaxTextLine);
  }
  return line;
}

std::string CentreText(std::string_view text, size_t width) {
  if (text.size() >= width) return std::string(text);
  // The 31 characters of the credit text in 75 columns get 22 blanks on each side; an odd blank
  // goes to the right.
  std::string centred((width - text.size()) / 2, ' ');
  centred += text;
  return platform::PadRight(centred, width);
}

std::string TotalsLine(uint32_t fileCount, uint32_t megabytes) {
  return "          Total Number of Files : " + GroupedNumber(fileCount, 9) +
         "  Total Size : " + GroupedNumber(megabytes, 7) + " MByte";
}

// ╓───╖ / ║ credit ║ / ╙───╜
std::vector<std::string> CreditBoxLines() {
  return {
      "\xD6" + box::Run(kCreditWidth, box::kHorizontal) + "\xB7",
      box::kDoubleVertical + CentreText(kCreditText, kCreditWidth) + box::kDoubleVertical,
      "\xD3" + box::Run(kCreditWidth, box::kHorizontal) + "\xBD",
  };
}

platform::DosError WriteCreditBox(platform::TextWriter& list) {
  for (const std::string& line : CreditBoxLines()) list.WriteLine(line);
  return list.Error();
}

bool CloseListFile(platform::TextWriter& file, BatchLog& log) {
  // Copied before the close, so the log message does not depend on what Path() gives afterwards.
  const std::string name = file.Path();
  file.Close();
  return ListFileInPlace(file, name, log);
}

bool ListFileInPlace(const platform::TextWriter& file, std::string_view name, BatchLog& log) {
  const platform::DosError error = file.Error();
  if (error == platform::kDosOk) return true;
  log.Entry("Error : " + platform::DosErrorText(error) + " when writing : " + std::string(name));
  return false;
}

bool CopyHeaderFile(std::string_view headerName, platform::TextWriter& list,
                    std::string_view dateText, int daysForNews) {
  if (!list.IsOpen() || headerName.empty()) return true;
  if (headerName == list.Path()) return false;
  platform::LineReader reader;
  if (reader.Open(headerName) != platform::kDosOk) return false;
  std::string days = std::to_string(daysForNews);
  std::string line;
  while (reader.ReadLine(&line) == platform::kDosOk && !reader.AtEnd()) {
    // "~D" goes first, so a "~N" within dateText would be replaced as well.
    line = platform::ReplaceAll(line, "~D", dateText);
    list.WriteLine(platform::ReplaceAll(line, "~N", days));
  }
  reader.Close();
  return true;
}

}  // namespace kalmo
