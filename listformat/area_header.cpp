// Reading the area header control file and expanding area headers.
#include "listformat/area_header.h"

#include "listformat/box_chars.h"
#include "listformat/list_text.h"
#include "platform/line_reader.h"
#include "platform/text.h"
#include "settings/date_format.h"

namespace kalmo {

namespace {

constexpr size_t kMessageWidth = 79;
constexpr size_t kAreaNameWidth = 40;
constexpr size_t kShortNumberWidth = 3;
constexpr size_t kWideNumberWidth = 9;

// The first word of a line, upper-cased in the letters a-z only.
std::string FirstWord(std::string_view line) {
  // Only blanks separate words; a tab counts as part of one. In "  HeadStart x" the word runs from
  // index 2 to the blank at 11, which gives the nine letters of HEADSTART.
  size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  size_t end = line.find(' ', start);
  std::string word(line.substr(start, end == std::string_view::npos ? end : end - start));
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return word;
}

enum class ControlFileResult { Template, NoSection };

// Lines are appended to header and counted against the limit, so the caller must pass an empty
// template.
ControlFileResult ReadControlFile(std::string_view name, AreaHeaderTemplate* header) {
  platform::LineReader reader;
  if (platform::TrimTrailingSpaces(name).empty() || reader.Open(name) != platform::kDosOk)
    return ControlFileResult::NoSection;
  bool inSection = false;
  std::string line;
  while (header->lines.size() < AreaHeaderTemplate::kMaxLines) {
    if (reader.ReadLine(&line) != platform::kDosOk) {
      header->lines.clear();
      inSection = false;
      break;
    }
    // Tested after the read and before line is used, so that what a read at the end leaves in line
    // is not stored as header text.
    if (reader.AtEnd()) break;
    std::string word = FirstWord(line);
    if (word == "HEADEND") break;
    // The HEADSTART line itself is not stored, but a second one inside the section is kept as
    // ordinary text.
    if (inSection)
      header->lines.push_back(line.substr(0, AreaHeaderTemplate::kMaxLineLength));
    else if (word == "HEADSTART")
      inSection = true;
  }
  reader.Close();
  // HEADSTART followed directly by HEADEND still counts as a template, one without lines; the
  // area's header is then just the message and the empty line.
  return inSection ? ControlFileResult::Template : ControlFileResult::NoSection;
}

}  // namespace

// Box characters: D5 ╒, D1 ╤, B8 ╕, C3 ├, C1 ┴, C2 ┬, B4 ┤, D4 ╘, CF ╧, BE ╛; B0 B1 B2 DB the
// four shades.
AreaHeaderTemplate StandardAreaHeader(bool wideNumbers) {
  const std::string shadesUp = "\xB0\xB0\xB0\xB0\xB0\xB1\xB1\xB1\xB1\xB1\xB2\xB2\xB2\xB2\xB2"
                               "\xDB\xDB\xDB\xDB\xDB";
  const std::string shadesDown(shadesUp.rbegin(), shadesUp.rend());
  const std::string h = box::Run(1, box::kHorizontal);
  const std::string v = box::Run(1, box::kVertical);
  // The width of the number cell: a blank, the # sign, the number and a blank, which is 3 more
  // than the 9 or 3 characters of the number.
  size_t numberColumns = wideNumbers ? 12 : 6;
  AreaHeaderTemplate header;
  // Every row must come to 79 columns once expanded. The top row has 1 + n + 1 + (75 - n) + 2 for
  // n number columns; the fourth has two shade cells of 24 with their borders and 31 between them,
  // 19 fixed characters plus 7 for ~S and 5 for ~F. A change to a text or a field width has to
  // keep these sums.
  header.lines = {
      "\xD5" + box::Run(numberColumns, box::kDoubleHorizontal) + "\xD1" +
          box::Run(75 - numberColumns, box::kDoubleHorizontal) + "\xCD\xB8",
      wideNumbers ? v + " #~# " + v + " ~A Access Level:~L" + v
                  : v + " #~# " + v + " ~A    Access Level : ~L " + v,
      "\xC3" + box::Run(numberColumns, box::kHorizontal) + "\xC1" +
          box::Run(21 - numberColumns, box::kHorizontal) + "\xC2" +
          box::Run(31, box::kHorizontal) + "\xC2" + box::Run(22, box::kHorizontal) + "\xB4",
      v + " " + shadesUp + " " + v + " ~S KBytes in ~F Files " + v + " " + shadesDown + " " + v,
      "\xD4" + box::Run(22, box::kDoubleHorizontal) + "\xCF" +
          box::Run(31, box::kDoubleHorizontal) + "\xCF" + box::Run(22, box::kDoubleHorizontal) +
          "\xBE",
  };
  return header;
}

AreaHeaderTemplate ReadAreaHeaders(std::string_view controlFileName, bool wideNumbers,
                                   BatchLog& log) {
  AreaHeaderTemplate header;
  if (ReadControlFile(controlFileName, &header) == ControlFileResult::Template) return header;
  log.Entry("Using Kalmo standard header.");
  return StandardAreaHeader(wideNumbers);
}

std::string ExpandHeaderLine(std::string_view line, const AreaHeaderData& area) {
  std::string number = area.wideNumbers
                           ? platform::Fit(area.numberText, kWideNumberWidth)
                           : platform::Fit(area.numberText.substr(0, 4), kShortNumberWidth);
  // The replacements run one after another on the same text, so their order matters when an
  // inserted text itself holds a marker: ~F within an area name is replaced by the later ~F step.
  std::string text = platform::ReplaceAll(line, "~A", platform::Fit(area.name, kAreaNameWidth));
  text = platform::ReplaceAll(text, "~B", platform::PadLeft(area.name, kAreaNameWidth));
  text = platform::ReplaceAll(text, "~#", number);
  text = platform::ReplaceAll(text, "~L", area.levelText);
  text = platform::ReplaceAll(text, "~F", GroupedNumber(area.fileCount, 5));
  text = platform::ReplaceAll(text, "~S", GroupedNumber(area.kilobytes, 7));
  text = platform::ReplaceAll(text, "~D", platform::PadLeft(std::to_string(area.downloads), 4));
  // Markers make a line grow past the 80 characters of its template: forty ~A alone would give
  // 1600.
  if (text.size() > platform::kMaxTextLine) text.resize(platform::kMaxTextLine);
  return text;
}

std::vector<std::string> AreaHeaderLines(const AreaHeaderTemplate& header,
                                         const AreaHeaderData& area) {
  std::vector<std::string> lines;
  for (const std::string& line : header.lines) lines.push_back(ExpandHeaderLine(line, area));
  // The message takes its row even when it is empty, so a block is always two lines longer than
  // its template.
  lines.push_back(
      CentreText(area.passwordFlag ? area.passwordMessage : area.freqMessage, kMessageWidth));
  lines.emplace_back();
  return lines;
}

platform::DosError WriteAreaHeader(platform::TextWriter& list, const AreaHeaderTemplate& header,
                                   const AreaHeaderData& area) {
  // The loop does not stop at a failed write. The writer keeps its first error, so asking once at
  // the end is enough, and an error from before this header is reported as well.
  for (const std::string& line : AreaHeaderLines(header, area)) list.WriteLine(line);
  return list.Error();
}

}  // namespace kalmo
