// Area headers of the file lists: the template read from the area header control file (the
// lines between HEADSTART and HEADEND) or the standard five-line header, and its expansion for
// one area followed by the area's file-request message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batchlog/batch_log.h"
#include "platform/text_writer.h"

namespace kalmo {

struct AreaHeaderTemplate {
  static constexpr size_t kMaxLines = 10;
  static constexpr size_t kMaxLineLength = 80;
  std::vector<std::string> lines;  // at most 10 of at most 80 characters
};

// The standard header; the wide form (nine-character area numbers) is for Maximus with
// "fUll Maximus areanumbers" on.
AreaHeaderTemplate StandardAreaHeader(bool wideNumbers);

// The template of a list run. Control file rules: each line's first blank-separated word,
// upper-cased, is compared; lines before the first "HEADSTART" are ignored; after it every line
// is stored (cut to 80 characters) up to "HEADEND", the end of the file or ten stored lines.
// A blank name, a file that cannot be opened or read, or no "HEADSTART" at all give the
// standard header and the log entry "Using Kalmo standard header.".
AreaHeaderTemplate ReadAreaHeaders(std::string_view controlFileName, bool wideNumbers,
                                   BatchLog& log);

// What one area's header shows. The counts are those of the list being written (for the news
// list: the new files only).
struct AreaHeaderData {
  std::string name;
  std::string numberText;  // the area list's 9-character number text
  std::string levelText;   // AccessLevelName of the area's level
  uint32_t fileCount = 0;
  uint32_t kilobytes = 0;
  uint32_t downloads = 0;
  bool passwordFlag = false;
  std::string freqMessage;      // "Freq possible msg"
  std::string passwordMessage;  // "Password freq msg"
  bool wideNumbers = false;     // Maximus with "fUll Maximus areanumbers"
};

// One template line with ~A ~B ~# ~L ~F ~S ~D replaced, each everywhere before the next.
std::string ExpandHeaderLine(std::string_view line, const AreaHeaderData& area);

// Every line of an area's header block: the expanded template, the message centred in 79
// columns, an empty line.
std::vector<std::string> AreaHeaderLines(const AreaHeaderTemplate& header,
                                         const AreaHeaderData& area);

// Writes the header block into a list. For the total list the caller adds the area's row to
// the open area-overview lists as well.
//   0, or the first write error of the list (TextWriter keeps it).
platform::DosError WriteAreaHeader(platform::TextWriter& list, const AreaHeaderTemplate& header,
                                   const AreaHeaderData& area);

}  // namespace kalmo
